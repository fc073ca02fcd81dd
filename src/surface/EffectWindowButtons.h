#pragma once

#include "controls/TextSwitch.h"

#include <array>
#include <functional>

namespace orva
{

class EditorPreferences;

/** "FX 1" to "FX 4" beside the effect send layers: each opens and closes
    its effect slot's window and lights while it is open; an alternate click
    opens the effects page instead. */
class EffectWindowButtons : public juce::Component
{
public:
    static constexpr int count = 4, width = 65, height = 116;

    struct Links
    {
        /** Opens a closed utility window, closes an open one. */
        std::function<void (int entry)> toggleWindow;
        std::function<void()> showEffectsPage;
    };

    EffectWindowButtons (EditorPreferences& prefs, Links links);

    /** Button k, bound to whether its window is open; the buttons belong in
        the section's bound controls. */
    TextSwitch& getButton (int k) noexcept { return buttons[(size_t) k]; }

    void resized() override;

private:
    void click (int k);

    Links links;
    std::array<TextSwitch, count> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectWindowButtons)
};

} // namespace orva
