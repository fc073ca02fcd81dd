#include "Clocalprefs.h"

#include "Cparam.h"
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

    const char* const windowNames[Clocalprefs::windowCount] = {
        "main", "setup", "rout", "snap", "rec", "rta", "buses", "dcas",
        "usr1", "usr2", "fx1", "fx2", "fx3", "fx4", "meter", "dcaspill"
    };

    // The init file format names the second and third sets alike, so only
    // the second is saved and found by path; the third lives on pointers.
    const char* const userSetNames[Clocalprefs::userSetCount] = { "user1", "user2", "user2" };

    constexpr int windowsNodeId = 16;
    constexpr int ipaddressNodeId = 17;
}

Clocalprefs::Clocalprefs()
    : Cnode ("-localprefs", NodeKind::localPrefs, 0)
{
    xmodel = appendChild (Cparam::integer ("xmodel", 0, 0, 3));
    guiscale = appendChild (Cparam::real ("guiscale", 1, 0.5f, 3.0f, 25001, "%5.3f"));
    // Stored without the setter: nothing is announced while building.
    guiscale->index = guiscale->indexForReal (1.0f);

    addSwitches();

    for (int i = 0; i < userSetCount; ++i)
        users[i] = appendChild (new Cuserchannels (userSetNames[i], i));

    addWindows();

    ipaddress = appendChild (new Cnode ("ipaddress", NodeKind::localPrefs, ipaddressNodeId));
    ipaddr = ipaddress->appendChild (Cparam::text ("ipaddr", 0, 16));
}

void Clocalprefs::addSwitches()
{
    using MixerWords::offOn;

    sendslink = appendChild (Cparam::enumeration ("sendslink", 2, offOn));
    fdrfine = appendChild (Cparam::enumeration ("fdrfine", 3, offOn));
    winrestore = appendChild (Cparam::enumeration ("winrestore", 4, offOn));
    rtacompact = appendChild (Cparam::enumeration ("rtacompact", 5, offOn));
    reccompact = appendChild (Cparam::enumeration ("reccompact", 6, offOn));
    snapcompact = appendChild (Cparam::enumeration ("snapcompact", 7, offOn));
    // The always-on-top pins of ten windows, one bit each (FX windows, Snapshot,
    // Recorder, RTA, Buses, DCAs, User 1, User 2, DCA Spill, Main Meter).
    winontop = appendChild (Cparam::integer ("winontop", 8, 0, 1023, "%%%010b"));
    autosel = appendChild (Cparam::enumeration ("autosel", 9, autoSelectFlags));
    confirm = appendChild (Cparam::enumeration ("confirm", 10, offOn));
    updrate = appendChild (Cparam::enumeration ("updrate", 11, offOn));
    busnames = appendChild (Cparam::enumeration ("busnames", 12, offOn));
    invertmutes = appendChild (Cparam::enumeration ("invertmutes", 13, muteStyles));
    mousewheeloff = appendChild (Cparam::enumeration ("mousewheeloff", 14, offOn));
    activedca = appendChild (Cparam::integer ("activedca", 15, 0, 3));
    newdcacolor = appendChild (Cparam::enumeration ("newdcacolor", 16, offOn));
    // Last of the switches: an init file written before it has one value
    // fewer on its line and leaves it at OFF.
    slowsync = appendChild (Cparam::enumeration ("slowsync", 17, offOn));
}

void Clocalprefs::addWindows()
{
    windows = appendChild (new Cnode ("windows", NodeKind::localPrefs, windowsNodeId));
    for (int i = 0; i < windowCount; ++i)
        windowStates[i] = windows->appendChild (new Cwindowstate (windowNames[i], i));
}

} // namespace orva
