#pragma once

#include "AnsweringQuestions.h"
#include "CommandLine.h"
#include "DatagramHandOver.h"
#include "DemoMixer.h"
#include "InitFileAutosave.h"
#include "UsbListing.h"
#include "Unhook.h"
#include "model/ChangeQueue.h"
#include "model/EditRecorder.h"
#include "model/MessageForwarder.h"
#include "model/OfflineEmulation.h"
#include "net/ConnectionManager.h"
#include "net/FirmwareUpdater.h"
#include "net/MeterFeed.h"
#include "model/MeterStore.h"
#include "net/NetworkState.h"
#include "net/MixerConnection.h"
#include "net/MeterStreamHolds.h"
#include "net/SubscriptionKeeper.h"
#include "net/TransferThread.h"
#include "scenes/InitFile.h"

#include <functional>
#include <memory>

namespace orva
{

class EditorState;
class MixerRoot;

/** Everything of one run of the editor that is not drawn: the parameter
    trees, the change queue and the offline emulation, the meter store, the
    communication with the mixer and its threads, the connection logic and
    the init file.

    The members are declared in the order in which they depend on each other,
    so they are built in that order and taken down in the reverse one. The
    links between members are undone by Unhook members placed after both
    ends, so each link goes before what it points to. No member draws:
    change records go to the receiver given at construction on the message
    thread, and questions to the question box given there.
*/
class EditorSession
{
public:
    static constexpr int subStopMs = 500;
    static constexpr int queueStopMs = 2000;

    /** Builds the trees, the communication objects and the queue, starts the
        heartbeat and queue threads and reads the init file from the data
        directory the options name (writing one with the defaults when there
        is none). Records reach recordReceiver as ChangeRecordMessage posts. */
    EditorSession (juce::MessageListener& recordReceiver, QuestionBox& userQuestions, const CommandLine& options);
    /** Stops the threads; the members then go in reverse order. */
    ~EditorSession();

    /** Stops the worker threads (again harmless): the owner calls this before
        the pages that the records go to are deleted. */
    void stopThreads();

    /** The deferred part of start-up: a warning when the settings cannot be
        saved or could not be read, the command line's demo or mixer
        address, and the search for mixers. */
    void startUp();

    /** The mixer's network settings into the editor's own copy, with the
        addresses as dotted text (at start and whenever the setup pages show
        them afresh). */
    void copyNetworkSettings();
    /** Asks the connected mixer for its network settings again and copies
        what the editor holds of them meanwhile: a report of a change that
        never arrived must not leave the Setup pages checking against
        values the mixer no longer has. */
    void rereadNetworkSettings();
    /** The reverse, for "APPLY": the editor's copy of the network settings
        into the mixer's, which sends every value that differs. */
    void applyNetworkSettings();

    /** After a scene was loaded: asks the mixer, once the scene's values
        have had time to go out, for the parameters of the four effect slots.
        The types the scene sets make the mixer reset those slots and report
        the reset, which can arrive after the scene's own values. */
    void rereadEffectsAfterLoad();

    /** Keeps the model class edited and the offline model preference in
        step, given each record before the pages: offline the preference
        chooses the class; a connected mixer of another class than the one
        edited offline is edited as its own class from then on. */
    void followModelClass (const ChangeMessage& record);

    /** Forgets the user's edits once a transfer from the mixer has finished:
        the editor then shows another show. Given each record before the pages. */
    void forgetEditsAfterTransfer (const ChangeMessage& record);

    /** A new update rate (either flag) subscribes every meter stream the
        mixer sends again, at the rate now chosen for it. */
    void followUpdateRate (const ChangeMessage& record);

    /** Whether meter values arrive (a mixer is connected). */
    bool areMetersRunning() const noexcept { return com.isConnected(); }

    //==============================================================================
    MixerRoot& getMixer() noexcept { return *mixer; }
    EditorState& getLocal() noexcept { return *local; }
    const NetworkState& getNetwork() const noexcept { return network; }
    ChangeQueue& getQueue() noexcept { return queue; }
    MeterStore& getMeters() noexcept { return meters; }
    AnsweringQuestions& getQuestions() noexcept { return questions; }
    MixerConnection& getCom() noexcept { return com; }
    SubscriptionKeeper& getSub() noexcept { return sub; }
    /** The meter streams that several views share. */
    MeterStreamHolds& getStreamHolds() noexcept { return streamHolds; }
    /** Reads the stick's listing from the mixer. */
    UsbListing& getUsbListing() noexcept { return usbListing; }
    TransferThread& getTransfer() noexcept { return transfer; }
    FirmwareUpdater& getFirmware() noexcept { return firmware; }
    InitFile& getInitFile() noexcept { return initFile; }
    /** Writes the init file at exit; a failure not told before is printed.
        (The autosave's first failure in a run is put to the user, with the
        folder and the reason.) */
    void writeInitFile();
    /** Where the init and keys files are kept. */
    const juce::File& getDataDirectory() const noexcept { return dataDirectory; }
    ConnectionManager& getConnection() noexcept { return connection; }
    /** The user's edits, for undo and redo. */
    EditRecorder& getEdits() noexcept { return edits; }

private:
    /** Runs an action once, a while after it was asked for; stops with its owner. */
    class Later : private juce::Timer
    {
    public:
        explicit Later (std::function<void()> a) : action (std::move (a)) {}
        ~Later() override { stopTimer(); }
        void after (int ms) { startTimer (ms); }

    private:
        void timerCallback() override
        {
            stopTimer();
            action();
        }
        std::function<void()> action;
    };

    void startDemo();
    void probeDemo (int attempt);
    void connectToDemo();
    void warnIfSettingsCannotBeSaved();
    void warnIfSettingsWereUnreadable();
    void reportInitFileWrite (const juce::Result& written);
    juce::String saveFailureText (const juce::Result& written) const;

    const CommandLine options;
    const juce::File dataDirectory;
    bool saveFailureTold = false;

    std::unique_ptr<MixerRoot> mixer;
    std::unique_ptr<EditorState> local;
    const NetworkState network;
    OfflineEmulation offline;
    EditJournal journal;
    EditRecorder edits;

    MessageForwarder forwarder;
    ChangeQueue queue;
    Unhook treesPostIntoQueue;

    MeterStore meters;
    MeterFeed meterFeed;
    AnsweringQuestions questions;

    // The receive thread hands each datagram over until the communication
    // object has stopped it, so the hand-over is declared before it.
    DatagramHandOver handOver;
    MixerConnection com;
    Unhook queueSendsThroughCom;

    SubscriptionKeeper sub;
    MeterStreamHolds streamHolds;
    TransferThread transfer;
    FirmwareUpdater firmware;
    InitFile initFile;
    InitFileAutosave initFileAutosave;
    ConnectionManager connection;
    Unhook comReportsToConnection;
    UsbListing usbListing;

    Later effectsReread;

    std::unique_ptr<DemoMixer> demo;
    bool demoConnecting = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (EditorSession)
    JUCE_DECLARE_NON_COPYABLE (EditorSession)
};

} // namespace orva
