#pragma once

#include "LimiterReductionMeter.h"
#include "EffectPanel.h"

#include <array>

namespace orva
{

/** The precision limiter: the front of its row in the panel table and two
    bars that show the gain reduction of either side. */
class LimiterPanel : public EffectPanel
{
public:
    explicit LimiterPanel (int type);

    bool handleMessage (const ChangeMessage& message) override;

    LimiterReductionMeter& meter (int side) noexcept { return meters[(size_t) (side & 1)]; }

private:
    std::array<LimiterReductionMeter, 2> meters;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LimiterPanel)
};

} // namespace orva
