#pragma once

#include "SnapshotEntry.h"

namespace orva
{

class Parameter;

/** The mixer's snapshot store (/-snap): the current snapshot, the load, save
    and delete commands and the 64 stored entries. */
class SnapshotStore : public TreeNode
{
public:
    static constexpr int nameId = 999;

    SnapshotStore();

    Parameter* name = nullptr;
    Parameter* index = nullptr;
    Parameter* load = nullptr;
    Parameter* save = nullptr;
    Parameter* remove = nullptr; // the command "delete"
    SnapshotEntry* items[SnapshotEntry::count] {};
};

} // namespace orva
