/*
 * Builds the snapshot store: the current name and index, three commands and the 64 entries, item i
 * being numbered i + 1.
 */
#include "Csnapshot.h"

#include "Cparam.h"
#include "NodeKind.h"

namespace orva
{

Csnapshot::Csnapshot()
    : Cnode ("-snap", NodeKind::snapshots, 0)
{
    // The id 999 lies outside the entries' ids 0 to 63.
    name = appendChild (Cparam::text ("name", nameId, 31));
    index = appendChild (Cparam::integer ("index", 1, 1, Csnapitem::count));
    // Unlike index, the three commands also accept 0, which is no slot number since slots count
    // from 1.
    load = appendChild (Cparam::integer ("load", 2, 0, Csnapitem::count));
    save = appendChild (Cparam::integer ("save", 3, 0, Csnapitem::count));
    remove = appendChild (Cparam::integer ("delete", 4, 0, Csnapitem::count));

    for (int i = 0; i < Csnapitem::count; ++i)
        items[i] = appendChild (new Csnapitem (i + 1));
}

} // namespace orva
