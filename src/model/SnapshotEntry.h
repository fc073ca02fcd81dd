#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** One of the mixer's 64 stored snapshots (/-snap/NN), id 0..63. */
class SnapshotEntry : public TreeNode
{
public:
    static constexpr int count = 64;

    /** number counts from 1; the id from 0. */
    explicit SnapshotEntry (int number);

    Parameter* name = nullptr;
    Parameter* scope = nullptr;
};

} // namespace orva
