#pragma once

#include "LedColumn.h"

namespace orva
{

/** The gain-reduction bar of the limiter's front: 20 lights of 13 x 5
    pixels, one every 6 pixels from the top, lit from the top down. */
class LimiterReductionMeter : public LedColumn
{
public:
    static constexpr int segments = 20;

    LimiterReductionMeter() : LedColumn (segments, 13, 5, 6) {}

    /** v is the meter value scaled to 1.0 = 0 dB (s x 0.000488). */
    void setLevel (float v) { setLit (0, juce::jlimit (0, segments, (int) (v * 32.0f * 6.0f + 0.5f))); }
    int litCount() const noexcept { return litEnd(); }
};

} // namespace orva
