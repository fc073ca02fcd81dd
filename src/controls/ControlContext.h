#pragma once

#include <functional>

namespace juce
{
class Component;
}

namespace orva
{

class EditorPreferences;
class Parameter;

/** What every control reads from outside its own parameter: the editor's
    preferences, the selected channel and whether meter streams are running.

    The editor owns one for its whole run and hands it to its pages; a control
    finds it through the components around it (its page), so that nothing
    between the page and the control has to pass it on. Controls read it on
    every event so that a preference change takes effect at the next wheel
    turn or drag without rebinding anything. Message thread only.
*/
class ControlContext
{
public:
    /** A component whose controls read the context it holds: a page, or a
        stand-alone host such as a gallery's window. */
    class Holder
    {
    public:
        virtual ~Holder() = default;
        /** Null when this one holds none: the search goes on outwards. */
        virtual const ControlContext* getControlContext() const noexcept = 0;
    };

    /** The empty context: every switch off, no selected channel, no meters. */
    ControlContext() = default;
    /** prefs is /-localprefs of the mixer tree, selidx the editor-local
        selected channel (/local/chan/selidx); metersRunning asks the
        communication side whether meter streams arrive. */
    ControlContext (const EditorPreferences* prefs, Parameter* selidx, std::function<bool()> metersRunning);

    /** The context of the nearest holder around the control (the control
        itself included); outside every holder, the empty context. */
    static const ControlContext& of (const juce::Component& control);

    /** Null means every switch is off. */
    const EditorPreferences* getPreferences() const noexcept { return preferences; }

    bool isMouseWheelOff() const noexcept;
    bool isFineFaderMode() const noexcept;
    /** The "channel fader move" flag: the second bit of autosel. */
    bool isAutoSelectOnFaderMove() const noexcept;

    /** Null while there is no local tree: auto-select then does nothing. */
    Parameter* getSelectedChannel() const noexcept { return selectedChannel; }

    /** Without a source nothing is connected, so meters stay empty. */
    bool areMetersRunning() const;

private:
    const EditorPreferences* preferences = nullptr;
    Parameter* selectedChannel = nullptr;
    std::function<bool()> metersRunning;
};

} // namespace orva
