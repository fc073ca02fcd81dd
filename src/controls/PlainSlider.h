#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** A plain slider for sections that drive a slider themselves. */
class PlainSlider : public juce::Slider
{
public:
    using juce::Slider::Slider;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlainSlider)
};

} // namespace orva
