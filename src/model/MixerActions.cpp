/*
 * Builds the command node, with ids 0 to 7 in the order in which the parameters are appended.
 */
#include "MixerActions.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const go[] = { "-", "GO" };
    // Index 0 is "-", so the networks start at 1, with "LAN" first.
    const char* const networkUpdates[] = { "-", "LAN", "IS", "AP" };
}

MixerActions::MixerActions()
    : TreeNode ("-action", NodeKind::action, 0)
{
    initall = appendChild (Parameter::enumeration ("initall", 0, go));
    savestate = appendChild (Parameter::enumeration ("savestate", 1, go));
    clearsolo = appendChild (Parameter::integer ("clearsolo", 2, 0, 1));
    updnet = appendChild (Parameter::enumeration ("updnet", 3, networkUpdates));
    wlanscan = appendChild (Parameter::enumeration ("wlanscan", 4, go));
    // The one text parameter here; the others hold a word index or 0/1.
    setclock = appendChild (Parameter::text ("setclock", 5, 14));
    editname = appendChild (Parameter::integer ("editname", 6, 0, 1));
    pastepreset = appendChild (Parameter::integer ("pastepreset", 7, 0, 1));
}

} // namespace orva
