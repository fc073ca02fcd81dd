/*
 * Builds the action node, whose parameters stand for commands rather than lasting settings; each
 * has a fixed id, 0 to 7, in append order.
 */
#include "Caction.h"

#include "Cparam.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // Index 0 is the dash and index 1 is GO, in line with the 0..1 range of the integer commands.
    const char* const go[] = { "-", "GO" };
    const char* const networkUpdates[] = { "-", "LAN", "IS", "AP" };
}

Caction::Caction()
    : Cnode ("-action", NodeKind::action, 0)
{
    initall = appendChild (Cparam::enumeration ("initall", 0, go));
    savestate = appendChild (Cparam::enumeration ("savestate", 1, go));
    clearsolo = appendChild (Cparam::integer ("clearsolo", 2, 0, 1));
    updnet = appendChild (Cparam::enumeration ("updnet", 3, networkUpdates));
    wlanscan = appendChild (Cparam::enumeration ("wlanscan", 4, go));
    setclock = appendChild (Cparam::text ("setclock", 5, 14));
    editname = appendChild (Cparam::integer ("editname", 6, 0, 1));
    pastepreset = appendChild (Cparam::integer ("pastepreset", 7, 0, 1));
}

} // namespace orva
