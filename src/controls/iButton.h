#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Cparam;

/** An image switch bound to an on/off parameter; the owner gives the
    images. */
class iButton : public juce::ImageButton,
                public juce::Button::Listener
{
public:
    explicit iButton (const juce::String& componentName = "iButton");
    ~iButton() override;

    /** Normal (also shown, dimmed, under the mouse) and pressed/on images. */
    void setImagePair (const juce::Image& normal, const juce::Image& down);

    void bind (Cparam* param);
    void refresh();
    Cparam* getParameter() const noexcept { return parameter; }

    void buttonClicked (juce::Button*) override;

private:
    Cparam* parameter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iButton)
};

} // namespace orva
