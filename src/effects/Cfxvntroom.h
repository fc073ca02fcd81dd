#pragma once

#include "Cvntroommtr.h"
#include "EffectPanel.h"

#include <array>

namespace orva
{

/** The vintage room: its parameters on value displays that are dragged to
    set them, and four level bars, the input and output of either side. */
class Cfxvntroom : public EffectPanel
{
public:
    static constexpr int bars = 4;

    explicit Cfxvntroom (int type);

    bool handleMessage (const ChangeMessage& message) override;
    void paint (juce::Graphics&) override;

    /** Input left, input right, output left, output right. */
    Cvntroommtr& bar (int k) noexcept { return meters[(size_t) k]; }

private:
    std::array<Cvntroommtr, bars> meters;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Cfxvntroom)
};

} // namespace orva
