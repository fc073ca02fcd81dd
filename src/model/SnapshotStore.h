#pragma once

#include "SnapshotEntry.h"

namespace orva
{

class Parameter;
class QuestionBox;

/** The mixer's snapshot store (/-snap): the current snapshot, the load, save
    and delete commands and the 64 stored entries. */
class SnapshotStore : public TreeNode
{
public:
    static constexpr int nameId = 999;

    SnapshotStore();

    /** Asks the mixer to recall slot (1..64), written again until the mixer
        answers it: a recall lost on the way would leave the show as it was
        while the user believes it changed. One the mixer never answers is
        told as "Recall incomplete". */
    void recall (int slot, QuestionBox& told);

    static constexpr const char* recallIncompleteTitle = "Recall incomplete";

    Parameter* name = nullptr;
    Parameter* index = nullptr;
    Parameter* load = nullptr;
    Parameter* save = nullptr;
    Parameter* remove = nullptr; // the command "delete"
    SnapshotEntry* items[SnapshotEntry::count] {};
};

} // namespace orva
