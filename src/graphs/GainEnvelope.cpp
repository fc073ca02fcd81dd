#include "GainEnvelope.h"

#include "model/Parameter.h"

namespace orva
{

namespace
{
    // Steps of the attack (0..120 ms) and of the hold and release laws.
    constexpr float attackSteps = 121.0f;
    constexpr float timeSteps = 101.0f;

    int share (int index, float steps, float third) noexcept
    {
        return (int) ((float) index / steps * third + 0.5f);
    }
}

GainEnvelope GainEnvelope::compute (int attackIndex, int holdIndex, int releaseIndex, int width, int height) noexcept
{
    // Each phase may take up to a third of the width around the centre.
    const float third = (float) width / 3.0f;
    const int half = width / 2;
    const int holdHalf = share (holdIndex, timeSteps, third) / 2;

    GainEnvelope e;
    e.holdStart = half - holdHalf;
    e.holdEnd = half + holdHalf;
    e.attackStart = e.holdStart - share (attackIndex, attackSteps, third);
    e.releaseEnd = e.holdEnd + share (releaseIndex, timeSteps, third);
    e.bottom = height;
    e.top = height - (int) third;
    return e;
}

GainEnvelope GainEnvelope::compute (const Parameter& attack, const Parameter& hold, const Parameter& release,
                                    int width, int height) noexcept
{
    return compute (attack.getIndex(), hold.getIndex(), release.getIndex(), width, height);
}

} // namespace orva
