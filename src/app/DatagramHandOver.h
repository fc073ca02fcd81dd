#pragma once

#include "net/DatagramReceiver.h"

#include <juce_events/juce_events.h>

namespace orva
{

class MixerConnection;

/** Carries each received datagram from the receive thread to the message
    thread, where the OSC dispatcher runs as the connection page expects.
    Messages still on their way when this is deleted are dropped by JUCE. */
class DatagramHandOver : public DatagramReceiver,
                         private juce::MessageListener
{
public:
    DatagramHandOver() = default;

    /** Datagrams handed over are dispatched by com on the message thread. */
    void setDispatcher (MixerConnection* com) noexcept { dispatcher = com; }

    void datagramReceived (const char* data, int size, const juce::String& sender) override;

private:
    void handleMessage (const juce::Message&) override;

    MixerConnection* dispatcher = nullptr;
};

} // namespace orva
