#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;
class Cprefs;
class Csetnetwork;

/** The setup pages' state (local/setup): the connection, a working copy of
    the mixer's preferences that the pages edit until "APPLY", and the seven
    MIDI switches that mirror bits 0..6 of /-prefs/midiconfig. */
class Csetupnode : public Cnode
{
public:
    static constexpr int midiSwitches = 7;

    explicit Csetupnode (int nodeId);

    /** Sets the MIDI switches (without announcing) from a midiconfig value. */
    void initialiseMidiSwitches (int midiconfig) noexcept;

    Csetnetwork* network = nullptr;
    Cparam* nodedata = nullptr;     // 0..1
    Cprefs* prefs = nullptr;        // "-prefs", the working copy
    Cparam* prefschanged = nullptr; // 0..1
    Cparam* closewindows = nullptr; // 0..1
    Cparam* midicfg[midiSwitches] {}; // all named "midicfg", ids 0..6
};

} // namespace orva
