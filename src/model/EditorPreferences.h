#pragma once

#include "UserStripSet.h"
#include "SavedWindowState.h"

namespace orva
{

class Parameter;

/** The editor's own preferences (/-localprefs), saved with the init file:
    offline model class, GUI scale, display switches, user strip sets, the
    state of every window and the last mixer address. */
class EditorPreferences : public TreeNode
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

    EditorPreferences();

    Parameter* xmodel = nullptr;
    Parameter* guiscale = nullptr;
    Parameter* sendslink = nullptr;
    Parameter* fdrfine = nullptr;
    Parameter* winrestore = nullptr;
    Parameter* rtacompact = nullptr;
    Parameter* reccompact = nullptr;
    Parameter* snapcompact = nullptr;
    Parameter* winontop = nullptr;
    Parameter* autosel = nullptr;
    Parameter* confirm = nullptr;
    /** Half-rate flags: meterRateBit for the meter streams, analyserRateBit
        for the analyser's. */
    Parameter* updrate = nullptr;
    static constexpr int meterRateBit = 0;
    static constexpr int analyserRateBit = 1;
    Parameter* busnames = nullptr;
    Parameter* invertmutes = nullptr;
    Parameter* mousewheeloff = nullptr;
    Parameter* activedca = nullptr;
    Parameter* newdcacolor = nullptr;
    /** ON: the transfer and the background refresh ask one request at a
        time, for a mixer or a network that stumbles over a burst. */
    Parameter* slowsync = nullptr;

    /** Sets 1 and 2 are both named "user2", so the third set (index 2) is
        reachable only through this pointer, never by path. */
    UserStripSet* users[userSetCount] {};

    TreeNode* windows = nullptr;
    SavedWindowState* windowStates[windowCount] {}; // by WindowIndex

    TreeNode* ipaddress = nullptr;
    Parameter* ipaddr = nullptr;

private:
    void addSwitches();
    void addWindows();
};

} // namespace orva
