#pragma once

#include "NetworkState.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orva
{

class TreeNode;
class MixerConnection;
class SubscriptionKeeper;

/** Brings the editor and the mixer into step after a connection: reads the
    mixer's preferences and snapshot names, reads or writes every mixing
    parameter, lists the recorder's USB directory, sets the mixer's clock and
    starts the meter streams every connection uses.

    Each list keeps a window of requests in flight, each resent at once and
    then every 500 ms until its answer comes, so the transfer takes about
    (requests / window) round trips; the window is 1 when the preferences ask
    for one request at a time. Writes go out at least 5 ms apart.

    It is a plain thread with progress and cancel state so that a progress
    window ("Transferring parameters...") can show it: poll getProgress() and
    call cancel() from the window's button. Everything runs without a display.
*/
class TransferThread : public juce::Thread
{
public:
    static constexpr int resendAfterMs = 500;
    /** The least time between two node writes: the mixer applies one
        before the next arrives. */
    static constexpr int writePaceMs = 5;
    static constexpr const char* title = "Transferring parameters...";

    struct Options
    {
        /** Set the mixer's clock and subscribe meters 1 and 6 at the end, as
            a connection needs; a one-shot reader (the command-line tool)
            leaves the mixer's clock and streams alone. */
        bool finishConnection = true;
        /** Requests in flight; 0 takes the preferences' window. */
        int window = 0;
        /** Only these nodes are read or written, without the preferences
            and the recorder's listing (a scene load from the command line);
            empty for the whole mixing list. */
        std::vector<std::string> paths {};
        /** The least time between two sends of node writes. */
        int paceMs = writePaceMs;
        /** A list gives up once nothing was answered for this long; 0 waits
            for ever, the progress window's "Cancel" being the way out. */
        int giveUpAfterMs = 0;
    };

    /** What the last run's node list came to: a write is confirmed once the
        mixer answered it, a read once its answer came. */
    struct Tally
    {
        int total = 0, confirmed = 0;
        /** The first node of the list, in its order, that is not confirmed. */
        std::string firstUnconfirmed;

        bool complete() const noexcept { return confirmed == total; }
        /** "412 of 693 nodes confirmed by the mixer, 281 not: the first /ch/16/grp" */
        std::string describe() const;
    };

    TransferThread (MixerConnection& com, SubscriptionKeeper* sub, const NetworkState& state);
    ~TransferThread() override;

    void setOptions (Options newOptions) { options = newOptions; }

    /** Starts the transfer with the current direction; false while one runs. */
    bool launch();
    /** The progress window's "Cancel": the transfer stops at its next wait. */
    void cancel();
    /** Asks the thread to stop and waits; true when it was running. */
    bool stop (int timeoutMs);

    double getProgress() const noexcept { return progress.load(); }
    /** Requests of the mixing list made so far (0..693). */
    int getMixingCount() const noexcept { return counter.load(); }
    /** Whether the last run reached its end without being cancelled or
        giving up. */
    bool completed() const noexcept { return finished.load(); }
    /** The node list of the last run (only valid once it has ended). */
    Tally getTally() const;
    /** The clock text last sent, "YYYYMMDDhhmmss". */
    juce::String getClockText() const;

    /** The clock text for a time. */
    static juce::String clockText (const juce::Time& time);

    /** Called on the launching thread as the transfer starts: the progress
        window opens here. */
    std::function<void()> onStarted;
    /** Called on the transfer thread as it ends (the progress window closes). */
    std::function<void()> onFinished;

private:
    void run() override;
    bool readPreferences();
    bool readMixing();
    bool writeMixing();
    /** The paths of the node list: the given ones or the mixing list. */
    const std::vector<std::string>& nodeList() const noexcept;
    /** Whether the i-th path of the node list must wait for the requests
        in flight (see the source). */
    bool waitsForSlotType (int i) const;
    /** Counts what the node list came to while its unanswered requests are
        still outstanding. */
    void takeTally (const std::vector<char>& sent);
    /** For an effect slot, the message of its parameters as they are now. */
    static void takeEffectParameters (const TreeNode& node, std::map<std::string, std::string>& taken);
    bool readUsbListing();
    void setClock();
    /** What one step of a list did. */
    enum class Step { sent, skipped, end, blocked };
    /** Runs one list: issue(i) makes its i-th request. Returns when the list
        ended and every request was answered; false on "Cancel". */
    bool transferList (const std::function<Step (int)>& issue, int paceMs = 0);
    Step readAt (const std::vector<std::string>& list, int count, int i);
    bool waitUntilApplied();
    void countPath();
    int modelClass() const noexcept;

    MixerConnection& com;
    SubscriptionKeeper* sub;
    NetworkState state;
    Options options;
    int window = 1;

    std::atomic<double> progress { 0 };
    std::atomic<int> counter { 0 };
    std::atomic<bool> finished { false };
    bool gaveUp = false;
    mutable juce::CriticalSection tallyLock;
    Tally tally;
    juce::CriticalSection clockLock;
    juce::String lastClock;
};

} // namespace orva
