#pragma once

#include "DeesserReductionMeter.h"
#include "EffectPanel.h"

#include <array>

namespace orva
{

/** The de-essers: the front of their row in the panel table, a reduction
    bar beside each of the four knobs, and for the stereo type the rule
    that its second pair of knobs sets both channels together while `MS` is
    "ST" and the side channel while it is "M/S". */
class DeesserPanel : public EffectPanel
{
public:
    static constexpr int bars = 4;

    explicit DeesserPanel (int type);

    bool handleMessage (const ChangeMessage& message) override;
    void bindSlot (EffectSlot& slot, int page, int type) override;

    DeesserReductionMeter& meter (int k) noexcept { return meters[(size_t) k]; }

private:
    bool isStereo() const noexcept;

    std::array<DeesserReductionMeter, bars> meters;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeesserPanel)
};

} // namespace orva
