#pragma once

#include <juce_core/juce_core.h>

namespace orva
{

/** Takes the datagrams that the receive thread reads. The application routes
    them through the message thread; tests may handle them on the receiving
    thread itself. */
class DatagramReceiver
{
public:
    virtual ~DatagramReceiver() = default;

    /** data is only valid during the call. The sender's port counts as much
        as its address: another program on the mixer's host is not the mixer. */
    virtual void datagramReceived (const char* data, int size, const juce::String& senderAddress, int senderPort) = 0;
};

} // namespace orva
