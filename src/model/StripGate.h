#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;
class SideChainFilter;

/** The noise gate of an input channel ("gate"). */
class StripGate : public TreeNode
{
public:
    explicit StripGate (int stripIndex);

    Parameter* on = nullptr;
    Parameter* mode = nullptr;
    Parameter* thr = nullptr;
    Parameter* range = nullptr;
    Parameter* attack = nullptr;
    Parameter* hold = nullptr;
    Parameter* release = nullptr;
    Parameter* keysrc = nullptr;
    SideChainFilter* filter = nullptr;
};

} // namespace orva
