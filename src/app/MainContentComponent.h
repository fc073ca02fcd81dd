#pragma once

#include "ConnectPage.h"
#include "DefaultLookAndFeel.h"
#include "EditorCommands.h"
#include "EditorSession.h"
#include "GuiQuestionBox.h"
#include "MainContentViewport.h"
#include "ProgressWindow.h"
#include "SetupModule.h"
#include "WindowSet.h"
#include "surface/FaderSection.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class MainWindow;

/** The main window's content: the editor session, the pages, and the routing
    of every change record to the pages in a fixed order. It is the first
    target of the keyboard commands. */
class MainContentComponent : public juce::Component,
                             public juce::ChangeListener,
                             public juce::MessageListener,
                             public juce::ApplicationCommandTarget
{
public:
    static constexpr int designWidth = 1154, designHeight = 712;

    explicit MainContentComponent (MainWindow& owner);
    ~MainContentComponent() override;

    //==============================================================================
    /** The deferred part of start-up: windows open at the last exit, the
        command-line's mixer address or demo, and the search for mixers. */
    void startUp();
    /** The close button's part of shut-down: closes the utility windows
        without forgetting that they were open. */
    void closeWindowsKeepingState();
    /** Writes the init file (the main window's state is already in it). */
    void writeInitFile();

    EditorSession& getSession() noexcept { return session; }
    WindowSet& getWindows() noexcept { return windows; }
    FaderSection& getFaderSection() noexcept { return *faderSection; }

    /** "ORVA Edit [...]" for the current connection. */
    juce::String windowTitle();

    //==============================================================================
    void handleMessage (const juce::Message&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>&) override;
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) override;
    bool perform (const InvocationInfo&) override;

private:
    void createPages();
    void createSurface();
    void fanOut (const ChangeMessage& m);
    ProgressWindow::Source transferSource();
    ProgressWindow::Source firmwareSource();

    MainWindow& owner;
    DefaultLookAndFeel lookAndFeel;
    GuiQuestionBox userQuestions;
    EditorSession session;

    std::unique_ptr<ConnectPage> connectPage;
    std::unique_ptr<SetupModule> setupModule;
    std::unique_ptr<FaderSection> faderSection;
    // Declared after the pages: the windows close before their pages go.
    WindowSet windows;
    EditorCommands commands;
    ProgressWindow transferProgress, firmwareProgress;

    MainContentViewport viewport { *this };
    juce::TooltipWindow tooltipWindow;
    bool painted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainContentComponent)
};

} // namespace orva
