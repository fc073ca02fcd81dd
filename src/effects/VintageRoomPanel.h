#pragma once

#include "VintageRoomLevelMeter.h"
#include "EffectPanel.h"

#include <array>

namespace orva
{

/** The vintage room: its parameters on value displays that are dragged to
    set them, and four level bars, the input and output of either side. */
class VintageRoomPanel : public EffectPanel
{
public:
    static constexpr int bars = 4;

    explicit VintageRoomPanel (int type);

    bool handleMessage (const ChangeMessage& message) override;
    void paint (juce::Graphics&) override;

    /** Input left, input right, output left, output right. */
    VintageRoomLevelMeter& bar (int k) noexcept { return meters[(size_t) k]; }

private:
    std::array<VintageRoomLevelMeter, bars> meters;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VintageRoomPanel)
};

} // namespace orva
