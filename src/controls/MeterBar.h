#pragma once

#include "Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** One meter bar in a black slot. It shows a display value between its
    range (empty) and 0 (full) and repaints only when the lit part moves. */
class MeterBar : public juce::Component
{
public:
    enum class BarType
    {
        risingLevel = 0,   // lit from the bottom, yellow to red near the top
        hangingBlue = 1,   // hanging from the top, fading into the accent colour
        risingLevelAlt = 2,
        hangingRed = 3     // hanging from the top, red fading out downwards
    };

    explicit MeterBar (BarType barType = BarType::risingLevel);

    void setBarType (BarType newType);
    BarType getBarType() const noexcept { return barType; }
    void setBarColour (juce::Colour newColour);
    juce::Colour getBarColour() const noexcept { return barColour; }
    /** The display value that means "empty" (below 0). */
    void setRange (float newRange) noexcept { range = newRange; }
    float getRange() const noexcept { return range; }

    /** Shows a display value (at most 0). */
    void setLevel (float value);
    /** Shows the empty bar. */
    void setEmpty();

    /** Pixels from the top that are unlit. */
    float getUnlitOffset() const noexcept { return unlitOffset; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void setOffset (float newOffset);
    void paintRising (juce::Graphics&, float w, float h) const;

    BarType barType;
    juce::Colour barColour { Palette::meterGreen };
    float unlitOffset = 0.0f;
    float range = -80.0f;
    float lastValue = -1000.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterBar)
};

} // namespace orva
