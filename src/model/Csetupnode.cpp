/*
 * Builds the setup node: the connection, a working copy of the preferences, two flags beside
 * nodedata, and the MIDI switches. Once the tree stands, initialiseMidiSwitches can spread a
 * midiconfig value over those switches.
 */
#include "Csetupnode.h"

#include "Cparam.h"
#include "Cprefs.h"
#include "Csetnetwork.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    constexpr int networkNodeId = 0;
    // Ids from 100 up keep these parameters apart from the MIDI switches, which are looked up by
    // their ids 0 to 6.
    constexpr int nodedataId = 100;
    constexpr int prefschangedId = 101;
    constexpr int closewindowsId = 102;
}

Csetupnode::Csetupnode (int nodeId)
    : Cnode ("setup", NodeKind::localGroup, nodeId)
{
    network = appendChild (new Csetnetwork (networkNodeId));
    nodedata = appendChild (Cparam::integer ("nodedata", nodedataId, 0, 1));
    prefs = appendChild (new Cprefs ("-prefs"));
    prefschanged = appendChild (Cparam::integer ("prefschanged", prefschangedId, 0, 1));
    closewindows = appendChild (Cparam::integer ("closewindows", closewindowsId, 0, 1));

    // Switch i is bit i; the MIDI page finds a switch by its id.
    for (int i = 0; i < midiSwitches; ++i)
        midicfg[i] = appendChild (Cparam::integer ("midicfg", i, 0, 1));

    // Gives the connection node the same Cprefs object that the pages edit, so this must come
    // after prefs is created.
    network->workingCopy = prefs;
}

// Takes bit i for switch i: 5 turns on switches 0 and 2 and turns off the others. Bits above 6 are
// ignored.
void Csetupnode::initialiseMidiSwitches (int midiconfig) noexcept
{
    for (int i = 0; i < midiSwitches; ++i)
        midicfg[i]->index = (midiconfig >> i) & 1;
}

} // namespace orva
