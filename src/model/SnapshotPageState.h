#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** The snapshot page's state (local/scenes): the slot number and the recall
    scope switches, one per scope position. */
class SnapshotPageState : public TreeNode
{
public:
    static constexpr int scopeCount = 59;
    static constexpr int numberId = 100;

    explicit SnapshotPageState (int nodeId);

    Parameter* number = nullptr;        // 1..64
    Parameter* scope[scopeCount] {};    // all named "scope", ids 0..58, 1 at start
};

} // namespace orva
