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

    /** data is only valid during the call. */
    virtual void datagramReceived (const char* data, int size, const juce::String& senderAddress) = 0;
};

} // namespace orva
