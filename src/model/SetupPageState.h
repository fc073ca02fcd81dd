#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;
class MixerPreferences;
class NetworkSetupState;

/** The setup pages' state (local/setup): the connection, a working copy of
    the mixer's preferences that the pages edit until "APPLY", and the seven
    MIDI switches that mirror bits 0..6 of /-prefs/midiconfig. */
class SetupPageState : public TreeNode
{
public:
    static constexpr int midiSwitches = 7;

    explicit SetupPageState (int nodeId);

    /** Sets the MIDI switches (without announcing) from a midiconfig value. */
    void initialiseMidiSwitches (int midiconfig) noexcept;

    NetworkSetupState* network = nullptr;
    Parameter* nodedata = nullptr;     // 0..1
    MixerPreferences* prefs = nullptr;        // "-prefs", the working copy
    Parameter* prefschanged = nullptr; // 0..1
    Parameter* closewindows = nullptr; // 0..1
    Parameter* midicfg[midiSwitches] {}; // all named "midicfg", ids 0..6
};

} // namespace orva
