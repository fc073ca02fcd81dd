#pragma once

#include "FirmwareExchange.h"
#include "NetworkState.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>

namespace orva
{

/** Loads a firmware file into a mixer over the update port.

    The protocol's steps are FirmwareExchange's; this thread carries them
    over a socket of its own, waits for the answers and keeps the time. A
    plain thread with progress, status text and cancel state, so that a
    progress window ("Firmware Update") can show it and its button can
    cancel it.
*/
class FirmwareUpdater : public juce::Thread
{
public:
    static constexpr int updatePort = 10018;
    static constexpr int pieceSize = FirmwareExchange::pieceSize;
    static constexpr int datagramSize = FirmwareExchange::datagramSize;
    static constexpr juce::int64 minimumSize = FirmwareExchange::minimumSize;
    static constexpr const char* title = "Firmware Update";
    static constexpr int noReply = -1;

    enum class Outcome { idle, running, succeeded, failed };

    explicit FirmwareUpdater (const NetworkState& state);
    ~FirmwareUpdater() override;

    /** Starts sending file to ip; false while an update runs. */
    bool launch (const juce::String& ip, const juce::File& file, int port = updatePort);
    /** The progress window's "Cancel". */
    void cancel() { signalThreadShouldExit(); notify(); }

    double getProgress() const noexcept { return progress.load(); }
    juce::String getStatusText() const;
    Outcome getOutcome() const noexcept { return outcome.load(); }
    /** Pieces sent and acknowledged so far. */
    int getPiecesSent() const noexcept { return pieces.load(); }

    /** How long a failure stays on show unless cancelled (tests shorten it). */
    void setFailureHoldMs (int ms) noexcept { failureHoldMs = ms; }

    /** Called on the launching thread as the update starts: the progress window opens here. */
    std::function<void()> onStarted;
    /** Called on the update thread when it ends. */
    std::function<void()> onFinished;

private:
    void run() override;
    bool update (juce::DatagramSocket& socket, juce::FileInputStream& in, juce::int64 size);
    bool send (juce::DatagramSocket& socket, const void* data, int size);
    /** Reads the mixer's reply into reply (up to 4 bytes); its length, or
        noReply when none came within the polls. */
    int waitForReply (juce::DatagramSocket& socket, int polls, char (&reply)[4]);
    void fail();
    void setStatus (const juce::String& text);

    NetworkState state;
    juce::String target;
    juce::File file;
    int port = updatePort;
    int failureHoldMs = 4000;

    std::atomic<double> progress { 0 };
    std::atomic<Outcome> outcome { Outcome::idle };
    std::atomic<int> pieces { 0 };
    juce::CriticalSection statusLock;
    juce::String status;
};

} // namespace orva
