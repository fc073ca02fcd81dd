#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace orva
{

/** Every keyboard command of the editor with its name, category, default key
    and flags, in the order the command target lists them (which is also the
    order of the key mapping editor). */
namespace CommandTable
{
    enum CommandId : juce::CommandID
    {
        showMixerTab = 0x2000,
        toggleFx1 = 0x2001,
        toggleFx2 = 0x2002,
        toggleFx3 = 0x2003,
        toggleFx4 = 0x2004,
        toggleSetup = 0x2010,
        toggleInOut = 0x2011,
        toggleSnapshots = 0x2012,
        toggleRecorder = 0x2013,
        toggleMeter = 0x2017,
        toggleRta = 0x2018,
        toggleBuses = 0x2019,
        toggleDcas = 0x201c,
        toggleUser1 = 0x201d,
        toggleUser2 = 0x201e,
        nextTab = 0x2020,
        previousTab = 0x2021,
        nextChannel = 0x2023,
        previousChannel = 0x2024,
        firstChannel = 0x2025,
        lastChannel = 0x2026,
        toggleMute = 0x2029,
        toggleSolo = 0x202a,
        editName = 0x202b,
        toggleEq = 0x202c,
        toggleGate = 0x202d,
        toggleDyn = 0x202e,
        save = 0x2030,
        load = 0x2031,
        faderUp = 0x2032,
        faderDown = 0x2033,
        standardSize = 0x2034,
        nextSnapshot = 0x2035,
        previousSnapshot = 0x2036,
        loadSnapshot = 0x2037,
        transportStop = 0x2043,
        transportPlay = 0x2044,
        transportRew = 0x2045,
        transportFf = 0x2046,
        transportRec = 0x2047,
        toggleDcaSpill = 0x2048,
        undo = 0x2049,
        redo = 0x204a
    };

    struct Entry
    {
        juce::CommandID id;
        const char* name;
        const char* category;
        juce::KeyPress key;
        int flags;
        juce::KeyPress alsoKey {};  // a second default key, where users expect two
    };

    /** The commands in their listing order. */
    const std::vector<Entry>& entries();
    /** The entry of an id; null for an id that is not a command of the editor. */
    const Entry* find (juce::CommandID id);

    /** Fills info for the key mapping editor and the command manager. */
    bool fillInfo (juce::CommandID id, juce::ApplicationCommandInfo& info);
}

} // namespace orva
