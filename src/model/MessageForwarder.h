#pragma once

#include "MyMessage.h"

namespace orva
{

/** Hands every record the queue forwards to a listener on the message thread. */
class MessageForwarder : public ChangeSink
{
public:
    explicit MessageForwarder (juce::MessageListener& target) noexcept : listener (target) {}

    void post (const ChangeMessage& message, bool) override
    {
        listener.postMessage (new MyMessage (message));
    }

private:
    juce::MessageListener& listener;
};

} // namespace orva
