#pragma once

#include "ChangeMessage.h"

#include <juce_events/juce_events.h>

namespace orva
{

/** One change record on its way to the message thread. */
class ChangeRecordMessage : public juce::Message
{
public:
    ChangeRecordMessage (const ChangeMessage& m, int value = 0) noexcept : message (m), intValue (value) {}

    ChangeMessage message;
    int intValue;
};

} // namespace orva
