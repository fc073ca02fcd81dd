#include "DatagramHandOver.h"

#include "net/MixerConnection.h"

namespace orva
{

namespace
{
    struct Datagram : public juce::Message
    {
        Datagram (const char* d, int size, const juce::String& from, int fromPort)
            : data (d, (size_t) size), sender (from), senderPort (fromPort) {}

        juce::MemoryBlock data;
        juce::String sender;
        int senderPort;
    };
}

void DatagramHandOver::datagramReceived (const char* data, int size, const juce::String& sender, int senderPort)
{
    // Only the receive thread adds to the backlog, so the check and the
    // count cannot race each other past the limit.
    if (backlog.load() >= backlogLimit)
    {
        ++dropped;
        return;
    }

    ++backlog;
    postMessage (new Datagram (data, size, sender, senderPort));
}

void DatagramHandOver::handleMessage (const juce::Message& message)
{
    --backlog;

    if (const auto* d = dynamic_cast<const Datagram*> (&message); d != nullptr && dispatcher != nullptr)
        dispatcher->dispatch (static_cast<const char*> (d->data.getData()), (int) d->data.getSize(), d->sender,
                              d->senderPort);
}

} // namespace orva
