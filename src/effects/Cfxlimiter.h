#pragma once

#include "Climitmtr.h"
#include "EffectPanel.h"

#include <array>

namespace orva
{

/** The precision limiter: the front of its row in the panel table and two
    bars that show the gain reduction of either side. */
class Cfxlimiter : public EffectPanel
{
public:
    explicit Cfxlimiter (int type);

    bool handleMessage (const ChangeMessage& message) override;

    Climitmtr& meter (int side) noexcept { return meters[(size_t) (side & 1)]; }

private:
    std::array<Climitmtr, 2> meters;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Cfxlimiter)
};

} // namespace orva
