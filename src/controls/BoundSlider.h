#pragma once

#include "BoundControl.h"
#include "FaderPopupDisplayComponent.h"

namespace orva
{

class Parameter;

/** The part that LinearFader and Knob share: a slider bound to one parameter
    that edits it through the setter, shows its text with the unit suffix in a
    hover pop-up, and follows it only when its owner calls refresh. */
class BoundSlider : public juce::Slider,
                    public juce::Slider::Listener,
                    public BoundControl
{
public:
    explicit BoundSlider (const juce::String& componentName);
    ~BoundSlider() override;

    /** Binds to a parameter (null unbinds): one slider step per position,
        showing the current index without notification. */
    void bind (Parameter* param) override;
    /** Shows the parameter's value again without sending anything. */
    void refresh() override;
    Parameter* getParameter() const noexcept override { return parameter; }

    FaderPopupDisplayComponent& getPopup() noexcept { return popup; }

    //==============================================================================
    void sliderValueChanged (juce::Slider*) override;
    juce::String getTextFromValue (double value) override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    Parameter* parameter = nullptr;
    FaderPopupDisplayComponent popup { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BoundSlider)
};

} // namespace orva
