/*
 * Builds one snapshot entry with two texts; number 1 gives the name "01" and the id 0.
 */
#include "Csnapitem.h"

#include "Cparam.h"
#include "NodeKind.h"

namespace orva
{

Csnapitem::Csnapitem (int number)
    : Cnode (number, "%02d", NodeKind::snapshots, number - 1)
{
    name = appendChild (Cparam::text ("name", 0, 31));
    // The size 59 equals Cscenenode::scopeCount, the number of recall scope switches.
    scope = appendChild (Cparam::text ("scope", 1, 59));
}

} // namespace orva
