/*
 * Works out from a parameter's index whether a switch is lit and which index a click leads to.
 */
#include "SwitchRule.h"

namespace orva
{

bool SwitchRule::lights (int index) const noexcept
{
    if (kind == Kind::value || kind == Kind::choice)
        return index == n;
    // The shift comes before the &: index 6 with n = 1 gives 3 & 1, so lit.
    return (index >> n & 1) != 0;
}

int SwitchRule::afterClick (int index) const noexcept
{
    const int mask = 1 << n;
    switch (kind)
    {
        case Kind::flipBit: return index ^ mask;
        // Other bits are dropped: with n = 1, index 4 becomes 2 and index 6 becomes 0.
        case Kind::soleBit: return (index & mask) != 0 ? 0 : mask;
        case Kind::value: return index == n ? 0 : n;
        case Kind::choice: return n;
        case Kind::onOff: break;
    }
    return index == 0 ? 1 : 0;
}

} // namespace orva
