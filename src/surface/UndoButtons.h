#pragma once

#include "controls/TextSwitch.h"

#include <functional>

namespace orva
{

/** "Undo" and "Redo" at the top of the main section. Each is lit while
    there is a step to take back or do again, and its tooltip names the
    step ("Undo: Ch 03 fader -3.0 dB → +1.5 dB"). */
class UndoButtons : public juce::Component,
                    public juce::Button::Listener
{
public:
    static constexpr int width = 110, height = 20;

    struct Links
    {
        /** Takes back (true) or does again (false) the last step. */
        std::function<void (bool undo)> act;
        /** Whether there is a step to take back or do again now. */
        std::function<bool (bool undo)> has;
        /** The name of the step the button would apply; empty for none. */
        std::function<juce::String (bool undo)> stepName;
    };

    explicit UndoButtons (Links links);
    ~UndoButtons() override;

    /** Lights the buttons that have a step. */
    void refresh();

    juce::Button& getUndoButton() noexcept { return undo; }
    juce::Button& getRedoButton() noexcept { return redo; }

    void buttonClicked (juce::Button*) override;
    void resized() override;

private:
    /** A button whose tooltip names its step when the pointer rests on it. */
    class StepButton : public TextSwitch
    {
    public:
        StepButton (UndoButtons& owner, bool undo);
        juce::String getTooltip() override;

    private:
        UndoButtons& owner;
        const bool undoes;
    };

    Links links;
    StepButton undo { *this, true }, redo { *this, false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UndoButtons)
};

} // namespace orva
