/*
 * Sets up a rotary slider in the palette's colours; the parameter binding is left to BoundSlider.
 */
#include "Knob.h"

#include "Palette.h"

namespace orva
{

Knob::Knob()
    : BoundSlider ("Knob")
{
    setSliderStyle (RotaryHorizontalVerticalDrag);
    setTextBoxStyle (NoTextBox, false, 0, 0);

    setColour (thumbColourId, juce::Colour (Palette::rotaryThumb));
    setColour (rotarySliderFillColourId, juce::Colour (Palette::rotaryFill));
    setColour (rotarySliderOutlineColourId, juce::Colour (Palette::rotaryShade));
    setColour (textBoxTextColourId, juce::Colour (Palette::rotaryValueText));
    setColour (textBoxBackgroundColourId, juce::Colour (Palette::black));

    // There is no text box, so the value appears in a popup, during a drag but not on hover.
    setPopupDisplayEnabled (true, false, nullptr);
}

} // namespace orva
