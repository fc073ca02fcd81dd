/*
 * Builds the snapshot branch of the parameter tree, with its commands and numbered entries, and
 * recalls a snapshot by setting the load parameter inside a write batch scope.
 */
#include "SnapshotStore.h"

#include "Parameter.h"
#include "NodeKind.h"
#include "WriteBatch.h"

#include <string>

namespace orva
{

SnapshotStore::SnapshotStore()
    : TreeNode ("-snap", NodeKind::snapshots, 0)
{
    name = appendChild (Parameter::text ("name", nameId, 31));
    index = appendChild (Parameter::integer ("index", 1, 1, SnapshotEntry::count));
    load = appendChild (Parameter::integer ("load", 2, 0, SnapshotEntry::count));
    save = appendChild (Parameter::integer ("save", 3, 0, SnapshotEntry::count));
    remove = appendChild (Parameter::integer ("delete", 4, 0, SnapshotEntry::count));

    for (int i = 0; i < SnapshotEntry::count; ++i)
        items[i] = appendChild (new SnapshotEntry (i + 1));
}

void SnapshotStore::recall (int slot, QuestionBox& told)
{
    // The scope needs a name so that it lives until the function returns; an unnamed temporary
    // would end before load is set.
    const WriteBatch::Scope confirmed (
        WriteBatch::toldTo (told, "Snapshot " + std::to_string (slot) + " recall", recallIncompleteTitle), true);
    load->setIndex (slot);
}

} // namespace orva
