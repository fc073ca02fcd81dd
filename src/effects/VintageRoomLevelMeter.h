#pragma once

#include "LedColumn.h"

#include <cstdint>

namespace orva
{

/** One level bar of the vintage room's front: 20 red lights of 15 x 3
    pixels, one every 7 pixels, rising from the bottom with the level. */
class VintageRoomLevelMeter : public LedColumn
{
public:
    static constexpr int segments = 20;

    VintageRoomLevelMeter() : LedColumn (segments, 15, 3, 7, Palette::meterRed, Palette::ledOff) {}

    /** The first lit segment for a meter value (1/256 dB): the first step of
        the unit's scale the level lies above, counted from the top. */
    static int firstLit (int16_t value) noexcept
    {
        static constexpr float steps[segments] = { 0.1f, 1, 2, 4, 6, 8, 10, 12, 14, 16,
                                                   18, 22, 26, 30, 34, 36, 42, 48, 54, 60 };
        const float db = (float) value / 256.0f;
        int k = 0;
        while (k < segments && ! (db > -steps[k]))
            ++k;
        return k;
    }

    void setLevel (int16_t value) { setLit (firstLit (value), segments); }
};

} // namespace orva
