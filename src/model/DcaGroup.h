#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;
class StripConfig;

/** A DCA group /dca/1../dca/4, with the strip index 32 + DCA index as id. */
class DcaGroup : public TreeNode
{
public:
    static constexpr int count = 4;
    static constexpr int firstStrip = 32;

    explicit DcaGroup (int dcaIndex);

    Parameter* on = nullptr;
    Parameter* fader = nullptr;
    StripConfig* config = nullptr;
};

} // namespace orva
