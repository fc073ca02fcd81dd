#pragma once

#include "LedColumn.h"

namespace orva
{

/** A de-esser's reduction bar: 8 lights whose lit part ends at the bottom
    and begins higher the more the band is reduced. */
class DeesserReductionMeter : public LedColumn
{
public:
    static constexpr int segments = 8;

    DeesserReductionMeter() : LedColumn (segments, 10, 5, 6) {}

    /** v is the meter value scaled to 1.0 = 0 dB (s x 0.000488). */
    void setLevel (float v)
    {
        static constexpr float thresholds[] = { 0.9f, 0.7f, 0.5f, 0.35f, 0.2f, 0.1f, 0.01f };
        int i = 0;
        while (i < (int) std::size (thresholds) && ! (v > thresholds[i]))
            ++i;
        setLit (i, segments);
    }
};

} // namespace orva
