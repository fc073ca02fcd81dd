#pragma once

#include "Cledrnd.h"
#include "EffectPanel.h"

#include <array>
#include <memory>

namespace orva
{

/** The vintage reverb: its faders on two pages, and on every page the
    eight rows of lights that show its continuous parameters the way the
    unit's front does, and three input lights. */
class Cfxvntrev : public EffectPanel
{
public:
    static constexpr int rows = 8, inputLights = 3;

    explicit Cfxvntrev (int type);

    bool handleMessage (const ChangeMessage& message) override;
    void bindSlot (Cfxunit& slot, int page, int type) override;
    void paint (juce::Graphics&) override;

    Cledrnd& row (int k) noexcept { return *lights[(size_t) k]; }
    Cledrnd& inputLight (int k) noexcept { return *inputs[(size_t) k]; }
    /** The lit light of a row for a value: the first threshold it reaches. */
    static int litFor (int row, float value) noexcept;

private:
    void showRows();

    std::array<std::unique_ptr<Cledrnd>, rows> lights;
    std::array<std::unique_ptr<Cledrnd>, inputLights> inputs;
    std::array<int, rows> parameters {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Cfxvntrev)
};

} // namespace orva
