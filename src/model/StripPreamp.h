#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** USB return trim and input polarity and low cut of a strip ("preamp"). The
    analog gain lives in the head amp that the input source maps to. */
class StripPreamp : public TreeNode
{
public:
    explicit StripPreamp (int stripIndex);

    Parameter* rtntrim = nullptr;
    Parameter* rtnsw = nullptr;
    Parameter* invert = nullptr; // input channels only
    Parameter* hpon = nullptr;   // input channels only
    Parameter* hpf = nullptr;    // input channels only
};

} // namespace orva
