/*
 * Draws one bar by keeping a single pixel offset, the unlit part of the height. setLevel and
 * setEmpty work out that offset and remember the value behind it, setOffset repaints only on a
 * change, and paint fills what is lit from the bottom or from the top. The range should be set
 * before the first level, since setRange neither recalculates nor repaints.
 */
#include "MeterBar.h"

#include "Palette.h"

namespace orva
{

MeterBar::MeterBar (BarType type)
    : barType (type)
{
    // The bar paints its own dark slot, so a moving bar repaints only itself
    // and never the scale and panel behind it.
    setOpaque (true);
    setInterceptsMouseClicks (false, false);
    unlitOffset = (float) getHeight();
}

void MeterBar::setBarType (BarType newType)
{
    barType = newType;
    repaint();
}

void MeterBar::setBarColour (juce::Colour newColour)
{
    barColour = newColour;
    repaint();
}

void MeterBar::setLevel (float v)
{
    lastValue = v;
    const float h = (float) getHeight();

    if (v >= 0.0f)
        setOffset (0.0f);
    else if (v <= range)
        setOffset (h);
    else
        setOffset (h * v / range);
}

void MeterBar::setEmpty()
{
    // Remembered as the value, so that a later resized() gives an empty bar again.
    lastValue = range;
    setOffset ((float) getHeight());
}

void MeterBar::setOffset (float newOffset)
{
    if (newOffset != unlitOffset)
    {
        unlitOffset = newOffset;
        repaint();
    }
}

void MeterBar::resized()
{
    // The offset is in pixels, so a new height needs it again.
    setLevel (lastValue);
}

void MeterBar::paintRising (juce::Graphics& g, float w, float h) const
{
    const juce::Colour yellow (Palette::meterYellow);
    const float tenth = 0.1f * h;
    float top = unlitOffset;

    // Only a bar that reaches the top tenth gets the red part. With a height of 100 and 4 pixels
    // unlit, this fills 4 to 10.5 and the main fill goes on from 10; the half pixel of overlap
    // leaves no gap.
    if (top < tenth)
    {
        const float end = tenth + 0.5f;
        g.setGradientFill (juce::ColourGradient (yellow, 0.0f, tenth, juce::Colour (Palette::meterRed), 0.0f, 0.0f, false));
        g.fillRect (juce::Rectangle<float> (0.0f, top, w, end - top));
        top = tenth;
    }

    g.setGradientFill (juce::ColourGradient (barColour, 0.0f, 0.9f * h, yellow, 0.0f, 0.0f, false));
    g.fillRect (juce::Rectangle<float> (0.0f, top, w, h - top));
}

void MeterBar::paint (juce::Graphics& g)
{
    const float w = (float) getWidth();
    const float h = (float) getHeight();

    g.fillAll (juce::Colour (Palette::black));

    if (unlitOffset >= h)
        return;

    switch (barType)
    {
        case BarType::hangingBlue:
            g.setGradientFill (juce::ColourGradient (barColour, 0.0f, 0.0f, juce::Colour (Palette::accent), 0.0f, h, false));
            g.fillRect (juce::Rectangle<float> (0.0f, 0.0f, w, h - unlitOffset));
            break;

        case BarType::hangingRed:
            // The gradient starts one height above the bar, so the top edge already shows the
            // midpoint between the two colours.
            g.setGradientFill (juce::ColourGradient (juce::Colour (Palette::meterRed), 0.0f, -h,
                                                     juce::Colour (Palette::meterShade), 0.0f, h, false));
            g.fillRect (juce::Rectangle<float> (0.0f, 0.0f, w, h - unlitOffset));
            break;

        default:
            paintRising (g, w, h);
            break;
    }
}

} // namespace orva
