#pragma once

#include "NetworkState.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>

namespace orva
{

/** Loads a firmware file into a mixer over the update port.

    The mixer accepts "us**" to begin, the file in 1024-byte pieces ("sW**",
    the piece's offset and the piece), "sUpd" to program and "ur**" to
    reboot, and answers each of the first three with a reply whose first
    byte is 'Y'. A plain thread with progress, status text and cancel state,
    so that a progress window ("Firmware Update") can show it and its button
    can cancel it.
*/
class FirmwareUpdater : public juce::Thread
{
public:
    static constexpr int updatePort = 10018;
    static constexpr int pieceSize = 1024;
    static constexpr int datagramSize = pieceSize + 8;
    static constexpr juce::int64 minimumSize = 10 * pieceSize;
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
    bool sendPieces (juce::DatagramSocket& socket, juce::FileInputStream& in, juce::int64 size, juce::int64& offset);
    bool program (juce::DatagramSocket& socket, juce::int64 offset);
    bool send (juce::DatagramSocket& socket, const void* data, int size);
    /** The first byte of the mixer's reply, or noReply when none came. */
    int waitForReply (juce::DatagramSocket& socket, int polls);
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
