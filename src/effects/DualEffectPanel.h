#pragma once

#include "EffectPanel.h"
#include "SevenSegDisplay.h"

#include <array>
#include <memory>

namespace orva
{

/** The delay with a chorus or flanger: the knobs of its row in the panel
    table, all but the last with a green number display of its value under
    its name. */
class DualEffectPanel : public EffectPanel
{
public:
    static constexpr int displays = 11;

    explicit DualEffectPanel (int type);

    bool handleMessage (const ChangeMessage& message) override;
    void bindSlot (EffectSlot& slot, int page, int type) override;

    /** The display of parameter k (0 .. 10). */
    SevenSegDisplay& display (int k) noexcept { return *numbers[(size_t) k]; }

private:
    // Display k shows parameter k under the name of its knob, place knobOf[k].
    std::array<std::unique_ptr<SevenSegDisplay>, displays> numbers;
    std::array<int, displays> knobOf {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DualEffectPanel)
};

} // namespace orva
