#pragma once

#include <functional>

namespace orva
{

class EditorPreferences;
class Parameter;

/** What every control reads from outside its own parameter: the editor's
    preferences, the selected channel and whether meter streams are running.

    The application fills this in at start-up for its whole run (a Scope);
    controls read it on every event so that a preference change takes effect
    at the next wheel turn or drag without rebinding anything. Message thread
    only.
*/
class ControlContext
{
public:
    /** Fills the context for as long as it exists and empties it again. */
    class Scope
    {
    public:
        Scope (const EditorPreferences* prefs, Parameter* selidx, std::function<bool()> metersRunning);
        ~Scope();

        Scope (const Scope&) = delete;
        Scope& operator= (const Scope&) = delete;
    };

    /** /-localprefs of the mixer tree; null means every switch is off. */
    static void setPreferences (const EditorPreferences* prefs) noexcept;
    static const EditorPreferences* getPreferences() noexcept;

    static bool isMouseWheelOff() noexcept;
    static bool isFineFaderMode() noexcept;
    /** The "channel fader move" flag: the second bit of autosel. */
    static bool isAutoSelectOnFaderMove() noexcept;

    /** The editor-local selected channel (/local/chan/selidx); null while the
        local tree does not exist, and auto-select then does nothing. */
    static void setSelectedChannel (Parameter* selidx) noexcept;
    static Parameter* getSelectedChannel() noexcept;

    /** Asks the communication side whether meter streams arrive. Without a
        source nothing is connected, so meters stay empty. */
    static void setMetersRunningSource (std::function<bool()> source);
    static bool areMetersRunning();

private:
    ControlContext() = delete;
};

} // namespace orva
