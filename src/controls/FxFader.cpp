/*
 * Lays a LinearFader over the whole component for the mouse work and paints the cap itself.
 * Because the cap is not the slider's own, value changes, bind and refresh each ask for a repaint
 * here.
 */
#include "FxFader.h"

#include "Palette.h"

namespace orva
{

FxFader::FxFader (const juce::Image& capImage)
    : cap (capImage)
{
    fader.addListener (this);
    addAndMakeVisible (fader);
}

FxFader::~FxFader()
{
    fader.removeListener (this);
}

void FxFader::bind (Parameter* param)
{
    fader.bind (param);
    repaint();
}

void FxFader::refresh()
{
    fader.refresh();
    repaint();
}

void FxFader::sliderValueChanged (juce::Slider*)
{
    repaint();
}

juce::Rectangle<int> FxFader::capSize() const
{
    if (cap.isValid())
        return { cap.getWidth(), cap.getHeight() };

    return { juce::jmin (getWidth(), 28), 14 };
}

juce::Rectangle<int> FxFader::capBounds()
{
    const auto size = capSize();
    const double proportion = fader.valueToProportionOfLength (fader.getValue());
    // The cap travels the height less its own, or not at all in a component shorter than the cap.
    // With a height of 114 and a cap of 14 the travel is 100, so a proportion of 0.25 gives y =
    // 75.
    const int travel = juce::jmax (0, getHeight() - size.getHeight());
    const int y = juce::roundToInt ((1.0 - proportion) * travel);
    return size.withPosition ((getWidth() - size.getWidth()) / 2, y);
}

float FxFader::capCentreY (double proportion) const noexcept
{
    const auto size = capSize();
    const int travel = juce::jmax (0, getHeight() - size.getHeight());
    // Must use the same travel as capBounds(): in that example the centre stands at 7 + 75 = 82,
    // here without rounding.
    return (float) (size.getHeight() / 2) + (float) ((1.0 - proportion) * travel);
}

void FxFader::paint (juce::Graphics& g)
{
    const auto area = capBounds();

    if (cap.isValid())
    {
        g.drawImageAt (cap, area.getX(), area.getY());
        return;
    }

    // Without a picture: a slot and a plain cap in the editor's colours.
    g.setColour (juce::Colour (Palette::black));
    g.fillRect (getWidth() / 2 - 2, 4, 4, getHeight() - 8);
    g.setColour (juce::Colour (Palette::panelLight));
    g.fillRoundedRectangle (area.toFloat().reduced (0.5f), 2.0f);
    g.setColour (juce::Colour (Palette::text));
    g.fillRect (area.getX() + 3, area.getCentreY(), area.getWidth() - 6, 1);
}

void FxFader::resized()
{
    fader.setBounds (getLocalBounds());
}

} // namespace orva
