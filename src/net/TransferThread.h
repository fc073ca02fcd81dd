#pragma once

#include "NetworkState.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>

namespace orva
{

class Cnode;
class OscCom;
class OscSub;

/** Brings the editor and the mixer into step after a connection: reads the
    mixer's preferences and snapshot names, reads or writes every mixing
    parameter one request at a time, lists the recorder's USB directory,
    sets the mixer's clock and starts the meter streams every connection uses.

    It is a plain thread with progress and cancel state so that a progress
    window ("Transferring parameters...") can show it: poll getProgress() and
    call cancel() from the window's button. Everything runs without a display.
*/
class TransferThread : public juce::Thread
{
public:
    static constexpr int resendAfterMs = 500;
    static constexpr const char* title = "Transferring parameters...";

    struct Options
    {
        /** Set the mixer's clock and subscribe meters 1 and 6 at the end, as
            a connection needs; a one-shot reader (the command-line tool)
            leaves the mixer's clock and streams alone. */
        bool finishConnection = true;
    };

    TransferThread (OscCom& com, OscSub* sub, const NetworkState& state);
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
    /** Whether the last run reached its end without being cancelled. */
    bool completed() const noexcept { return finished.load(); }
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
    /** For an effect slot, the message of its parameters as they are now. */
    static void takeEffectParameters (const Cnode& node, std::map<std::string, std::string>& taken);
    bool readUsbListing();
    void setClock();
    bool request (const char* path);
    bool waitForReply();
    void countPath();
    int modelClass() const noexcept;

    OscCom& com;
    OscSub* sub;
    NetworkState state;
    Options options;

    std::atomic<double> progress { 0 };
    std::atomic<int> counter { 0 };
    std::atomic<bool> finished { false };
    juce::CriticalSection clockLock;
    juce::String lastClock;
};

} // namespace orva
