/*
 * Builds the snapshot page's state, with every scope switch starting on.
 */
#include "SnapshotPageState.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

SnapshotPageState::SnapshotPageState (int nodeId)
    : TreeNode ("scenes", NodeKind::localGroup, nodeId)
{
    // Id 100 stays clear of the scope ids 0..58.
    number = appendChild (Parameter::integer ("number", numberId, 1, 64));

    for (int s = 0; s < scopeCount; ++s)
    {
        scope[s] = appendChild (Parameter::integer ("scope", s, 0, 1));
        scope[s]->index = 1;
    }
}

} // namespace orva
