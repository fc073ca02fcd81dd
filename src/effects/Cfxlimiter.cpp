#include "Cfxlimiter.h"

namespace orva
{

namespace
{
    constexpr int firstReduction = 2;
    constexpr float meterScale = 0.000488f; // a meter value of 2048 is 1.0
}

Cfxlimiter::Cfxlimiter (int t)
    : EffectPanel (t)
{
    // Below the two switches in the column at the right.
    for (int side = 0; side < 2; ++side)
    {
        meters[(size_t) side].setTopLeftPosition (660 + 22 * side, 108);
        addAndMakeVisible (meters[(size_t) side]);
    }
}

bool Cfxlimiter::handleMessage (const ChangeMessage& m)
{
    if (const auto* values = slotMeters (m))
    {
        for (int side = 0; side < 2; ++side)
            meters[(size_t) side].setLevel ((float) values[firstReduction + side] * meterScale);
        return true;
    }
    return EffectPanel::handleMessage (m);
}

} // namespace orva
