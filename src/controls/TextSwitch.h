#pragma once

#include "BoundSwitch.h"

namespace orva
{

/** A text button bound to an on/off parameter. A click toggles the
    parameter; the lit state follows the parameter only through refresh. */
class TextSwitch : public BoundSwitch<juce::TextButton>
{
public:
    TextSwitch();
    TextSwitch (const juce::String& componentName, juce::Colour onColour);

private:
    bool mayToggle (const Parameter&) const override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextSwitch)
};

} // namespace orva
