#pragma once

#include "BoundSwitch.h"

namespace orva
{

/** A tick box bound to an on/off parameter. */
class tButton : public BoundSwitch<juce::ToggleButton>
{
public:
    explicit tButton (const juce::String& buttonText = {});

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (tButton)
};

} // namespace orva
