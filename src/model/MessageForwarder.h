#pragma once

#include "ChangeRecordMessage.h"

namespace orva
{

/** Hands the records the queue forwards to a listener on the message thread.
    The heartbeat's time ticks stay behind: every page that refreshes on time
    keeps its own timer, so a tick would only wake the message thread twenty
    times a second for nothing. */
class MessageForwarder : public ChangeSink
{
public:
    explicit MessageForwarder (juce::MessageListener& target) noexcept : listener (target) {}

    void post (const ChangeMessage& message, bool) override
    {
        if (message.type() != ChangeType::tick)
            listener.postMessage (new ChangeRecordMessage (message));
    }

private:
    juce::MessageListener& listener;
};

} // namespace orva
