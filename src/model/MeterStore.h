#pragma once

#include "MeterStream.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace orva
{

/** The ten meter streams' latest values, in 1/256 dB.

    Written by the dispatcher and read by the pages that draw meters, both on
    the message thread, so it needs no lock of its own.
*/
class MeterStore
{
public:
    static constexpr int slotCount = meterStreamCount;
    static constexpr int valueCapacity = 100;

    /** The number of values each stream carries. */
    static int expectedCount (int slot) noexcept;

    /** Copies count little-endian 16-bit values into the slot; false (and
        nothing stored) for an unknown slot or a count the slot does not have. */
    bool receive (int slot, const void* littleEndianValues, int count) noexcept;

    const int16_t* values (MeterStream stream) const noexcept { return store[(std::size_t) stream].data(); }
    int16_t value (MeterStream stream, int index) const noexcept { return store[(std::size_t) stream][(std::size_t) index]; }

    void clear() noexcept;

    static float toDb (int16_t value) noexcept { return (float) value / 256.0f; }

private:
    std::array<std::array<int16_t, valueCapacity>, slotCount> store {};
};

} // namespace orva
