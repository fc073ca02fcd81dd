/*
 * Holds the fixed table of keyboard commands and answers lookups from it. The table is built once,
 * on the first call to entries(), and stays unchanged afterwards, so find() can hand out pointers
 * into it. fillInfo() looks an id up through find() and copies the row into JUCE's command info,
 * which makes a row here the one place where a command's name, group, flags and default keys are
 * set.
 */
#include "CommandTable.h"

namespace orva
{

namespace
{
    using juce::KeyPress;
    using juce::ModifierKeys;

    // Plain ints rather than enumerators, so that a row can combine them, as redo does with ctrl |
    // shift.
    constexpr int none = ModifierKeys::noModifiers;
    constexpr int shift = ModifierKeys::shiftModifier;
    constexpr int ctrl = ModifierKeys::ctrlModifier;
    constexpr int alt = ModifierKeys::altModifier;
    constexpr int readOnly = juce::ApplicationCommandInfo::readOnlyInKeyEditor;

    // The key mapping editor groups commands by comparing these strings. A category spelled
    // differently in one row would appear as a group of its own, so the rows share these
    // constants.
    const char* const mainWindow = "Main window";
    const char* const settings = "Settings";
    const char* const channel = "Channel (selected)";
    const char* const effects = "Effects";
    const char* const snapshot = "Snapshot control";
    const char* const recorder = "Recorder control";
    const char* const utilities = "Utilities";
    const char* const general = "General";

    // A text character of 0 leaves the typed character out of the comparison: JUCE then matches on
    // key code and modifiers alone, and 'S' with ctrl does not depend on which character the
    // keyboard layout delivers.
    KeyPress key (int code, int modifiers) { return KeyPress (code, ModifierKeys (modifiers), 0); }

    // The modifiers must match exactly, so one key can serve several rows: the right arrow selects
    // the next channel plain, the next tab with shift and the next snapshot with alt. A new row
    // needs a combination that no other row uses, in its second key as well. Row order is free of
    // the id values, so a row can be moved without renumbering its command.
    std::vector<CommandTable::Entry> build()
    {
        using namespace CommandTable;

        return {
            { showMixerTab, "Open Home/Mixer window", mainWindow, key (KeyPress::homeKey, shift), 0 },
            { save, "Open the SAVE dialog relevant to active window tab", mainWindow, key ('S', ctrl), 0 },
            { load, "Open the LOAD dialog relevant to active window tab", mainWindow, key ('L', ctrl), 0 },
            { toggleFx1, "Toggle FX1 editing windows", effects, key (KeyPress::F1Key, none), 0 },
            { toggleFx2, "Toggle FX2 editing windows", effects, key (KeyPress::F2Key, none), 0 },
            { toggleFx3, "Toggle FX3 editing windows", effects, key (KeyPress::F3Key, none), 0 },
            { toggleFx4, "Toggle FX4 editing windows", effects, key (KeyPress::F4Key, none), 0 },
            { toggleSetup, "Toggle SETUP window", settings, key (KeyPress::F9Key, none), 0 },
            { toggleInOut, "Toggle IN/OUT window", settings, key (KeyPress::F10Key, none), 0 },
            { editName, "Edit name and color of channel", channel, key ('N', ctrl), 0 },
            { nextChannel, "Select next Channel", channel, key (KeyPress::rightKey, none), 0 },
            { previousChannel, "Select previous Channel", channel, key (KeyPress::leftKey, none), 0 },
            { firstChannel, "Select first Channel", channel, key (KeyPress::homeKey, none), 0 },
            { lastChannel, "Select last Channel", channel, key (KeyPress::endKey, none), 0 },
            { toggleMute, "Mute/unmute selected channel", channel, key ('M', shift), 0 },
            { toggleSolo, "Toggle Solo in selected channel", channel, key ('S', shift), 0 },
            { toggleEq, "Toggle selected channel EQ on/off", channel, key ('E', shift), 0 },
            { toggleGate, "Toggle selected channel Gate on/off", channel, key ('G', shift), 0 },
            { toggleDyn, "Toggle selected channel Dyn/Comp on/off ", channel, key ('D', shift), 0 },
            { faderUp, "Move fader of selected channel up", channel, key (KeyPress::upKey, shift), 0 },
            { faderDown, "Move fader of selected channel down", channel, key (KeyPress::downKey, shift), 0 },
            { toggleSnapshots, "Toggle SNAPSHOT control window", snapshot, key (KeyPress::F2Key, shift), 0 },
            { nextSnapshot, "Select next Snapshot", snapshot, key (KeyPress::rightKey, alt), 0 },
            { previousSnapshot, "Select previous Snapshot", snapshot, key (KeyPress::leftKey, alt), 0 },
            { loadSnapshot, "Load Snapshot", snapshot, key ('G', alt), 0 },
            { toggleRecorder, "Toggle RECORDER window", recorder, key (KeyPress::F3Key, shift), 0 },
            { transportStop, "Select 'STOP'", recorder, key ('0', shift), 0 },
            { transportPlay, "Select 'PLAY'", recorder, key (KeyPress::spaceKey, shift), 0 },
            { transportRew, "Select 'REW'", recorder, key ('R', shift), 0 },
            { transportFf, "Select 'FF'", recorder, key ('F', shift), 0 },
            { transportRec, "Select 'REC'", recorder, key ('+', shift), 0 },
            { toggleMeter, "Toggle METER window", utilities, key (KeyPress::F4Key, shift), 0 },
            { toggleRta, "Toggle RTA window", utilities, key (KeyPress::F6Key, shift), 0 },
            { toggleBuses, "Toggle BUSES window", utilities, key (KeyPress::F7Key, shift), 0 },
            { toggleDcas, "Toggle DCA window", utilities, key (KeyPress::F10Key, shift), 0 },
            { toggleUser1, "Toggle USER 1 window", utilities, key (KeyPress::F11Key, shift), 0 },
            { toggleUser2, "Toggle USER 2 window", utilities, key (KeyPress::F12Key, shift), 0 },
            { standardSize, "Reset global size to 'Standard' ", general, key ('-', ctrl), 0 },
            { nextTab, "Toggle through tabs left-2-right", general, key (KeyPress::rightKey, shift), readOnly },
            { previousTab, "Toggle through tabs right-2-left", general, key (KeyPress::leftKey, shift), readOnly },
            { toggleDcaSpill, "Toggle DCA spill window", utilities, key ('D', ctrl), 0 },
            { undo, "Undo the last edit", general, key ('Z', ctrl), 0 },
            { redo, "Redo the last undone edit", general, key ('Z', ctrl | shift), 0, key ('Y', ctrl) },
        };
    }
}

const std::vector<CommandTable::Entry>& CommandTable::entries()
{
    // A function-local static is initialised on the first call, even if several threads arrive
    // together, and does not depend on the order in which other globals are set up.
    static const auto table = build();
    return table;
}

const CommandTable::Entry* CommandTable::find (juce::CommandID id)
{
    // A linear search in listing order; were an id entered twice, the first row would win. The
    // loop must go by reference, since the address of the entry is returned.
    for (const auto& e : entries())
        if (e.id == id)
            return &e;
    return nullptr;
}

bool CommandTable::fillInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    // An unknown id leaves info untouched and gives false, so the caller can tell it from a
    // command of this table.
    const auto* e = find (id);
    if (e == nullptr)
        return false;

    // setInfo replaces the flags, so a caller that marks the command as disabled or ticked has to
    // do it after this call. The default keys below are appended instead: filling the same info
    // twice would list them twice.
    info.setInfo (e->name, {}, e->category, e->flags);
    info.addDefaultKeypress (e->key.getKeyCode(), e->key.getModifiers());
    // A row without a second key holds a default KeyPress, whose key code of 0 makes it invalid.
    // Redo has both and gets Ctrl+Shift+Z first, then Ctrl+Y.
    if (e->alsoKey.isValid())
        info.addDefaultKeypress (e->alsoKey.getKeyCode(), e->alsoKey.getModifiers());
    return true;
}

} // namespace orva
