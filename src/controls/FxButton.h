#pragma once

#include "BoundControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Parameter;

/** A two-state switch of the effect panels, lit while its parameter is
    above 0. Its pictures come from one image cut in two halves (left/right
    or top/bottom: first half off, second half on) or from two images. */
class FxButton : public juce::ImageButton,
                 public juce::Button::Listener,
                 public BoundControl
{
public:
    enum class Cut { leftRight, topBottom };

    explicit FxButton (const juce::Image& both, Cut cut = Cut::leftRight);
    FxButton (const juce::Image& offImage, const juce::Image& onImage);
    ~FxButton() override;

    void bind (Parameter* param) override;
    void refresh() override;
    Parameter* getParameter() const noexcept override { return parameter; }

    void buttonClicked (juce::Button*) override;

    static juce::Image half (const juce::Image& both, Cut cut, bool second);

private:
    void setUp (const juce::Image& offImage, const juce::Image& onImage);

    Parameter* parameter = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxButton)
};

} // namespace orva
