#pragma once

#include "Cuserchannels.h"
#include "Cwindowstate.h"

namespace orva
{

class Cparam;

/** The editor's own preferences (/-localprefs), saved with the init file:
    offline model class, GUI scale, display switches, user strip sets, the
    state of every window and the last mixer address. */
class Clocalprefs : public Cnode
{
public:
    static constexpr int userSetCount = 3;
    static constexpr int windowCount = 16;

    enum WindowIndex
    {
        mainWindow, setupWindow, routingWindow, snapshotWindow, recorderWindow, rtaWindow,
        busesWindow, dcasWindow, user1Window, user2Window, fx1Window, fx2Window, fx3Window,
        fx4Window, meterWindow, dcaSpillWindow
    };

    Clocalprefs();

    Cparam* xmodel = nullptr;
    Cparam* guiscale = nullptr;
    Cparam* sendslink = nullptr;
    Cparam* fdrfine = nullptr;
    Cparam* winrestore = nullptr;
    Cparam* rtacompact = nullptr;
    Cparam* reccompact = nullptr;
    Cparam* snapcompact = nullptr;
    Cparam* winontop = nullptr;
    Cparam* autosel = nullptr;
    Cparam* confirm = nullptr;
    Cparam* updrate = nullptr;
    Cparam* busnames = nullptr;
    Cparam* invertmutes = nullptr;
    Cparam* mousewheeloff = nullptr;
    Cparam* activedca = nullptr;
    Cparam* newdcacolor = nullptr;
    /** ON: the transfer and the background refresh ask one request at a
        time, for a mixer or a network that stumbles over a burst. */
    Cparam* slowsync = nullptr;

    /** Sets 1 and 2 are both named "user2", so the third set (index 2) is
        reachable only through this pointer, never by path. */
    Cuserchannels* users[userSetCount] {};

    Cnode* windows = nullptr;
    Cwindowstate* windowStates[windowCount] {}; // by WindowIndex

    Cnode* ipaddress = nullptr;
    Cparam* ipaddr = nullptr;

private:
    void addSwitches();
    void addWindows();
};

} // namespace orva
