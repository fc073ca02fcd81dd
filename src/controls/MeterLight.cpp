#include "MeterLight.h"

#include "Palette.h"

namespace orva
{

MeterLight::MeterLight (int ledType)
    : type (juce::jlimit (0, 24, ledType))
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
    if (type <= 4)
    {
        paintFlat (g, juce::Colour (Palette::meterRed), juce::Colour (Palette::ledOff));
        return;
    }

    if (type <= 9 && (on ? onImage : offImage).isValid())
    {
        g.drawImage (on ? onImage : offImage, getLocalBounds().toFloat());
        return;
    }

    if (type >= 10 && strip.isValid())
    {
        const int half = strip.getHeight() / 2;
        g.drawImage (strip, 0, 0, getWidth(), getHeight(), 0, on ? half : 0, strip.getWidth(), half);
        return;
    }

    paintFlat (g, juce::Colour (Palette::ledAmber), juce::Colour (Palette::ledAmberOff));
}

} // namespace orva
