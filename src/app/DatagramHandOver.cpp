/*
 * Copies each incoming datagram into a JUCE message and dispatches it later on the message thread.
 */
#include "DatagramHandOver.h"

#include "net/MixerConnection.h"

namespace orva
{

namespace
{
    struct Datagram : public juce::Message
    {
        Datagram (const char* d, int size, const juce::String& from) : data (d, (size_t) size), sender (from) {}

        // Owns a copy of the bytes, so the receive buffer can be reused as soon as
        // datagramReceived returns.
        juce::MemoryBlock data;
        juce::String sender;
    };
}

void DatagramHandOver::datagramReceived (const char* data, int size, const juce::String& sender)
{
    // The message queue takes ownership of the new object.
    postMessage (new Datagram (data, size, sender));
}

void DatagramHandOver::handleMessage (const juce::Message& message)
{
    if (const auto* d = dynamic_cast<const Datagram*> (&message); d != nullptr && dispatcher != nullptr)
        dispatcher->dispatch (static_cast<const char*> (d->data.getData()), (int) d->data.getSize(), d->sender);
}

} // namespace orva
