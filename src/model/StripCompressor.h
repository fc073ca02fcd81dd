#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;
class SideChainFilter;

/** The compressor of an input channel, bus or the main LR ("dyn"). */
class StripCompressor : public TreeNode
{
public:
    explicit StripCompressor (int stripIndex);

    Parameter* on = nullptr;
    Parameter* mode = nullptr;
    Parameter* det = nullptr;
    Parameter* env = nullptr;
    Parameter* thr = nullptr;
    Parameter* ratio = nullptr;
    Parameter* knee = nullptr;
    Parameter* mgain = nullptr;
    Parameter* attack = nullptr;
    Parameter* hold = nullptr;
    Parameter* release = nullptr;
    Parameter* mix = nullptr;
    Parameter* keysrc = nullptr; // null on the main LR
    Parameter* autoTime = nullptr; // the parameter "auto"
    SideChainFilter* filter = nullptr;
};

} // namespace orva
