/*
 * Draws a square switch face whose colours come from the button's colour ids, picked by its toggle
 * state; the mouse only brightens the square. setFilled picks a solid or outlined square, which
 * the next paint takes up.
 */
#include "SquareSwitch.h"

#include "Palette.h"

namespace orva
{

SquareSwitch::SquareSwitch (const juce::String& name)
    : BoundSwitch (name)
{
    setColour (juce::TextButton::buttonColourId, juce::Colour (Palette::SquareSwitchOff));
    setColour (juce::TextButton::buttonOnColourId, juce::Colour (Palette::accent));
    setColour (juce::TextButton::textColourOnId, juce::Colour (Palette::panelDarkest));
    setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::text));
}

void SquareSwitch::setFilled (bool shouldBeFilled)
{
    // Setting the same shape again costs no repaint.
    if (filled != shouldBeFilled)
    {
        filled = shouldBeFilled;
        repaint();
    }
}

void SquareSwitch::paintButton (juce::Graphics& g, bool isOver, bool isDown)
{
    const bool on = getToggleState();
    // The side follows the height alone, less a one-pixel margin: a height of 16 gives a 14-pixel
    // square at (1, 1).
    const float side = (float) getHeight() - 2.0f;
    const juce::Rectangle<float> square (1.0f, 1.0f, side, side);

    auto colour = findColour (on ? juce::TextButton::buttonOnColourId : juce::TextButton::buttonColourId);
    if (isDown)
        colour = colour.brighter (0.2f);
    else if (isOver)
        colour = colour.brighter (0.1f);

    g.setColour (colour);

    if (filled)
        g.fillRect (square);
    else
        g.drawRect (square, 1.0f);

    g.setColour (findColour (on ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId));
    // The text shrinks with a low button: height 12 gives 11.2, and from 14.8 up it stays at 14.
    g.setFont (juce::Font ("Arial", juce::jmin ((float) getHeight() - 0.8f, 14.0f), juce::Font::bold));
    g.drawFittedText (getButtonText(), getLocalBounds(), juce::Justification::centred, 1);
}

} // namespace orva
