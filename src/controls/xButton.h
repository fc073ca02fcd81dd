#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Cparam;

/** A text button bound to an on/off parameter. A click toggles the
    parameter; the lit state follows the parameter only through refresh. */
class xButton : public juce::TextButton,
                public juce::Button::Listener
{
public:
    xButton();
    xButton (const juce::String& componentName, juce::Colour onColour);
    ~xButton() override;

    void bind (Cparam* param);
    void refresh();
    Cparam* getParameter() const noexcept { return parameter; }

    void buttonClicked (juce::Button*) override;

private:
    Cparam* parameter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (xButton)
};

} // namespace orva
