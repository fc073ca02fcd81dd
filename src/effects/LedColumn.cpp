/*
 * Draws a column of lights from one half-open run, begin to finish, where equal ends mean all
 * dark. setLit clamps and stores a new run and marks just the changed strips for repainting; paint
 * then works out each segment's colour from the stored run.
 */
#include "LedColumn.h"

#include "controls/Palette.h"

namespace orva
{

LedColumn::LedColumn (int n, int w, int h, int p, juce::uint32 lit, juce::uint32 dark)
    : segments (n), segmentWidth (w), segmentHeight (h), pitch (p), litColour (lit), darkColour (dark)
{
    // No gap follows the last segment: 20 segments of height 5 at pitch 6 need 19 * 6 + 5 = 119
    // pixels.
    setSize (segmentWidth, (segments - 1) * pitch + segmentHeight);
    // Holds because paint fills the whole area first, gaps included.
    setOpaque (true);
}

void LedColumn::repaintSegments (int from, int to)
{
    if (to > from)
        repaint (0, from * pitch, segmentWidth, (to - from) * pitch);
}

void LedColumn::setLit (int first, int end)
{
    first = juce::jlimit (0, segments, first);
    // Clamping from first upwards turns a reversed pair into an empty run.
    end = juce::jlimit (first, segments, end);
    if (first == begin && end == finish)
        return;

    // The segments whose state changes lie between the old and new ends.
    repaintSegments (juce::jmin (first, begin), juce::jmax (first, begin));
    // Going from 0..5 to 0..8 marks segments 5, 6 and 7 here and none above.
    repaintSegments (juce::jmin (end, finish), juce::jmax (end, finish));
    begin = first;
    finish = end;
}

void LedColumn::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::black));
    for (int i = 0; i < segments; ++i)
    {
        g.setColour (juce::Colour (i >= begin && i < finish ? litColour : darkColour));
        g.fillRect (0, i * pitch, segmentWidth, segmentHeight);
    }
}

} // namespace orva
