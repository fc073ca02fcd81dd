#include "MainContentComponent.h"

#include "AnsweringQuestions.h"
#include "AppContext.h"
#include "AppFiles.h"
#include "CommandLine.h"
#include "CommandManager.h"
#include "CommandTable.h"
#include "ConnectPage.h"
#include "DatagramHandOver.h"
#include "DefaultLookAndFeel.h"
#include "DemoMixer.h"
#include "EditorCommands.h"
#include "GuiQuestionBox.h"
#include "MainWindow.h"
#include "ProgressWindow.h"
#include "SetupModule.h"
#include "WindowSet.h"
#include "controls/ControlContext.h"
#include "model/Clocal.h"
#include "model/Clocalprefs.h"
#include "model/CmessageQueue.h"
#include "model/Cparam.h"
#include "model/Cprefs.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"
#include "model/MyMessage.h"
#include "model/OfflineEmulation.h"
#include "net/ConnectionManager.h"
#include "net/FirmwareUpdater.h"
#include "net/MeterFeed.h"
#include "net/OscCom.h"
#include "net/OscSub.h"
#include "net/TransferThread.h"
#include "scenes/InitFile.h"
#include "surface/FaderSection.h"

#include <cstdio>
#include <cstring>

namespace orva
{

namespace
{
    constexpr int subStopMs = 500;
    constexpr int queueStopMs = 2000;
    constexpr int demoProbeMs = 300;
    constexpr int demoAttempts = 60;
    const char* const directionTitle = "Synchronize (recommended)";

    /** Copies every value of one node into a node of the same shape. */
    void copyValues (const Cnode& from, Cnode& to)
    {
        auto* a = from.firstChildOrNull();
        auto* b = to.firstChildOrNull();

        for (; a != nullptr && b != nullptr; a = from.childAfter (a), b = to.childAfter (b))
        {
            if (! a->isParameter() || ! b->isParameter())
            {
                copyValues (*a, *b);
                continue;
            }

            auto& source = static_cast<const Cparam&> (*a);
            auto& target = static_cast<Cparam&> (*b);
            if (source.isTextKind())
                target.setText (source.textValue(), (int) std::strlen (source.textValue()));
            else
                target.setIndex (source.getIndex());
        }
    }
}

MainContentComponent::MainContentComponent (MainWindow& o)
    : owner (o)
{
    setOpaque (true);

    auto* lookAndFeel = lookAndFeels.add (new DefaultLookAndFeel());
    juce::LookAndFeel::setDefaultLookAndFeel (lookAndFeel);

    buildTrees();
    copyNetworkSettings();

    addAndMakeVisible (viewport);
    viewport.setScrollBarsShown (true, false);
    viewport.setScrollBarThickness (6);
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, juce::Colour (0xff00b5f6));
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::backgroundColourId, juce::Colour (0xff111111));
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::trackColourId, juce::Colour (0xff111111));

    createConnection();
    createSurface();

    sub->startThread();
    queue->startThread();

    setSize (designWidth, designHeight);

    initFile = std::make_unique<InitFile> (*mixer, AppFiles::directory());
    initFile->loadAtStart();
    mixer->modelClass.store (mixer->localPrefs->xmodel->getIndex());

    createPages();

    mixer->localPrefs->activedca->announce();
    faderSection->buttonClicked (nullptr);
}

MainContentComponent::~MainContentComponent()
{
    auto& context = AppContext::get();
    context = AppContext();
    ControlContext::setPreferences (nullptr);
    ControlContext::setSelectedChannel (nullptr);
    ControlContext::setMetersRunningSource (nullptr);

    demo.reset();
    transferProgress.reset();
    firmwareProgress.reset();
    if (windows != nullptr)
        windows->closeAllWindows (false);

    if (sub != nullptr)
        sub->stopThread (subStopMs);
    if (queue != nullptr)
        queue->stopThread (queueStopMs);
    if (transfer != nullptr)
        transfer->stop (queueStopMs);
    if (firmware != nullptr)
        firmware->stopThread (queueStopMs);

    commands.reset();
    viewport.setViewedComponent (nullptr, false);
    faderSection.reset();
    setupModule.reset();
    connectPage.reset();
    windows.reset();

    if (com != nullptr)
        com->setListener (nullptr);
    connection.reset();
    transfer.reset();
    firmware.reset();
    sub.reset();
    // The receive thread hands each datagram over until the communication
    // object has stopped it, so the hand-over must outlive it.
    com.reset();
    handOver.reset();
    meterFeed.reset();

    if (mixer != nullptr)
        mixer->setChangeSink (nullptr);
    if (local != nullptr)
        local->setChangeSink (nullptr);
    queue.reset();
    offline.reset();
    initFile.reset();

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

//==============================================================================
void MainContentComponent::buildTrees()
{
    mixer = buildMixerTree();
    local = buildLocalTree (mixer.get());

    network.status = local->status;
    network.connect = local->connect;
    network.sync = local->sync;
    network.syncDir = local->syncDir;
    network.xname = local->xname;
    network.xmodel = local->xmodel;
    network.version = local->version;
    network.ipaddr = local->ipaddr;
    network.nodedata = local->setup->nodedata;
    network.selidx = local->chan->selidx;
    network.mixer = mixer.get();
}

void MainContentComponent::copyNetworkSettings()
{
    copyValues (*mixer->prefs, *local->prefsCopy);
    local->network->formatAddresses();
}

void MainContentComponent::createConnection()
{
    queue = std::make_unique<CmessageQueue> (forwarder);
    queue->addChangeListener (this);
    offline = std::make_unique<OfflineEmulation> (*mixer);
    queue->setOfflineReaction ([this] (const ChangeMessage& m) { offline->react (m); });

    meterFeed = std::make_unique<MeterFeed> (meterStore, *queue);
    meterFeed->setReceiver (&forwarder);

    userQuestions = std::make_unique<GuiQuestionBox>();
    questions = std::make_unique<AnsweringQuestions> (*userQuestions);

    com = std::make_unique<OscCom> (*mixer, *queue, meterStore);
    handOver = std::make_unique<DatagramHandOver> (*com);
    com->setHandOver (handOver.get());
    queue->setLink (com.get());

    sub = std::make_unique<OscSub> (*com, *queue, network, *questions);
    transfer = std::make_unique<TransferThread> (*com, sub.get(), network);
    firmware = std::make_unique<FirmwareUpdater> (network);
    connection = std::make_unique<ConnectionManager> (*com, *sub, *transfer, *meterFeed, *firmware, network, *questions);
    com->setListener (connection.get());

    // The heartbeat thread notices a lost mixer, but the connection page the
    // disconnect redraws belongs to the message thread.
    juce::Component::SafePointer<MainContentComponent> self (this);
    sub->setActions ({ [self] { juce::MessageManager::callAsync ([self] {
                                    if (self != nullptr)
                                        self->connection->disconnect();
                                }); },
                       [this] { return transfer->stop (1000); } });
    connection->setOfflineReset ([this] { initFile->resetToDefaults(); });

    mixer->setChangeSink (queue.get());
    local->setChangeSink (queue.get());

    auto& context = AppContext::get();
    context.mixer = mixer.get();
    context.local = local.get();
    context.queue = queue.get();
    context.com = com.get();
    context.sub = sub.get();
    context.connection = connection.get();
    context.questions = questions.get();
}

void MainContentComponent::createPages()
{
    windows = std::make_unique<WindowSet> (*mixer->localPrefs, nullptr);
    connectPage = std::make_unique<ConnectPage> (*connection, local->version, mixer->prefs->name);

    setupModule = std::make_unique<SetupModule>();
    setupModule->addPage ("Connection", *connectPage);
    setupModule->onTabChanged = [this] { copyNetworkSettings(); };
    windows->registerContent (Clocalprefs::setupWindow, *setupModule);

    commands = std::make_unique<EditorCommands> (*mixer, *local, *windows);

    transferProgress = std::make_unique<ProgressWindow> (TransferThread::title, ProgressWindow::Source {
        [this] { return transfer->isThreadRunning(); },
        [this] { return transfer->getProgress(); },
        nullptr,
        [this] { transfer->cancel(); } });

    firmwareProgress = std::make_unique<ProgressWindow> (FirmwareUpdater::title, ProgressWindow::Source {
        [this] { return firmware->isThreadRunning(); },
        [this] { return firmware->getProgress(); },
        [this] { return firmware->getStatusText(); },
        [this] { firmware->cancel(); } });

    auto& context = AppContext::get();
    context.connectPage = connectPage.get();
    context.windows = windows.get();
}

void MainContentComponent::createSurface()
{
    ControlContext::setPreferences (mixer->localPrefs);
    ControlContext::setSelectedChannel (local->chan->selidx);
    ControlContext::setMetersRunningSource ([this] { return com != nullptr && com->isConnected(); });

    faderSection = std::make_unique<FaderSection> (*mixer, *local, FaderSection::Links {
        [this] { return com->isConnected(); },
        [this] (int slot) { sub->subscribe (slot); },
        [this] (int slot) { sub->unsubscribe (slot); } });
    faderSection->setSize (designWidth, designHeight);
    faderSection->setOpaque (true);
    viewport.setViewedComponent (faderSection.get(), false);
}

//==============================================================================
void MainContentComponent::startUp()
{
    windows->setCommandManager (CommandManager::get());
    windows->restoreWindowsAtStart();
    warnIfSettingsCannotBeSaved();

    const auto& options = CommandLine::current();
    if (options.demo)
        startDemo();
    else if (options.mixerAddress.isNotEmpty())
        connection->manualAddress (options.mixerAddress);

    connection->scan();
}

void MainContentComponent::warnIfSettingsCannotBeSaved()
{
    // Every write fails quietly there; without a word the user would find a
    // session's settings and shortcuts gone at the next start.
    if (! AppFiles::isWritable())
        questions->warn (QuestionBox::Icon::warning, "Settings cannot be saved",
                         (AppFiles::directory().getFullPathName() + " is not a folder this program can write to: "
                          "settings and shortcuts changed now will be lost at exit.").toStdString());
}

void MainContentComponent::closeWindowsKeepingState()
{
    windows->closeAllWindows (false);
}

void MainContentComponent::writeInitFile()
{
    initFile->writeInitFile();
}

juce::String MainContentComponent::windowTitle() const
{
    juce::String title (MainWindow::titlePrefix);
    if (com != nullptr && com->isConnected())
        return title + "[" + juce::String::fromUTF8 (local->xname->textValue()) + ", IP: "
               + juce::String::fromUTF8 (local->ipaddr->textValue()) + "]";
    return title + "[Device: (Not Connected)]";
}

//==============================================================================
void MainContentComponent::startDemo()
{
    demo = std::make_unique<DemoMixer>();
    juce::String error;
    if (! demo->start (error))
    {
        questions->warn (QuestionBox::Icon::warning, "Demo mixer not started!", error.toStdString());
        return;
    }

    // The demo asks nothing: no offer to reconnect to an earlier mixer.
    mixer->localPrefs->ipaddr->setText ("", 0);
    connection->manualAddress (DemoMixer::address);
    demoConnecting = true;

    juce::Component::SafePointer<MainContentComponent> self (this);
    auto attempts = std::make_shared<int> (0);
    auto probe = std::make_shared<std::function<void()>>();
    *probe = [self, attempts, probe] {
        if (self == nullptr || ! self->demoConnecting || ++*attempts > demoAttempts)
            return;
        self->com->sendProbe (DemoMixer::address);
        self->connectToDemo();
        if (self->demoConnecting)
            juce::Timer::callAfterDelay (demoProbeMs, [probe] { (*probe)(); });
        else
            *probe = nullptr;
    };
    juce::Timer::callAfterDelay (demoProbeMs, [probe] { (*probe)(); });
}

void MainContentComponent::connectToDemo()
{
    if (! demoConnecting)
        return;

    const int row = connection->devices().find (DemoMixer::address);
    if (row < 0 || network.statusValue() != NetworkState::disconnected)
        return;

    demoConnecting = false;
    connection->selectRow (row);
    questions->answerNext (directionTitle, NetworkState::mixerToEditor);
    connection->connectPressed();
    connectPage->refresh();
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
    connectPage->handleChange (m);

    if (m.pointer == local->status || m.pointer == local->xname || m.pointer == local->ipaddr)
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
    return commands != nullptr && commands->perform (info.commandID);
}

} // namespace orva
