/*
 * Builds the setup pages' subtree and ties the connection node to the preferences copy. The
 * constructor creates every node, and only then can initialiseMidiSwitches run, since it writes
 * through the midicfg pointers. Those switches all have one name and differ by id.
 */
#include "SetupPageState.h"

#include "Parameter.h"
#include "MixerPreferences.h"
#include "NetworkSetupState.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    constexpr int networkNodeId = 0;
    constexpr int nodedataId = 100;
    constexpr int prefschangedId = 101;
    constexpr int closewindowsId = 102;
}

SetupPageState::SetupPageState (int nodeId)
    : TreeNode ("setup", NodeKind::localGroup, nodeId)
{
    network = appendChild (new NetworkSetupState (networkNodeId));
    nodedata = appendChild (Parameter::integer ("nodedata", nodedataId, 0, 1));
    prefs = appendChild (new MixerPreferences ("-prefs"));
    prefschanged = appendChild (Parameter::integer ("prefschanged", prefschangedId, 0, 1));
    closewindows = appendChild (Parameter::integer ("closewindows", closewindowsId, 0, 1));

    // Switch i is bit i; the MIDI page finds a switch by its id.
    for (int i = 0; i < midiSwitches; ++i)
        midicfg[i] = appendChild (Parameter::integer ("midicfg", i, 0, 1));

    // Needs both nodes to exist; any earlier than the prefs line, this would hand over a null
    // pointer.
    network->workingCopy = prefs;
}

void SetupPageState::initialiseMidiSwitches (int midiconfig) noexcept
{
    // For example, 5 is binary 101, so switches 0 and 2 get 1 and the rest 0. Bits above 6 are
    // ignored.
    for (int i = 0; i < midiSwitches; ++i)
        midicfg[i]->index = (midiconfig >> i) & 1;
}

} // namespace orva
