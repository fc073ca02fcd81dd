#pragma once

#include "EffectPanel.h"
#include "SevenSegDisplay.h"
#include "controls/FxButton.h"

#include <array>
#include <memory>

namespace orva
{

class EffectWindowState;

/** The modulation delay: the knobs of its row in the panel table and, in
    the room the row keeps at the left, three number displays and eight lit
    buttons kept in the window state's buttons 1 to 8: four choose `Factor`,
    one switches `Serial`, three choose `Rtype`. */
class ModDelayPanel : public EffectPanel
{
public:
    static constexpr int buttons = 8, displays = 3;

    ModDelayPanel (int type, EffectWindowState& local);

    bool handleMessage (const ChangeMessage& message) override;
    void bindSlot (EffectSlot& slot, int page, int type) override;
    void paint (juce::Graphics&) override;

    FxButton& button (int k) noexcept { return *lightButtons[(size_t) k]; }
    SevenSegDisplay& display (int k) noexcept { return *numbers[(size_t) k]; }

private:
    /** The parameter a button sets and the word it chooses (-1: it
        switches the parameter on and off). */
    struct Choice
    {
        const char* parameter;
        int word;
    };
    static const Choice& choice (int k) noexcept;
    Parameter* parameterOf (int k) const noexcept;

    void turned (int k);
    void showButtons();
    void showDisplays();

    EffectWindowState& local;
    std::array<std::unique_ptr<FxButton>, buttons> lightButtons;
    std::array<std::unique_ptr<SevenSegDisplay>, displays> numbers;
    std::array<int, displays> shownParameters {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModDelayPanel)
};

} // namespace orva
