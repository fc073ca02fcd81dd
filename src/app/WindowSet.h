#pragma once

#include "UtilityWindow.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace orva
{

class EditorPreferences;
class Parameter;

/** The utility windows of the editor and their saved state.

    Each window's page lives as long as the application; the page's owner
    registers it here with the window's description, and the window is
    created when it opens and deleted when it closes. Position, size, the open flag and the
    always-on-top pin of every window live in /-localprefs, so they survive a
    restart through the init file.
*/
class WindowSet
{
public:
    static constexpr int entryCount = 16;
    /** A stored window state this short cannot hold a position and counts
        as none. */
    static constexpr int shortestState = 10;
    static constexpr int pinCount = 10;

    /** Window-specific steps around opening and closing (meter streams,
        page refreshes). */
    struct Hooks
    {
        std::function<void()> opened;
        std::function<void()> closed;
        /** Before the window is made: the content takes the size it will
            open at, so that the window is sized and placed for it. */
        std::function<void()> opening;
    };

    WindowSet (EditorPreferences& prefs, juce::ApplicationCommandManager* commands);
    ~WindowSet();

    /** Makes a page the content of the window that description describes.
        Windows without content do not open. */
    void registerWindow (const WindowDescription& description, juce::Component& content, Hooks hooks = {});
    bool hasContent (int entry) const noexcept;

    void setCommandManager (juce::ApplicationCommandManager* commands) noexcept { commandManager = commands; }

    //==============================================================================
    /** Opens (or brings to the front) the window of entry; false without content. */
    bool open (int entry);
    /** The close button: marks the entry closed and deletes the window. */
    void close (int entry);
    /** Closes an open window, opens a closed one. */
    void toggle (int entry);
    bool isOpen (int entry) const noexcept;
    UtilityWindow* window (int entry) const noexcept;

    //==============================================================================
    /** Places a window from the stored state of entry, or centres it without one. */
    void restoreWindowState (int entry, UtilityWindow& w);
    /** Every open window back to its standard size, keeping its position. */
    void setStandardSizes();
    /** Deletes every utility window without clearing the open flags; forget
        also clears every entry's flag and position. */
    void closeAllWindows (bool forget);
    /** The GUI scale of the preferences taken by the main window, the one
        that holds shown: it is sized for the scale and everything in it
        drawn that much larger; the utility windows take their standard
        sizes for it. */
    void applyGuiScale (juce::Component& shown);
    /** Every utility window closed and forgotten, the scale back to 1 and
        the main window, the one that holds shown, at its design size in the
        middle of the screen. */
    void closeAllAndResetMainWindow (juce::Component& shown);
    /** Reopens the windows of reopened (in that order) that were open at the
        last exit when the preference says so; the windows of forgotten start
        closed. */
    void restoreWindowsAtStart (const std::vector<int>& reopened, const std::vector<int>& forgotten);

    //==============================================================================
    /** The pin button of a window: flips its always-on-top flag. */
    void togglePin (int entry);
    bool isPinned (int pin) const noexcept;

    /** Called by a window as it is deleted. */
    void storeState (int entry, const juce::String& state);

private:
    struct Slot
    {
        WindowDescription description;
        juce::Component* content = nullptr;
        Hooks hooks;
        std::unique_ptr<UtilityWindow> window;
    };

    juce::Rectangle<int> standardSize (const WindowDescription& spec, UtilityWindow* w) const;
    bool isCompact (const WindowDescription& s) const noexcept;
    void setOpenFlag (int entry, bool open);
    int openFlag (int entry) const noexcept;

    EditorPreferences& prefs;
    juce::ApplicationCommandManager* commandManager = nullptr;
    std::array<Slot, entryCount> slots;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WindowSet)
};

} // namespace orva
