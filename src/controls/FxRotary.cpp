/*
 * Paints a knob as one frame of a picture strip, while a Knob child of the same size takes the
 * mouse. The child's value picks the frame in currentFrame, and value changes, bind and refresh
 * each ask for a repaint.
 */
#include "FxRotary.h"

#include "Palette.h"

namespace orva
{

FxRotary::FxRotary (const juce::Image& frameStrip, int frameCount)
    : strip (frameStrip),
      frames (juce::jmax (1, frameCount))
{
    rotary.setColour (juce::Slider::thumbColourId, juce::Colour (Palette::transparent));
    // Undone in the destructor, while both the knob and this listener still exist.
    rotary.addListener (this);
    addAndMakeVisible (rotary);
}

FxRotary::~FxRotary()
{
    rotary.removeListener (this);
}

void FxRotary::bind (Parameter* param)
{
    rotary.bind (param);
    repaint();
}

void FxRotary::refresh()
{
    rotary.refresh();
    repaint();
}

void FxRotary::sliderValueChanged (juce::Slider*)
{
    repaint();
}

int FxRotary::currentFrame()
{
    const double proportion = rotary.valueToProportionOfLength (rotary.getValue());
    // The first and last frames stand for the ends of the range: with 31 frames a proportion of
    // 0.5 gives frame 15, and 1.0 gives 30.
    return juce::jlimit (0, frames - 1, juce::roundToInt (proportion * (frames - 1)));
}

void FxRotary::paint (juce::Graphics& g)
{
    const int k = currentFrame();

    if (strip.isValid())
    {
        const int frameWidth = strip.getWidth() / frames;
        g.drawImage (strip, 0, 0, getWidth(), getHeight(), k * frameWidth, 0, frameWidth, strip.getHeight());
        return;
    }

    // Without a picture: a plain knob with a pointer at the frame's angle.
    const auto bounds = getLocalBounds().toFloat().reduced (2.0f);
    const float radius = juce::jmin (bounds.getWidth(), bounds.getHeight()) / 2.0f;
    const auto centre = bounds.getCentre();
    g.setColour (juce::Colour (Palette::panelLight));
    g.fillEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre));

    // Angles run clockwise from the top, from -135 to +135 degrees; the middle frame of 31 points
    // straight up. The jmax keeps a single frame from dividing by zero.
    const float angle = juce::MathConstants<float>::pi * (-0.75f + 1.5f * (float) k / (float) juce::jmax (1, frames - 1));
    const juce::Line<float> pointer (centre, centre.getPointOnCircumference (radius * 0.85f, angle));
    g.setColour (juce::Colour (Palette::text));
    g.drawLine (pointer, 2.0f);
}

void FxRotary::resized()
{
    rotary.setBounds (getLocalBounds());
}

} // namespace orva
