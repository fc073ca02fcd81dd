/*
 * Gives a toggle button its text, tick and disabled-tick colours from the palette, on top of
 * BoundSwitch.
 */
#include "tButton.h"

#include "Palette.h"

namespace orva
{

tButton::tButton (const juce::String& buttonText)
    : BoundSwitch (buttonText)
{
    setColour (textColourId, juce::Colour (Palette::text));
    setColour (tickColourId, juce::Colour (Palette::text));
    setColour (tickDisabledColourId, juce::Colour (Palette::inactive));
}

} // namespace orva
