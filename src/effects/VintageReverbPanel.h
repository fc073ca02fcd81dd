#pragma once

#include "RoundLightColumn.h"
#include "EffectPanel.h"

#include <array>
#include <memory>

namespace orva
{

/** The vintage reverb: its faders on two pages, and on every page the
    eight rows of lights that show its continuous parameters the way the
    unit's front does, and three input lights. */
class VintageReverbPanel : public EffectPanel
{
public:
    static constexpr int rows = 8, inputLights = 3;

    explicit VintageReverbPanel (int type);

    bool handleMessage (const ChangeMessage& message) override;
    void bindSlot (EffectSlot& slot, int page, int type) override;
    void paint (juce::Graphics&) override;

    RoundLightColumn& row (int k) noexcept { return *lights[(size_t) k]; }
    RoundLightColumn& inputLight (int k) noexcept { return *inputs[(size_t) k]; }
    /** The lit light of a row for a value: the first threshold it reaches. */
    static int litFor (int row, float value) noexcept;

private:
    void showRows();

    std::array<std::unique_ptr<RoundLightColumn>, rows> lights;
    std::array<std::unique_ptr<RoundLightColumn>, inputLights> inputs;
    std::array<int, rows> parameters {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VintageReverbPanel)
};

} // namespace orva
