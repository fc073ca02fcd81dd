/*
 * Builds one snapshot slot: number 1 becomes node "01" with id 0.
 */
#include "SnapshotEntry.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

SnapshotEntry::SnapshotEntry (int number)
    : TreeNode (number, "%02d", NodeKind::snapshots, number - 1)
{
    name = appendChild (Parameter::text ("name", 0, 31));
    scope = appendChild (Parameter::text ("scope", 1, 59));
}

} // namespace orva
