#include "tButton.h"

#include "Palette.h"
#include "model/Cparam.h"

namespace orva
{

tButton::tButton (const juce::String& buttonText)
    : juce::ToggleButton (buttonText)
{
    setColour (textColourId, juce::Colour (Palette::text));
    setColour (tickColourId, juce::Colour (Palette::text));
    setColour (tickDisabledColourId, juce::Colour (Palette::inactive));
    setTriggeredOnMouseDown (true);
    addListener (this);
}

tButton::~tButton()
{
    removeListener (this);
}

void tButton::bind (Cparam* param)
{
    parameter = param;

    if (parameter != nullptr)
    {
        refresh();
        setVisible (true);
    }
}

void tButton::refresh()
{
    if (parameter != nullptr)
        setToggleState (parameter->getIndex() == 1, juce::dontSendNotification);
}

void tButton::buttonClicked (juce::Button*)
{
    if (parameter != nullptr)
        parameter->toggle();
}

} // namespace orva
