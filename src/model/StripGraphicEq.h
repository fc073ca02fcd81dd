#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** The 31-band graphic EQ of a bus or the main LR ("geq"), its gains named
    by their band frequencies. */
class StripGraphicEq : public TreeNode
{
public:
    static constexpr int bandCount = 31;

    explicit StripGraphicEq (int stripIndex);

    Parameter* bands[bandCount] {};
};

} // namespace orva
