#include "FirmwareUpdater.h"

#include "model/Parameter.h"

namespace orva
{

FirmwareUpdater::FirmwareUpdater (const NetworkState& s) : juce::Thread ("firmware update"), state (s) {}

FirmwareUpdater::~FirmwareUpdater()
{
    // run() uses this object's members until it returns, so it gets up to ten seconds to leave.
    stopThread (10000);
}

bool FirmwareUpdater::launch (const juce::String& ip, const juce::File& updateFile, int updatePortNumber)
{
    // target, file and port are plain members read by the running thread, so they may change only
    // while it is stopped.
    if (isThreadRunning())
        return false;

    target = ip;
    file = updateFile;
    port = updatePortNumber;
    pieces.store (0);
    progress.store (0);
    outcome.store (Outcome::running);
    setStatus ({});
    startThread();

    if (onStarted)
        onStarted();
    return true;
}

juce::String FirmwareUpdater::getStatusText() const
{
    const juce::ScopedLock sl (statusLock);
    return status;
}

void FirmwareUpdater::setStatus (const juce::String& text)
{
    const juce::ScopedLock sl (statusLock);
    status = text;
}

//==============================================================================
void FirmwareUpdater::run()
{
    progress.store (0);
    const auto size = file.getSize();

    // No address reuse, as for the editor's other socket: the port is this
    // update's alone. JUCE turns reuse on for every datagram socket it makes.
    juce::DatagramSocket socket (true);
    socket.setEnablePortReuse (false);

    std::unique_ptr<juce::FileInputStream> in;
    bool ok = socket.bindToPort (0);

    if (ok)
    {
        in = std::make_unique<juce::FileInputStream> (file);
        ok = in->openedOk() && update (socket, *in, size);
    }

    if (! ok)
    {
        fail();
    }
    else
    {
        outcome.store (Outcome::succeeded);
        NetworkState::set (state.status, NetworkState::searching);
    }

    if (onFinished)
        onFinished();
}

bool FirmwareUpdater::update (juce::DatagramSocket& socket, juce::FileInputStream& in, juce::int64 size)
{
    FirmwareExchange exchange (size, [&in] (char* into, int capacity) { return in.read (into, capacity); });

    for (auto next = exchange.begin(); next.size > 0;)
    {
        if (threadShouldExit())
            exchange.cancel();
        if (exchange.outcome() == FirmwareExchange::Outcome::failed)
            break;

        const bool sent = send (socket, next.data, next.size);
        setStatus (exchange.statusText());
        progress.store (exchange.progress());
        pieces.store (exchange.piecesAcknowledged());

        // wait() rather than a sleep: the notify() in cancel() ends the pause early.
        if (next.afterMs > 0)
            wait (next.afterMs);
        if (next.polls == 0)
            break;

        // Cancel must end programming at once, not after the mixer's answer.
        char reply[4] = {};
        // A datagram that could not be sent counts as unanswered at once, without polling.
        const int n = sent && ! threadShouldExit() ? waitForReply (socket, next.polls, reply) : noReply;
        if (threadShouldExit())
            exchange.cancel();

        next = n == noReply ? exchange.timedOut() : exchange.received (reply, n);
    }

    pieces.store (exchange.piecesAcknowledged());
    return exchange.outcome() == FirmwareExchange::Outcome::succeeded;
}

bool FirmwareUpdater::send (juce::DatagramSocket& socket, const void* data, int size)
{
    return socket.write (target, port, data, size) == size;
}

int FirmwareUpdater::waitForReply (juce::DatagramSocket& socket, int polls, char (&reply)[4])
{
    for (int i = 0; i < polls; ++i)
    {
        if (threadShouldExit())
            return noReply;

        // The first poll takes an answer that is already there; later ones wait up to 1 ms, so 500
        // polls last about half a second.
        if (socket.waitUntilReady (true, i == 0 ? 0 : 1) > 0)
        {
            juce::String host;
            int fromPort = 0;
            const int n = socket.read (reply, 4, false, host, fromPort);

            // Any host could send a 'Y' to this port; only the mixer being
            // updated may accept a step. Its source port is its own affair.
            if (n > 0 && host == target)
                return n;
        }
    }

    return noReply;
}

void FirmwareUpdater::fail()
{
    setStatus ("Update failed, please try again!");
    outcome.store (Outcome::failed);
    NetworkState::set (state.status, NetworkState::searching);

    // With the default 4000 ms this is 100 rounds of 40 ms, cut short by a cancel; onFinished runs
    // afterwards.
    for (int i = 0; i < failureHoldMs / 40 && ! threadShouldExit(); ++i)
        wait (40);
}

} // namespace orva
