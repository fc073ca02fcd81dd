#pragma once

#include "net/DatagramReceiver.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdint>

namespace orva
{

class MixerConnection;

/** Carries each received datagram from the receive thread to the message
    thread, where the OSC dispatcher runs as the connection page expects.
    Messages still on their way when this is deleted are dropped by JUCE.

    What waits for the message thread is bounded: a flood would otherwise
    queue faster than the message thread dispatches, freeze the window
    behind its backlog and grow without end. Beyond the limit datagrams are
    dropped and counted; the mixer's next report or a resent request makes
    up for a lost one. */
class DatagramHandOver : public DatagramReceiver,
                         private juce::MessageListener
{
public:
    /** About a second of a busy mixer's meters and answers, and a few
        megabytes at most. */
    static constexpr int backlogLimit = 4096;

    DatagramHandOver() = default;

    /** Datagrams handed over are dispatched by com on the message thread. */
    void setDispatcher (MixerConnection* com) noexcept { dispatcher = com; }

    void datagramReceived (const char* data, int size, const juce::String& sender, int senderPort) override;

    /** Datagrams handed over and not yet dispatched. */
    int getBacklog() const noexcept { return backlog.load(); }
    /** Datagrams dropped so far because the backlog was full. */
    std::uint64_t getDroppedCount() const noexcept { return dropped.load(); }

private:
    void handleMessage (const juce::Message&) override;

    MixerConnection* dispatcher = nullptr;
    std::atomic<int> backlog { 0 };
    std::atomic<std::uint64_t> dropped { 0 };
};

} // namespace orva
