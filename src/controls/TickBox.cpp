/*
 * Gives a toggle button its text, tick and disabled-tick colours from the palette, on top of
 * BoundSwitch.
 */
#include "TickBox.h"

#include "Palette.h"

namespace orva
{

TickBox::TickBox (const juce::String& buttonText)
    : BoundSwitch (buttonText)
{
    setColour (textColourId, juce::Colour (Palette::text));
    setColour (tickColourId, juce::Colour (Palette::text));
    setColour (tickDisabledColourId, juce::Colour (Palette::inactive));
}

} // namespace orva
