/*
 * Builds the scenes node: a slot number and 59 switches that share one name, are told apart by id
 * and start at 1.
 */
#include "Cscenenode.h"

#include "Cparam.h"
#include "NodeKind.h"

namespace orva
{

Cscenenode::Cscenenode (int nodeId)
    : Cnode ("scenes", NodeKind::localGroup, nodeId)
{
    // The id 100 stays clear of the switches, which take 0 to 58.
    number = appendChild (Cparam::integer ("number", numberId, 1, 64));

    for (int s = 0; s < scopeCount; ++s)
    {
        scope[s] = appendChild (Cparam::integer ("scope", s, 0, 1));
        scope[s]->index = 1;
    }
}

} // namespace orva
