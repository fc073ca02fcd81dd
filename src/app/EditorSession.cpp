#include "EditorSession.h"

#include "AppFiles.h"
#include "CommandLine.h"
#include "model/ChangeMessage.h"
#include "model/EffectSlot.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "net/SyncLists.h"
#include "net/UdpConnection.h"
#include "model/MixerPreferences.h"
#include "model/MixerStatus.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"

#include <cstdio>
#include <cstring>

namespace orva
{

namespace
{
    // A loaded laptop can take many seconds to start the simulator: the demo
    // keeps asking for a minute before it gives up.
    constexpr int demoProbeMs = 300;
    constexpr int demoAttempts = 200;
    // Long enough for a whole scene to have gone out to the mixer.
    constexpr int effectsRereadMs = 500;
    const char* const directionTitle = "Synchronize (recommended)";

    /** Whether a record announces a value of the mixer tree (which the init
        file keeps) rather than of the editor's own. */
    bool isMixerParameter (const ChangeMessage& m)
    {
        const auto* param = m.parameter();
        return param != nullptr && param->path[0] == '/';
    }

    /** Copies every value of one node into a node of the same shape. */
    void copyValues (const TreeNode& from, TreeNode& to)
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

            auto& source = static_cast<const Parameter&> (*a);
            auto& target = static_cast<Parameter&> (*b);
            if (source.isTextKind())
                target.setText (source.textValue(), (int) std::strlen (source.textValue()));
            else
                target.setIndex (source.getIndex());
        }
    }
}

EditorSession::EditorSession (juce::MessageListener& recordReceiver, QuestionBox& userQuestions, const CommandLine& startOptions)
    : options (startOptions),
      dataDirectory (AppFiles::directory (options)),
      mixer (buildMixerTree()),
      local (buildLocalTree (mixer.get())),
      network (NetworkState::of (*mixer, *local)),
      offline (*mixer),
      edits (journal, *mixer),
      forwarder (recordReceiver),
      queue (forwarder),
      treesPostIntoQueue ([this] {
          mixer->setChangeSink (nullptr);
          local->setChangeSink (nullptr);
      }),
      meterFeed (meters, queue),
      questions (userQuestions),
      com (*mixer, queue, meters),
      queueSendsThroughCom ([this] { queue.setLink (nullptr); }),
      sub (com, queue, network, questions),
      streamHolds (sub, [this] { return com.isConnected(); }),
      transfer (com, &sub, network),
      firmware (network),
      initFile (*mixer, dataDirectory),
      initFileAutosave (initFile, [this] { return ! com.isConnected(); },
                        [this] (const juce::Result& written) { reportInitFileWrite (written); }),
      connection (com, sub, transfer, meterFeed, firmware, network, questions),
      comReportsToConnection ([this] { com.setListener (nullptr); }),
      usbListing (com, *mixer->stat, [this] { return network.requestWindow(); },
                  [this] { return com.isConnected() && ! transfer.isThreadRunning(); }),
      effectsReread ([this] {
          if (! com.isConnected())
              return;
          for (auto* unit : mixer->fxUnits)
              com.requestValue (unit->par->path);
      })
{
    // Before the trees post anything: building them announced nothing either.
    copyNetworkSettings();
    mixer->setChangeSink (&queue);
    local->setChangeSink (&queue);

    queue.setOfflineReaction ([this] (const ChangeMessage& m) {
        offline.react (m);
        if (isMixerParameter (m))
            initFileAutosave.edited();
    });
    queue.setLink (&com);
    meterFeed.setReceiver (&forwarder);

    handOver.setDispatcher (&com);
    com.setHandOver (&handOver);
    com.setListener (&connection);
    com.setQuestions (&questions);

    // The heartbeat thread notices a lost mixer, but what the disconnect
    // redraws belongs to the message thread.
    juce::WeakReference<EditorSession> self (this);
    sub.setActions ({ [self] { juce::MessageManager::callAsync ([self] {
                                   if (self != nullptr)
                                       self->connection.disconnect();
                               }); },
                      [this] { return transfer.stop (1000); } });
    connection.setOfflineReset ([this] {
        edits.unrecorded ([this] { initFile.resetToDefaults(); });
        edits.clear();
    });

    sub.startThread();
    queue.startThread();

    initFile.loadAtStart();
    mixer->modelClass.store (mixer->localPrefs->xmodel->getIndex());
}

void EditorSession::forgetEditsAfterTransfer (const ChangeMessage& record)
{
    if (record.isParameterChange() && record.parameter() == network.sync
        && network.get (network.sync) == 1 && network.get (network.syncDir) == NetworkState::mixerToEditor)
        edits.clear();
}

EditorSession::~EditorSession()
{
    stopThreads();
}

void EditorSession::stopThreads()
{
    sub.stopThread (subStopMs);
    queue.stopThread (queueStopMs);
    transfer.stop (queueStopMs);
    firmware.stopThread (queueStopMs);
}

void EditorSession::followUpdateRate (const ChangeMessage& m)
{
    if (m.type() == ChangeType::localChange && m.parameter() == mixer->localPrefs->updrate && com.isConnected())
        sub.resubscribeAll();
}

void EditorSession::followModelClass (const ChangeMessage& m)
{
    if (m.type() != ChangeType::localChange)
        return;

    auto* p = m.parameter();
    auto* preference = mixer->localPrefs->xmodel;
    const bool connected = com.isConnected();

    if (p == local->status)
    {
        if (connected && local->status->getIndex() == NetworkState::connected
            && preference->getIndex() != mixer->modelClass.load())
            preference->setIndex (mixer->modelClass.load());
    }
    else if (p == preference && ! connected)
    {
        mixer->modelClass.store (preference->getIndex());
    }
}

void EditorSession::copyNetworkSettings()
{
    copyValues (*mixer->prefs, *local->prefsCopy);
    local->network->formatAddresses();
}

void EditorSession::rereadNetworkSettings()
{
    if (com.isConnected() && ! transfer.isThreadRunning())
        for (const auto& path : SyncLists::network())
            com.requestValue (path.c_str());
    copyNetworkSettings();
}

void EditorSession::applyNetworkSettings()
{
    copyValues (*local->prefsCopy, *mixer->prefs);
}

//==============================================================================
void EditorSession::startUp()
{
    warnIfSettingsCannotBeSaved();
    warnIfSettingsWereUnreadable();

    if (options.demo)
        startDemo();
    else if (options.mixerAddress.isNotEmpty())
        connection.manualAddress (options.mixerAddress);

    connection.scan();
}

void EditorSession::warnIfSettingsCannotBeSaved()
{
    // Every write fails quietly there; without a word the user would find a
    // session's settings and shortcuts gone at the next start.
    if (! AppFiles::isWritable (dataDirectory))
    {
        saveFailureTold = true;
        questions.warn (QuestionBox::Icon::warning, "Settings cannot be saved",
                        (dataDirectory.getFullPathName() + " is not a folder this program can write to: "
                         "settings and shortcuts changed now will be lost at exit.").toStdString());
    }
}

void EditorSession::writeInitFile()
{
    // At exit no box can be seen any more: the failure is printed only.
    const auto written = initFile.write();
    if (written.failed() && ! saveFailureTold)
        std::fprintf (stderr, "ORVA-Edit: %s\n", saveFailureText (written).toRawUTF8());
}

void EditorSession::reportInitFileWrite (const juce::Result& written)
{
    // Once: the autosave tries again after every edit, and a box per edit
    // would stop all work.
    if (written.wasOk() || saveFailureTold)
        return;

    saveFailureTold = true;
    const auto text = saveFailureText (written);
    std::fprintf (stderr, "ORVA-Edit: %s\n", text.toRawUTF8());
    questions.warn (QuestionBox::Icon::warning, "Settings cannot be saved", text.toStdString());
}

juce::String EditorSession::saveFailureText (const juce::Result& written) const
{
    return dataDirectory.getFullPathName() + ": the settings could not be saved there (" + written.getErrorMessage()
           + "). Settings prepared offline will be lost at exit unless the folder takes them again; the editor "
             "keeps trying.";
}

void EditorSession::warnIfSettingsWereUnreadable()
{
    // Started with the defaults instead: a "PC -> Mixer" would now send
    // them, so the user has to know before connecting.
    const auto kept = initFile.unreadableFileKeptAs();
    if (kept == juce::File())
        return;

    questions.warn (QuestionBox::Icon::warning, "Settings could not be read",
                    (initFile.getFile().getFullPathName() + " could not be read (" + juce::String (initFile.readProblem())
                     + "): the editor starts with the default settings. The file is kept as " + kept.getFileName()
                     + ".").toStdString());
}

//==============================================================================
void EditorSession::startDemo()
{
    demo = std::make_unique<DemoMixer>();
    juce::String error;
    if (! demo->start (error))
    {
        questions.warn (QuestionBox::Icon::warning, "Demo mixer not started!", error.toStdString());
        return;
    }

    // The demo asks nothing: no offer to reconnect to an earlier mixer.
    mixer->localPrefs->ipaddr->setText ("", 0);
    connection.manualAddress (DemoMixer::address);
    demoConnecting = true;
    probeDemo (1);
}

void EditorSession::rereadEffectsAfterLoad()
{
    effectsReread.after (effectsRereadMs);
}

void EditorSession::probeDemo (int attempt)
{
    juce::WeakReference<EditorSession> self (this);
    juce::Timer::callAfterDelay (demoProbeMs, [self, attempt] {
        if (self == nullptr || ! self->demoConnecting || attempt > demoAttempts)
            return;
        if (! self->demo->isRunning())
        {
            // The simulator refuses a port another program holds; probing
            // on would find that program (another editor's demo, say) and
            // take it for this editor's own demo mixer.
            self->demoConnecting = false;
            self->questions.warn (QuestionBox::Icon::warning, "Demo mixer not started!",
                                  "The demo mixer ended as it started: another program, perhaps another demo, holds UDP port "
                                      + std::to_string (UdpConnection::mixerPort) + " on " + DemoMixer::address + ".");
            return;
        }
        self->com.sendProbe (DemoMixer::address);
        self->connectToDemo();
        if (self->demoConnecting)
            self->probeDemo (attempt + 1);
    });
}

void EditorSession::connectToDemo()
{
    const int row = connection.devices().find (DemoMixer::address);
    if (row < 0 || network.statusValue() != NetworkState::disconnected)
        return;

    demoConnecting = false;
    connection.selectRow (row);
    questions.answerNext (directionTitle, NetworkState::mixerToEditor);
    connection.connectPressed();

    // Whatever shows the connection draws it afresh.
    if (connection.onChanged)
        connection.onChanged();
}

} // namespace orva
