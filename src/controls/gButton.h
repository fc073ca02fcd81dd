#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Cparam;

/** A small square switch that draws its own face: a square (filled or
    outlined) in the off or on colour with its name over it. The colours are
    those of juce::TextButton's colour ids. */
class gButton : public juce::Button,
                public juce::Button::Listener
{
public:
    explicit gButton (const juce::String& name);
    ~gButton() override;

    /** Filled squares for group buttons, outlined ones elsewhere. */
    void setFilled (bool shouldBeFilled);
    bool isFilled() const noexcept { return filled; }

    void bind (Cparam* param);
    void refresh();
    Cparam* getParameter() const noexcept { return parameter; }

    void buttonClicked (juce::Button*) override;
    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;

private:
    Cparam* parameter = nullptr;
    bool filled = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (gButton)
};

} // namespace orva
