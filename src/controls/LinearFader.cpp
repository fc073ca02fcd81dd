/*
 * Sets up a BoundSlider as a linear fader with whole steps from 0 to 4096 and no text box. The
 * kind picks the direction and whether the thumb is visible.
 */
#include "LinearFader.h"

#include "Palette.h"

namespace orva
{

LinearFader::LinearFader (FaderKind kind)
    : BoundSlider ("LinearFader"),
      faderKind (kind)
{
    setSliderStyle (kind == FaderKind::horizontal ? LinearHorizontal : LinearVertical);
    setTextBoxStyle (NoTextBox, false, 0, 0);
    setRange (0.0, 4096.0, 1.0);

    setColour (thumbColourId, juce::Colour (kind == FaderKind::verticalWithoutThumb ? Palette::transparent : Palette::faderThumb));
    setColour (trackColourId, juce::Colour (Palette::faderTrack));
    setColour (rotarySliderOutlineColourId, juce::Colour (Palette::outline));
    setColour (backgroundColourId, juce::Colour (Palette::black));

    // A click on the track does not make the value jump to the mouse.
    setSliderSnapsToMousePosition (false);
    setVelocityBasedMode (false);
    // The true lets the modifier keys swap the drag mode, which is why velocity mode is off above.
    setVelocityModeParameters (velocitySensitivity, velocityThreshold, velocityOffset, true,
                               juce::ModifierKeys::ctrlAltCommandModifiers);
    setPopupDisplayEnabled (true, false, nullptr);
}

} // namespace orva
