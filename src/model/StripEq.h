#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;
class EqBand;

/** The parametric EQ of a strip ("eq"): four bands on channels and returns,
    six bands and an EQ mode on buses and the main LR. */
class StripEq : public TreeNode
{
public:
    static constexpr int maxBands = 6;

    explicit StripEq (int stripIndex);

    Parameter* on = nullptr;
    Parameter* mode = nullptr; // buses and main only
    EqBand* bands[maxBands] {};
    int bandCount = 0;
};

} // namespace orva
