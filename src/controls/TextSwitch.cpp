#include "TextSwitch.h"

#include "Palette.h"

namespace orva
{

TextSwitch::TextSwitch()
    : TextSwitch ("TextSwitch", juce::Colour (Palette::accent))
{
}

TextSwitch::TextSwitch (const juce::String& componentName, juce::Colour onColour)
    : BoundSwitch (componentName)
{
    setColour (buttonColourId, juce::Colour (Palette::buttonOff));
    setColour (textColourOffId, juce::Colour (Palette::text));
    setColour (buttonOnColourId, onColour);
    setColour (textColourOnId, onColour);
}

bool TextSwitch::mayToggle (const Parameter& p) const
{
    // A switch of more than two positions is set elsewhere (a selector);
    // toggling would throw it back to 0 or 1.
    return p.positionCount() <= 2;
}

} // namespace orva
