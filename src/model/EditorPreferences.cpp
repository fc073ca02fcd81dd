#include "EditorPreferences.h"

#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const muteStyles[] = { "NORM", "INV" };

    // Auto-select holds three switches as bits (follow last solo, channel
    // fader move, exclusive solo). The first two words keep init files that
    // knew it as a plain OFF/ON switch readable.
    const char* const autoSelectFlags[] = { "OFF", "ON", "2", "3", "4", "5", "6", "7" };

    // The update rate halves the meters (bit 0) and the analyser (bit 1)
    // apart. An init file from when one switch halved every stream says
    // "ON", which still means both.
    const char* const updateRateFlags[] = { "OFF", "METER", "RTA", "ON" };

    const char* const windowNames[EditorPreferences::windowCount] = {
        "main", "setup", "rout", "snap", "rec", "rta", "buses", "dcas",
        "usr1", "usr2", "fx1", "fx2", "fx3", "fx4", "meter", "dcaspill"
    };

    // The init file format names the second and third sets alike, so only
    // the second is saved and found by path; the third lives on pointers.
    const char* const userSetNames[EditorPreferences::userSetCount] = { "user1", "user2", "user2" };

    constexpr int windowsNodeId = 16;
    constexpr int ipaddressNodeId = 17;
}

EditorPreferences::EditorPreferences()
    : TreeNode ("-localprefs", NodeKind::localPrefs, 0)
{
    xmodel = appendChild (Parameter::integer ("xmodel", 0, 0, 3));
    guiscale = appendChild (Parameter::real ("guiscale", 1, 0.5f, 3.0f, 25001, "%5.3f"));
    // Stored without the setter: nothing is announced while building.
    guiscale->index = guiscale->indexForReal (1.0f);

    addSwitches();

    for (int i = 0; i < userSetCount; ++i)
        users[i] = appendChild (new UserStripSet (userSetNames[i], i));

    addWindows();

    ipaddress = appendChild (new TreeNode ("ipaddress", NodeKind::localPrefs, ipaddressNodeId));
    ipaddr = ipaddress->appendChild (Parameter::text ("ipaddr", 0, 16));
}

void EditorPreferences::addSwitches()
{
    using MixerWords::offOn;

    sendslink = appendChild (Parameter::enumeration ("sendslink", 2, offOn));
    fdrfine = appendChild (Parameter::enumeration ("fdrfine", 3, offOn));
    winrestore = appendChild (Parameter::enumeration ("winrestore", 4, offOn));
    rtacompact = appendChild (Parameter::enumeration ("rtacompact", 5, offOn));
    reccompact = appendChild (Parameter::enumeration ("reccompact", 6, offOn));
    snapcompact = appendChild (Parameter::enumeration ("snapcompact", 7, offOn));
    // The always-on-top pins of ten windows, one bit each (FX windows, Snapshot,
    // Recorder, RTA, Buses, DCAs, User 1, User 2, DCA Spill, Main Meter).
    winontop = appendChild (Parameter::integer ("winontop", 8, 0, 1023, "%%%010b"));
    autosel = appendChild (Parameter::enumeration ("autosel", 9, autoSelectFlags));
    confirm = appendChild (Parameter::enumeration ("confirm", 10, offOn));
    updrate = appendChild (Parameter::enumeration ("updrate", 11, updateRateFlags));
    busnames = appendChild (Parameter::enumeration ("busnames", 12, offOn));
    invertmutes = appendChild (Parameter::enumeration ("invertmutes", 13, muteStyles));
    mousewheeloff = appendChild (Parameter::enumeration ("mousewheeloff", 14, offOn));
    activedca = appendChild (Parameter::integer ("activedca", 15, 0, 3));
    newdcacolor = appendChild (Parameter::enumeration ("newdcacolor", 16, offOn));
    // Last of the switches: an init file written before it has one value
    // fewer on its line and leaves it at OFF.
    slowsync = appendChild (Parameter::enumeration ("slowsync", 17, offOn));
}

void EditorPreferences::addWindows()
{
    windows = appendChild (new TreeNode ("windows", NodeKind::localPrefs, windowsNodeId));
    for (int i = 0; i < windowCount; ++i)
        windowStates[i] = windows->appendChild (new SavedWindowState (windowNames[i], i));
}

} // namespace orva
