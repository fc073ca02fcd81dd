#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** The routing pages' state (local/routing): the fixed taps of the rows
    that have no tap parameter, the routing-scene scope switches and the
    default tap of the routing page. */
class Croutnode : public Cnode
{
public:
    static constexpr int recallScopes = 6;

    explicit Croutnode (int nodeId);

    Cparam* intap = nullptr;   // 0..15, 12 at start
    Cparam* usbtap = nullptr;  // 0..15, 14 at start
    Cparam* maintap = nullptr; // 0..15, 13 at start
    Cparam* phontap = nullptr; // 0..15, 15 at start
    Cparam* recalscope[recallScopes] {}; // 0..1, ids 0..5
    Cparam* routtapsel = nullptr;        // 0..11, 1 at start
};

} // namespace orva
