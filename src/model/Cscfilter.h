#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** The side-chain filter of a gate or compressor ("filter"). Its changes are
    announced as changes of the gate or dyn above it. */
class Cscfilter : public Cnode
{
public:
    /** The id is the strip index for a gate's filter and strip index + 256
        for a compressor's. */
    explicit Cscfilter (int nodeId);

    static constexpr int dynamicsIdOffset = 256;

    Cparam* on = nullptr;
    Cparam* type = nullptr;
    Cparam* f = nullptr;
};

} // namespace orva
