/*
 * Draws a vertical column of round lights and keeps the index of the single lit one, -1 meaning
 * none. A change of index repaints just the old and the new light, at the offsets that painting
 * uses too.
 */
#include "RoundLightColumn.h"

#include "controls/Palette.h"

namespace orva
{

RoundLightColumn::RoundLightColumn (int s, int n)
    : style (s), count (n)
{
    setSize (lightSize, top (count - 1) + lightSize);
}

int RoundLightColumn::top (int i) const noexcept
{
    // Truncating each product keeps rounding errors from adding up: light 3 in the close styles
    // starts at 35.
    return style >= 2 ? i * 29 : (int) (i * 11.7);
}

void RoundLightColumn::repaintLight (int i)
{
    if (i >= 0 && i < count)
        repaint (0, top (i), lightSize, lightSize);
}

void RoundLightColumn::setLit (int index)
{
    // Folding all outside indices into -1 lets the next test see them as equal.
    if (index < 0 || index >= count)
        index = -1;
    if (index == lit)
        return;
    repaintLight (lit);
    lit = index;
    repaintLight (lit);
}

void RoundLightColumn::paint (juce::Graphics& g)
{
    const bool amber = (style & 1) != 0;
    for (int i = 0; i < count; ++i)
    {
        const bool on = i == lit;
        g.setColour (juce::Colour (on ? (amber ? Palette::ledAmber : Palette::meterGreen)
                                      : (amber ? Palette::ledAmberOff : Palette::faceShade)));
        g.fillEllipse (0.0f, (float) top (i), (float) lightSize, (float) lightSize);
    }
}

} // namespace orva
