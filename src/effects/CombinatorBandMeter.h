#pragma once

#include "LedColumn.h"

#include <cstdint>

namespace orva
{

/** One band meter of the combinator: 21 lights of 13 x 5 pixels, one every
    6 pixels. What it shows follows the layer's `MeterSel`: the band's gain
    reduction hanging from its gain mark, its peak level rising from the
    bottom, or a single light for the side-chain balance. */
class CombinatorBandMeter : public LedColumn
{
public:
    static constexpr int segments = 21, middle = 10;

    /** `MeterSel`'s words in order. */
    enum class Mode { gainReduction, peak, sideChain };

    /** The lit run, segments first .. end - 1. */
    struct Run
    {
        int first = 0, end = 0;
        bool operator== (const Run&) const = default;
    };

    CombinatorBandMeter() : LedColumn (segments, 13, 5, 6) {}

    /** What the meter shows for a value of the band whose `Gain` is gainDb. */
    static Run runFor (Mode mode, float gainDb, int16_t value) noexcept;

    void show (Mode mode, float gainDb, int16_t value);
    /** Every light dark until the next value. */
    void darken() { setLit (0, 0); }
};

} // namespace orva
