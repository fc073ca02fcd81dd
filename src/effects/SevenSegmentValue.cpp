#include "SevenSegmentValue.h"

#include "controls/Palette.h"
#include "model/Parameter.h"

#include <cstring>

namespace orva
{

namespace
{
    constexpr int whole = 0, tenths = 1, hundredths = 2, kilo = 3;
}

SevenSegmentValue::SevenSegmentValue()
{
    setSize (width, height);
    setOpaque (true);
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // Only the digits show; the slider is there to be dragged.
    slider.setAlpha (0.0f);
    // A click without a drag leaves the value: the digits show no place to
    // jump to, and a click meant to read them must not set them.
    slider.setSliderSnapsToMousePosition (false);
    addAndMakeVisible (slider);
}

int SevenSegmentValue::styleFor (const char* format) noexcept
{
    // The k test comes first, so a format with both a k and two decimals counts as kilo.
    if (std::strchr (format, 'k') != nullptr)
        return kilo;
    if (std::strstr (format, ".2") != nullptr)
        return hundredths;
    if (std::strstr (format, ".1") != nullptr)
        return tenths;
    return whole;
}

void SevenSegmentValue::bind (Parameter* param)
{
    slider.bind (param);
    if (param == nullptr)
        return;

    const int s = styleFor (param->law().format);
    // A display's style is fixed at construction, so a different one needs a new display. It is
    // sent to the back to leave the slider on top for dragging, and resized centres it.
    if (s != style)
    {
        style = s;
        display = std::make_unique<SevenSegDisplay> (SevenSegDisplay::Look::value, style);
        addAndMakeVisible (*display);
        display->toBack();
        resized();
    }
    display->show (*param);
}

void SevenSegmentValue::refresh()
{
    slider.refresh();
    // There is no display until a first parameter has been bound.
    if (auto* p = getParameter(); p != nullptr && display != nullptr)
        display->show (*p);
}

void SevenSegmentValue::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::black));
}

void SevenSegmentValue::resized()
{
    slider.setBounds (getLocalBounds());
    if (display != nullptr)
        display->setCentrePosition (getLocalBounds().getCentre());
}

} // namespace orva
