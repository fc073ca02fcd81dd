#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** The side-chain filter of a gate or compressor ("filter"). Its changes are
    announced as changes of the gate or dyn above it. */
class SideChainFilter : public TreeNode
{
public:
    /** The id is the strip index for a gate's filter and strip index + 256
        for a compressor's. */
    explicit SideChainFilter (int nodeId);

    static constexpr int dynamicsIdOffset = 256;

    Parameter* on = nullptr;
    Parameter* type = nullptr;
    Parameter* f = nullptr;
};

} // namespace orva
