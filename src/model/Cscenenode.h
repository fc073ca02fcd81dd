#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** The snapshot page's state (local/scenes): the slot number and the recall
    scope switches, one per scope position. */
class Cscenenode : public Cnode
{
public:
    static constexpr int scopeCount = 59;
    static constexpr int numberId = 100;

    explicit Cscenenode (int nodeId);

    Cparam* number = nullptr;        // 1..64
    Cparam* scope[scopeCount] {};    // all named "scope", ids 0..58, 1 at start
};

} // namespace orva
