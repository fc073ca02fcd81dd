/*
 * Turns a level into a number of lit segments and draws them as a bar from the top down.
 */
#include "Climitmtr.h"

#include "controls/Palette.h"

namespace orva
{

Climitmtr::Climitmtr()
{
    setSize (segmentWidth, segments * pitch);
    setOpaque (true);
}

void Climitmtr::setLevel (float v)
{
    // 192 segments per unit, rounded: 0.05 gives 9.6 + 0.5, cut to 10, and from about 0.102 up all
    // 20 are lit.
    const int n = juce::jlimit (0, segments, (int) (v * 32.0f * 6.0f + 0.5f));
    if (n == lit)
        return;

    const int first = juce::jmin (n, lit), last = juce::jmax (n, lit);
    lit = n;
    repaint (0, first * pitch, segmentWidth, (last - first) * pitch);
}

void Climitmtr::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::black));
    for (int i = 0; i < segments; ++i)
    {
        g.setColour (juce::Colour (i < lit ? Palette::ledAmber : Palette::ledAmberOff));
        g.fillRect (0, i * pitch, segmentWidth, segmentHeight);
    }
}

} // namespace orva
