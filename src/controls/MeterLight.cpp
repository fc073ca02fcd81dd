/*
 * Paints a small two-state light, either flat or from pictures, and ignores the mouse. The setters
 * store the state or the pictures and ask for a repaint; paint then chooses by type and falls back
 * to flat amber.
 */
#include "MeterLight.h"

#include "Palette.h"

namespace orva
{

MeterLight::MeterLight (Type ledType)
    : type (ledType)
{
    setInterceptsMouseClicks (false, false);
}

void MeterLight::setOn (bool shouldBeOn)
{
    // Rows of LEDs are set every meter message; only a change costs a repaint.
    if (on != shouldBeOn)
    {
        on = shouldBeOn;
        repaint();
    }
}

void MeterLight::setImages (const juce::Image& newOn, const juce::Image& newOff)
{
    onImage = newOn;
    offImage = newOff;
    repaint();
}

void MeterLight::setStrip (const juce::Image& twoStateImage)
{
    strip = twoStateImage;
    repaint();
}

void MeterLight::paintFlat (juce::Graphics& g, juce::Colour onColour, juce::Colour offColour)
{
    g.setColour (on ? onColour : offColour);
    g.fillRect (getLocalBounds());
}

void MeterLight::paint (juce::Graphics& g)
{
    if (type == Type::red)
    {
        paintFlat (g, juce::Colour (Palette::meterRed), juce::Colour (Palette::ledOff));
        return;
    }

    // Only the picture for the current state is tested, so a pair with one picture missing shows
    // amber in that state alone.
    if (type == Type::imagePair && (on ? onImage : offImage).isValid())
    {
        g.drawImage (on ? onImage : offImage, getLocalBounds().toFloat());
        return;
    }

    if (type == Type::imageHalves && strip.isValid())
    {
        // The upper half is off and the lower half on: in a strip 20 pixels high, the lit picture
        // starts at row 10.
        const int half = strip.getHeight() / 2;
        g.drawImage (strip, 0, 0, getWidth(), getHeight(), 0, on ? half : 0, strip.getWidth(), half);
        return;
    }

    paintFlat (g, juce::Colour (Palette::ledAmber), juce::Colour (Palette::ledAmberOff));
}

} // namespace orva
