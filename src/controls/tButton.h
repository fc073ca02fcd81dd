#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Cparam;

/** A tick box bound to an on/off parameter. */
class tButton : public juce::ToggleButton,
                public juce::Button::Listener
{
public:
    explicit tButton (const juce::String& buttonText = {});
    ~tButton() override;

    void bind (Cparam* param);
    void refresh();
    Cparam* getParameter() const noexcept { return parameter; }

    void buttonClicked (juce::Button*) override;

private:
    Cparam* parameter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (tButton)
};

} // namespace orva
