#include "MainContentComponent.h"

#include "AppFiles.h"
#include "CommandLine.h"
#include "CommandManager.h"
#include "CommandTable.h"
#include "MainWindow.h"
#include "controls/ControlContext.h"
#include "model/Clocal.h"
#include "model/Clocalprefs.h"
#include "model/Cparam.h"
#include "model/Cprefs.h"
#include "model/Croot.h"
#include "model/MyMessage.h"
#include "setup/GuiScaleSelect.h"
#include "surface/UtilitySelect.h"

#include <cstdio>

namespace orva
{

MainContentComponent::MainContentComponent (MainWindow& o)
    : owner (o),
      session (*this, userQuestions, AppFiles::directory()),
      windows (*session.getMixer().localPrefs, nullptr),
      commands (session.getMixer(), session.getLocal(), windows),
      transferProgress (TransferThread::title, transferSource()),
      firmwareProgress (FirmwareUpdater::title, firmwareSource())
{
    setOpaque (true);
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);

    addAndMakeVisible (viewport);
    viewport.setScrollBarsShown (true, false);
    viewport.setScrollBarThickness (6);
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, juce::Colour (0xff00b5f6));
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::backgroundColourId, juce::Colour (0xff111111));
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::trackColourId, juce::Colour (0xff111111));
    session.getQueue().addChangeListener (this);

    setSize (designWidth, designHeight);
    createSurface();
    createPages();

    session.getMixer().localPrefs->activedca->announce();
    faderSection->buttonClicked (nullptr);
}

MainContentComponent::~MainContentComponent()
{
    // The workers stop before the pages their records are for go.
    session.stopThreads();
    session.getQueue().removeChangeListener (this);
    viewport.setViewedComponent (nullptr, false);
    ControlContext::setPreferences (nullptr);
    ControlContext::setSelectedChannel (nullptr);
    ControlContext::setMetersRunningSource (nullptr);
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

ProgressWindow::Source MainContentComponent::transferSource()
{
    auto& transfer = session.getTransfer();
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

void MainContentComponent::createSurface()
{
    auto& mixer = session.getMixer();
    auto& local = session.getLocal();
    ControlContext::setPreferences (mixer.localPrefs);
    ControlContext::setSelectedChannel (local.chan->selidx);
    ControlContext::setMetersRunningSource ([this] { return session.areMetersRunning(); });

    faderSection = std::make_unique<FaderSection> (mixer, local, FaderSection::Links {
        [this] { return session.getCom().isConnected(); },
        [this] (int slot) { session.getSub().subscribe (slot); },
        [this] (int slot) { session.getSub().unsubscribe (slot); } });
    faderSection->setSize (designWidth, designHeight);
    faderSection->setOpaque (true);
    viewport.setViewedComponent (faderSection.get(), false);
    createMainSection();
}

void MainContentComponent::createMainSection()
{
    auto& mixer = session.getMixer();
    pageFiles = std::make_unique<PageFiles> (mixer, session.getLocal(), session.getQueue(), session.getQuestions());

    auto callOut = [this] (std::unique_ptr<juce::Component> content, juce::Component& at) {
        juce::CallOutBox::launchAsynchronously (std::move (content), at.getScreenBounds(), nullptr);
    };

    MainSection::Links links;
    links.isConnected = [this] { return session.getCom().isConnected(); };
    links.subscribe = [this] (int slot) { session.getSub().subscribe (slot); };
    links.unsubscribe = [this] (int slot) { session.getSub().unsubscribe (slot); };
    links.isWindowOpen = [this] (int entry) { return windows.isOpen (entry); };
    links.showWindow = [this] (int entry, bool open) { open ? (void) windows.open (entry) : windows.close (entry); };
    links.closeAllWindows = [this] (bool forget) { windows.closeAllWindows (forget); };
    links.setStandardSizes = [this] { windows.setStandardSizes(); };
    links.selectTab = [this] (int tab) { faderSection->selectTab (tab); };
    links.visibleTab = [this] { return faderSection->currentTab(); };
    links.saveOrLoad = [this] (int mode, int tab) { pageFiles->saveOrLoad (mode, tab); };
    links.showUtilitySelector = [this, callOut] (juce::Component& at) {
        callOut (std::make_unique<UtilitySelect> (UtilitySelect::Links {
                     [this] (int entry) { windows.isOpen (entry) ? windows.close (entry) : (void) windows.open (entry); },
                     [this] { return session.getCom().isConnected(); },
                     &session.getQuestions() }),
                 at);
    };
    links.showScaleSelector = [this, &mixer, callOut] (juce::Component& at) {
        callOut (std::make_unique<GuiScaleSelect> (*mixer.localPrefs->guiscale, *this), at);
    };
    links.questions = &session.getQuestions();

    mainSection = std::make_unique<MainSection> (mixer, session.getLocal(), std::move (links));
    mainSection->setAlwaysOnTop (true);
    faderSection->addAndMakeVisible (*mainSection);
    resized();
}

void MainContentComponent::createPages()
{
    connectPage = std::make_unique<ConnectPage> (session.getConnection(), session.getLocal().version,
                                                 session.getMixer().prefs->name);

    setupModule = std::make_unique<SetupModule>();
    setupModule->addPage ("Connection", *connectPage);
    setupModule->onTabChanged = [this] { session.copyNetworkSettings(); };
    windows.registerContent (Clocalprefs::setupWindow, *setupModule);
}

//==============================================================================
void MainContentComponent::startUp()
{
    windows.setCommandManager (CommandManager::get());
    windows.restoreWindowsAtStart();
    session.startUp (CommandLine::current());
}

void MainContentComponent::closeWindowsKeepingState()
{
    windows.closeAllWindows (false);
}

void MainContentComponent::writeInitFile()
{
    session.getInitFile().writeInitFile();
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
    if (const auto* m = dynamic_cast<const MyMessage*> (&message))
        fanOut (m->message);
}

void MainContentComponent::fanOut (const ChangeMessage& m)
{
    // Each receiver checks kind, id and parameter itself. The order is fixed:
    // the fader section and the main section first, then the setup pages,
    // the snapshot control, the recorder, the analyser and the meters, then
    // the sections of open utility windows.
    faderSection->handleMessage (m);
    mainSection->handleMessage (m);
    connectPage->handleChange (m);

    const auto& local = session.getLocal();
    if (m.pointer == local.status || m.pointer == local.xname || m.pointer == local.ipaddr)
        owner.showConnection();
}

void MainContentComponent::changeListenerCallback (juce::ChangeBroadcaster*)
{
    repaint();
}

void MainContentComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));

    // The start-up benchmark waits for this line.
    if (! painted)
    {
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
    viewport.setBounds (getLocalBounds());

    // The main section stays at the right edge of what is in view, never
    // beyond the fader section's end.
    if (mainSection != nullptr)
    {
        const int w = mainSection->getWidth();
        const int x = juce::jmin (faderSection->getWidth() - w, viewport.getViewPositionX() + getWidth() - w);
        mainSection->setTopLeftPosition (x, 0);
    }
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
