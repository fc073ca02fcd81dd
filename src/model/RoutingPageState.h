#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** The routing pages' state (local/routing): the fixed taps of the rows
    that have no tap parameter, the routing-scene scope switches and the
    default tap of the routing page. */
class RoutingPageState : public TreeNode
{
public:
    static constexpr int recallScopes = 6;

    explicit RoutingPageState (int nodeId);

    Parameter* intap = nullptr;   // 0..15, 12 at start
    Parameter* usbtap = nullptr;  // 0..15, 14 at start
    Parameter* maintap = nullptr; // 0..15, 13 at start
    Parameter* phontap = nullptr; // 0..15, 15 at start
    Parameter* recalscope[recallScopes] {}; // 0..1, ids 0..5
    Parameter* routtapsel = nullptr;        // 0..11, 1 at start
};

} // namespace orva
