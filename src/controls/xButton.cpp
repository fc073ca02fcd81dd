#include "xButton.h"

#include "Palette.h"
#include "model/Cparam.h"

namespace orva
{

xButton::xButton()
    : xButton ("xButton", juce::Colour (Palette::accent))
{
}

xButton::xButton (const juce::String& componentName, juce::Colour onColour)
    : juce::TextButton (componentName)
{
    setColour (buttonColourId, juce::Colour (Palette::buttonOff));
    setColour (textColourOffId, juce::Colour (Palette::text));
    setColour (buttonOnColourId, onColour);
    setColour (textColourOnId, onColour);
    setTriggeredOnMouseDown (true);
    addListener (this);
}

xButton::~xButton()
{
    removeListener (this);
}

void xButton::bind (Cparam* param)
{
    parameter = param;

    if (parameter != nullptr)
    {
        refresh();
        setVisible (true);
    }
}

void xButton::refresh()
{
    if (parameter != nullptr)
        setToggleState (parameter->getIndex() == 1, juce::dontSendNotification);
}

void xButton::buttonClicked (juce::Button*)
{
    // A switch of more than two positions is set elsewhere (a selector);
    // toggling would throw it back to 0 or 1.
    if (parameter != nullptr && parameter->positionCount() <= 2)
        parameter->toggle();
}

} // namespace orva
