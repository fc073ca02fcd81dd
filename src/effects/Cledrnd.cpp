/*
 * Draws a column of round lights of which at most one is lit; the style's lowest bit picks amber
 * over green, and styles from 2 up space them wider.
 */
#include "Cledrnd.h"

#include "controls/Palette.h"

namespace orva
{

Cledrnd::Cledrnd (int s, int n)
    : style (s), count (n)
{
    setSize (lightSize, top (count - 1) + lightSize);
}

int Cledrnd::top (int i) const noexcept
{
    // Light 3 sits at 35 (35.1 cut down), or at 87 in the wide styles.
    return style >= 2 ? i * 29 : (int) (i * 11.7);
}

void Cledrnd::repaintLight (int i)
{
    if (i >= 0 && i < count)
        repaint (0, top (i), lightSize, lightSize);
}

void Cledrnd::setLit (int index)
{
    // -1 stands for no light; repaintLight ignores it.
    if (index < 0 || index >= count)
        index = -1;
    if (index == lit)
        return;
    repaintLight (lit);
    lit = index;
    repaintLight (lit);
}

void Cledrnd::paint (juce::Graphics& g)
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
