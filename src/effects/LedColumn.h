#pragma once

#include "controls/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** A column of LED segments, segment 0 at the top, of which one unbroken
    run is lit. Setting a new run repaints only the segments that change,
    so that a meter message costs the pixels it moves. */
class LedColumn : public juce::Component
{
public:
    /** Amber lights unless the unit's front has lights of another colour
        (Palette entries). */
    LedColumn (int segments, int segmentWidth, int segmentHeight, int pitch,
               juce::uint32 litColour = Palette::ledAmber, juce::uint32 darkColour = Palette::ledAmberOff);

    /** Lights segments first .. end - 1 (clamped), darkens the others. */
    void setLit (int first, int end);
    int litBegin() const noexcept { return begin; }
    int litEnd() const noexcept { return finish; }
    int segmentCount() const noexcept { return segments; }

    void paint (juce::Graphics&) override;

private:
    void repaintSegments (int from, int to);

    const int segments, segmentWidth, segmentHeight, pitch;
    const juce::uint32 litColour, darkColour;
    int begin = 0, finish = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LedColumn)
};

} // namespace orva
