/*
 * Checks incoming meter blocks against each stream's fixed length and decodes them into the arrays
 * the pages read.
 */
#include "MeterStore.h"

namespace orva
{

int MeterStore::expectedCount (int slot) noexcept
{
    static constexpr int counts[slotCount] = { 8, 40, 36, 56, 100, 44, 39, 16, 4, 4 };
    return slot >= 0 && slot < slotCount ? counts[slot] : -1;
}

bool MeterStore::receive (int slot, const void* littleEndianValues, int count) noexcept
{
    if (count != expectedCount (slot))
        return false;

    auto* bytes = static_cast<const uint8_t*> (littleEndianValues);
    auto& target = store[(std::size_t) slot];

    // Joining the bytes by hand works on any host byte order: 0x00, 0xFF gives 0xFF00, which is
    // -256 or -1 dB.
    for (int i = 0; i < count; ++i)
        target[(std::size_t) i] = (int16_t) (uint16_t) (bytes[2 * i] | (bytes[2 * i + 1] << 8));

    return true;
}

void MeterStore::clear() noexcept
{
    for (auto& slot : store)
        slot.fill (0);
}

} // namespace orva
