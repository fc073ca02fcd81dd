#pragma once

#include "SevenSegDisplay.h"
#include "controls/BoundControl.h"
#include "controls/BoundSlider.h"

#include <memory>

namespace orva
{

/** A parameter's value on a seven-segment display, as on the vintage
    room's front. An invisible horizontal slider lies over it, one step per
    value of the parameter, so that dragging across the display sets the
    parameter's index. */
class SevenSegmentValue : public juce::Component,
                 public BoundControl
{
public:
    static constexpr int width = 100, height = 22;

    SevenSegmentValue();

    void bind (Parameter* param) override;
    void refresh() override;
    Parameter* getParameter() const noexcept override { return slider.getParameter(); }

    /** The display's style for a parameter's display format: as many
        decimals as the format shows, kilo for a "k" format. */
    static int styleFor (const char* format) noexcept;

    const SevenSegDisplay* getDisplay() const noexcept { return display.get(); }
    juce::Slider& getSlider() noexcept { return slider; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    std::unique_ptr<SevenSegDisplay> display;
    int style = -1;
    BoundSlider slider { "value" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SevenSegmentValue)
};

} // namespace orva
