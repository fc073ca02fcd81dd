/*
 * Adds two reduction bars to the standard effect panel and feeds them from the slot's meter
 * messages. Those messages end here; all others go on to EffectPanel.
 */
#include "LimiterPanel.h"

namespace orva
{

LimiterPanel::LimiterPanel (int t)
    : EffectPanel (t)
{
    // Below the two switches in the column at the right.
    for (int side = 0; side < 2; ++side)
    {
        meters[(size_t) side].setTopLeftPosition (660 + 22 * side, 108);
        addAndMakeVisible (meters[(size_t) side]);
    }
}

bool LimiterPanel::handleMessage (const ChangeMessage& m)
{
    if (const auto* values = slotMeters (m))
    {
        // A scaled value of 0.05 lights (int) (0.05 * 192 + 0.5) = 10 segments.
        for (int side = 0; side < 2; ++side)
            meters[(size_t) side].setLevel ((float) values[firstReduction + side] * meterScale);
        return true;
    }
    return EffectPanel::handleMessage (m);
}

} // namespace orva
