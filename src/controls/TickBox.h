#pragma once

#include "BoundSwitch.h"

namespace orva
{

/** A tick box bound to an on/off parameter. */
class TickBox : public BoundSwitch<juce::ToggleButton>
{
public:
    explicit TickBox (const juce::String& buttonText = {});

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TickBox)
};

} // namespace orva
