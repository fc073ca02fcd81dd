#pragma once

#include "DefaultLookAndFeel.h"
#include "EditGestures.h"
#include "EditorCommands.h"
#include "EditorSession.h"
#include "GuiQuestionBox.h"
#include "MainContentViewport.h"
#include "PageRow.h"
#include "LoadProgress.h"
#include "ProgressWindow.h"
#include "WindowSet.h"
#include "controls/ControlContext.h"
#include "controls/Page.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class FaderSection;
class MainWindow;
struct CommandLine;

/** The main window's content: the editor session and the pages of the page
    table. It builds the pages in table order and hands every change record
    to them in that order; it is the first target of the keyboard commands. */
class MainContentComponent : public juce::Component,
                             public juce::ChangeListener,
                             public juce::MessageListener,
                             public juce::ApplicationCommandTarget
{
public:
    static constexpr int designWidth = 1154, designHeight = 712;

    MainContentComponent (MainWindow& owner, const CommandLine& options);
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
    /** The page of the table row with this name; null for none. */
    Page* findPage (const char* name) const noexcept;
    /** The fader section, the page the main window shows. */
    FaderSection& getFaderSection() noexcept;

    /** "ORVA Edit [...]" for the current connection. */
    juce::String windowTitle();

    //==============================================================================
    void handleMessage (const juce::Message&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>&) override;
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo&) override;
    bool perform (const InvocationInfo&) override;

private:
    struct PageOfRow
    {
        const PageRow* row;
        std::unique_ptr<Page> page;
    };

    void createPages();
    void fanOut (const ChangeMessage& m);
    bool reaches (const PageOfRow& p) const noexcept;
    void showChangeNow();
    bool offerToPages (juce::CommandID id);
    ProgressWindow::Source transferSource();
    ProgressWindow::Source firmwareSource();

    MainWindow& owner;
    DefaultLookAndFeel lookAndFeel;
    GuiQuestionBox userQuestions;
    EditorSession session;
    // Declared before the pages, which point at it.
    const ControlContext controlContext;

    std::vector<PageOfRow> pages;
    // Declared after the pages: the windows close before their pages go.
    WindowSet windows;
    EditorCommands commands;
    EditGestures editGestures { session.getEdits() };
    ProgressWindow transferProgress, firmwareProgress;
    LoadProgress load { session.getQueue() };
    ProgressWindow loadProgress { LoadProgress::title, load.source() };

    MainContentViewport viewport { *this };
    juce::TooltipWindow tooltipWindow;
    bool painted = false;
    static constexpr double framePeriodMs = 10.0;
    double lastImmediatePaint = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainContentComponent)
};

} // namespace orva
