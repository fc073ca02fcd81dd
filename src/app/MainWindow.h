#pragma once

#include "XEventWake.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orva
{

class MainContentComponent;
struct CommandLine;

/** The one main window: the mixing surface in a resizable document window
    with the platform's own title bar. It owns the main content component and
    the keys-file document read at start. */
class MainWindow : public juce::DocumentWindow,
                   private juce::AsyncUpdater
{
public:
    static constexpr const char* titlePrefix = "ORVA Edit ";

    explicit MainWindow (const CommandLine& options);
    ~MainWindow() override;

    /** The user's way out (close button, Ctrl+Q): closes the utility windows
        keeping their open flags, writes the keys file (unless it was there
        but could not be read) and asks the application to quit. */
    void closeButtonPressed() override;

    /** Stores the places of this and the open utility windows in the init
        file's window states and writes the init file; the application calls
        it as it shuts down. */
    void saveState();

    /** Follows the connection (the window title shows the mixer). */
    void showConnection();

    MainContentComponent& getContent() noexcept { return *content; }
    /** The window's keyboard commands; null once the window was closed
        (after the keys file was written). */
    juce::ApplicationCommandManager* getCommandManager() noexcept { return commandManager.get(); }

    /** Takes the keyboard back from a page that is no longer on screen. */
    void activeWindowStatusChanged() override;

private:
    void handleAsyncUpdate() override;
    void placeOnDisplay();
    void setUpCommands();

    // Deleted after the content and its windows, which point at it.
    std::unique_ptr<juce::ApplicationCommandManager> commandManager = std::make_unique<juce::ApplicationCommandManager>();
    MainContentComponent* content = nullptr; // owned by the window as its content
    juce::File keysFile;
    std::unique_ptr<juce::XmlElement> keysDocument;
    bool keysFileUnreadable = false;
    bool closing = false;
    XEventWake eventWake { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
};

} // namespace orva
