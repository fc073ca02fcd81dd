/*
 * Paints one LED in a style fixed by its type at construction: flat red, an image for each state,
 * or one half of a two-state strip. The setters store state or images and ask for a repaint; paint
 * falls back to flat amber when the image it needs is not valid.
 */
#include "gui_meter_led.h"

#include "Palette.h"

namespace orva
{

// Types outside the range are clamped: 30 becomes 24, -3 becomes 0.
gui_meter_led::gui_meter_led (int ledType)
    : type (juce::jlimit (0, 24, ledType))
{
    // Clicks pass through to whatever lies beneath the LED.
    setInterceptsMouseClicks (false, false);
}

void gui_meter_led::setOn (bool shouldBeOn)
{
    // Rows of LEDs are set every meter message; only a change costs a repaint.
    if (on != shouldBeOn)
    {
        on = shouldBeOn;
        repaint();
    }
}

void gui_meter_led::setImages (const juce::Image& newOn, const juce::Image& newOff)
{
    onImage = newOn;
    offImage = newOff;
    repaint();
}

void gui_meter_led::setStrip (const juce::Image& twoStateImage)
{
    strip = twoStateImage;
    repaint();
}

void gui_meter_led::paintFlat (juce::Graphics& g, juce::Colour onColour, juce::Colour offColour)
{
    g.setColour (on ? onColour : offColour);
    g.fillRect (getLocalBounds());
}

void gui_meter_led::paint (juce::Graphics& g)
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
        // The upper half is the off picture, the lower half the on picture: in a strip 40 high, a
        // lit LED reads from row 20.
        const int half = strip.getHeight() / 2;
        g.drawImage (strip, 0, 0, getWidth(), getHeight(), 0, on ? half : 0, strip.getWidth(), half);
        return;
    }

    paintFlat (g, juce::Colour (Palette::ledAmber), juce::Colour (Palette::ledAmberOff));
}

} // namespace orva
