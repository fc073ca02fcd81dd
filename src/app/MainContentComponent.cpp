/*
 * Turns the page table into live pages and keeps them up to date with the session. Change records
 * arrive in handleMessage and pass through fanOut, where the session acts on them first and the
 * pages follow in table order. Commands take the path from perform to EditorCommands, which can
 * hand them back to the pages through offerToPages. The constructor builds the pages before it
 * calls the tab handler, startUp comes later, once the main window has registered its commands,
 * and the destructor stops the session's threads while the pages still exist.
 */
#include "MainContentComponent.h"

#include "CommandTable.h"
#include "MainWindow.h"
#include "PageTable.h"
#include "PaintNow.h"
#include "controls/Palette.h"
#include "model/SelectedStripState.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/ChangeRecordMessage.h"
#include "surface/FaderSection.h"

#include <cstdio>
#include <cstring>

namespace orva
{

// Members are initialised in their declared order, not in the order written here, so the session
// exists before the sources that refer to it. The window set starts without a command manager,
// which startUp supplies.
MainContentComponent::MainContentComponent (MainWindow& o, const CommandLine& options)
    : owner (o),
      session (*this, userQuestions, options),
      controlContext (session.getMixer().localPrefs, session.getLocal().chan->selidx,
                      [&s = session] { return s.areMetersRunning(); }),
      windows (*session.getMixer().localPrefs, nullptr),
      commands (session.getMixer(), session.getLocal(), windows,
                [this] (juce::CommandID id) { return offerToPages (id); }, session.getEdits(),
                session.getQuestions()),
      transferProgress (TransferThread::title, transferSource()),
      firmwareProgress (FirmwareUpdater::title, firmwareSource())
{
    // Opaque promises that nothing behind shows through; the black fill in paint keeps that
    // promise where no page covers the content.
    setOpaque (true);
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);

    addAndMakeVisible (viewport);
    viewport.setScrollBarsShown (true, false);
    viewport.setScrollBarThickness (6);
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, juce::Colour (Palette::scrollThumb));
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::backgroundColourId, juce::Colour (Palette::panelDarkest));
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::trackColourId, juce::Colour (Palette::panelDarkest));
    session.getQueue().addChangeListener (this);
    session.getTransfer().onStarted = [this] { transferProgress.threadStarted(); };
    session.getFirmware().onStarted = [this] { firmwareProgress.threadStarted(); };
    load.onStarted = [this] { loadProgress.threadStarted(); };

    // This already calls resized(), while the viewport has no page: the cast there gives null and
    // the page layout is skipped.
    setSize (designWidth, designHeight);
    createPages();

    session.getMixer().localPrefs->activedca->announce();
    // The tab handler without a button brings the surface into its first state.
    getFaderSection().buttonClicked (nullptr);
    editGestures.startRecording();
}

MainContentComponent::~MainContentComponent()
{
    // The progress windows are declared after the session and so are destroyed before it. Without
    // these resets a worker starting late could call into one that is gone.
    session.getTransfer().onStarted = nullptr;
    session.getFirmware().onStarted = nullptr;
    load.onStarted = nullptr;
    // The workers stop before the pages their records are for go.
    session.stopThreads();
    session.getQueue().removeChangeListener (this);
    // lookAndFeel is a member of this object, so JUCE must stop using it as the default before it
    // is destroyed.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

ProgressWindow::Source MainContentComponent::transferSource()
{
    auto& transfer = session.getTransfer();
    // Filled by position: running, progress, status, cancel. The transfer gives no status text,
    // hence the null; the firmware source below has one.
    return { [&transfer] { return transfer.isThreadRunning(); },
             [&transfer] { return transfer.getProgress(); },
             nullptr,
             [&transfer] { transfer.cancel(); } };
}

ProgressWindow::Source MainContentComponent::firmwareSource()
{
    auto& firmware = session.getFirmware();
    return { [&firmware] { return firmware.isThreadRunning(); },
             [&firmware] { return firmware.getProgress(); },
             [&firmware] { return firmware.getStatusText(); },
             [&firmware] { firmware.cancel(); } };
}

void MainContentComponent::createPages()
{
    const PageContext context { session, windows, [this] (const char* name) { return findPage (name); } };

    for (const auto& row : PageTable::rows())
    {
        // A null page is not stored at all, so findPage, the fan-out and the window set never meet
        // it.
        auto made = row.create (context);
        if (made == nullptr)
            continue; // a window not built yet

        // This reference is to the page on the heap, not to the vector's entry. It stays valid as
        // later rows make the vector grow, which the window callbacks below rely on.
        auto& page = *pages.emplace_back (PageOfRow { &row, std::move (made) }).page;
        page.setControlContext (&controlContext);

        // The fader row must be built before the first tab row. A row with a tab must make a
        // ChannelPage, or the reference cast throws std::bad_cast.
        if (row.tab.isTab())
            getFaderSection().addTab (row.tab, dynamic_cast<ChannelPage&> (page));

        if (row.hasWindow())
            windows.registerWindow (row.window, page, { [&page] { page.windowOpened(); },
                                                        [&page] { page.windowClosed(); },
                                                        [&page] { page.windowOpening(); } });
        // With false the viewport does not own the page; it would otherwise be deleted twice, here
        // and by pages.
        if (row.mainView)
            viewport.setViewedComponent (&page, false);
    }
}

Page* MainContentComponent::findPage (const char* name) const noexcept
{
    for (const auto& p : pages)
        if (std::strcmp (p.row->name, name) == 0)
            return p.page.get();
    return nullptr;
}

FaderSection& MainContentComponent::getFaderSection() noexcept
{
    // Needs the fader page in place: nothing may call this before createPages has built that row.
    return *dynamic_cast<FaderSection*> (findPage ("fader"));
}

//==============================================================================
void MainContentComponent::startUp()
{
    windows.setCommandManager (owner.getCommandManager());
    std::vector<int> reopened, forgotten;
    // Rows without a window are in neither list. "setup", for instance, goes to reopened, and
    // "recorder", which clears reopensAtStart, to forgotten.
    for (const auto& row : PageTable::rows())
        if (row.hasWindow())
            (row.reopensAtStart ? reopened : forgotten).push_back (row.window.entry);
    windows.restoreWindowsAtStart (reopened, forgotten);
    session.startUp();
}

void MainContentComponent::closeWindowsKeepingState()
{
    windows.closeAllWindows (false);
}

void MainContentComponent::writeInitFile()
{
    session.writeInitFile();
}

juce::String MainContentComponent::windowTitle()
{
    const auto& local = session.getLocal();
    juce::String title (MainWindow::titlePrefix);
    if (session.getCom().isConnected())
        return title + "[" + juce::String::fromUTF8 (local.xname->textValue()) + ", IP: "
               + juce::String::fromUTF8 (local.ipaddr->textValue()) + "]";
    return title + "[Device: (Not Connected)]";
}

//==============================================================================
void MainContentComponent::handleMessage (const juce::Message& message)
{
    if (const auto* m = dynamic_cast<const ChangeRecordMessage*> (&message))
        fanOut (m->message);
}

void MainContentComponent::fanOut (const ChangeMessage& m)
{
    // The pages show what the model class they follow allows.
    session.followModelClass (m);
    session.forgetEditsAfterTransfer (m);
    session.followUpdateRate (m);

    // Table order: each page refreshes what shows the record's parameter and
    // checks kind and id itself.
    for (const auto& p : pages)
        if (reaches (p))
            p.page->handleChange (m);

    // Comes after the loop, so that what is painted already includes the pages' refresh.
    if (m.type() == ChangeType::localChange)
        showChangeNow();

    const auto& local = session.getLocal();
    const auto* p = m.parameter();
    // Compared by address: these are the parameters the title depends on, so other records leave
    // it alone.
    if (p == local.status || p == local.xname || p == local.ipaddr)
        owner.showConnection();
}

void MainContentComponent::showChangeNow()
{
    // The display's frame timer would draw a change up to a frame later: a
    // fader moved on another desk is drawn at once instead. A burst of
    // changes (a scene loading) still draws at most once a frame, so this
    // adds no drawing, it only moves the first of it forward.
    const auto now = juce::Time::getMillisecondCounterHiRes();
    // With a period of 10 ms, a change at 1000 ms paints, one at 1004 returns here and waits for
    // the normal repaint, and one at 1010 paints again.
    if (now - lastImmediatePaint < framePeriodMs)
        return;
    lastImmediatePaint = now;
    paintNow (*this);
}

bool MainContentComponent::reaches (const PageOfRow& p) const noexcept
{
    switch (p.row->fanout)
    {
        case PageRow::Fanout::always:    return true;
        case PageRow::Fanout::whileOpen: return windows.isOpen (p.row->window.entry);
        // The fader section passes the record to its tabs; true here would deliver it to them
        // twice.
        case PageRow::Fanout::viaOwner:  return false;
    }
    return false;
}

bool MainContentComponent::offerToPages (juce::CommandID id)
{
    // The first page that answers true ends the search, so for a command two pages know, table
    // order decides.
    for (const auto& p : pages)
        if (p.page->performCommand (id))
            return true;
    return false;
}

void MainContentComponent::changeListenerCallback (juce::ChangeBroadcaster*)
{
    repaint();
}

void MainContentComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::black));
}

void MainContentComponent::paintOverChildren (juce::Graphics&)
{
    // The start-up benchmark waits for this line: the surface has been drawn.
    // (paint itself is skipped once opaque pages cover the whole content.)
    if (! painted)
    {
        // Set before the variable is read, so the environment is asked once and not at each later
        // paint.
        painted = true;
        if (juce::SystemStats::getEnvironmentVariable ("ORVA_EDIT_TIMING", {}).isNotEmpty())
            std::fputs ("ORVA-Edit: first paint\n", stderr);
    }
}

void MainContentComponent::mouseDown (const juce::MouseEvent&)
{
    // A click into the main window brings the shortcuts back to it.
    owner.grabKeyboardFocus();
}

void MainContentComponent::resized()
{
    // The viewport calls back into resized() whenever its visible area changes, scrolling
    // included. The bounds are then unchanged and setBounds does nothing, which ends the
    // recursion, and the page still learns its new visible area below.
    viewport.setBounds (getLocalBounds());

    if (auto* view = dynamic_cast<Page*> (viewport.getViewedComponent()))
        view->visibleAreaChanged (viewport.getViewArea());
}

//==============================================================================
juce::ApplicationCommandTarget* MainContentComponent::getNextCommandTarget()
{
    return findFirstTargetParentComponent();
}

void MainContentComponent::getAllCommands (juce::Array<juce::CommandID>& ids)
{
    for (const auto& e : CommandTable::entries())
        ids.add (e.id);
}

void MainContentComponent::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    CommandTable::fillInfo (id, info);
}

bool MainContentComponent::perform (const InvocationInfo& info)
{
    return commands.perform (info.commandID);
}

} // namespace orva
