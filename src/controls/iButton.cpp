#include "iButton.h"

#include "model/Cparam.h"

namespace orva
{

iButton::iButton (const juce::String& componentName)
    : juce::ImageButton (componentName)
{
    setTriggeredOnMouseDown (true);
    addListener (this);
}

iButton::~iButton()
{
    removeListener (this);
}

void iButton::setImagePair (const juce::Image& normal, const juce::Image& down)
{
    setImages (false, true, true,
               normal, 1.0f, juce::Colours::transparentBlack,
               normal, 0.8f, juce::Colours::transparentBlack,
               down, 1.0f, juce::Colours::transparentBlack);
}

void iButton::bind (Cparam* param)
{
    parameter = param;

    if (parameter != nullptr)
    {
        refresh();
        setVisible (true);
    }
}

void iButton::refresh()
{
    if (parameter != nullptr)
        setToggleState (parameter->getIndex() == 1, juce::dontSendNotification);
}

void iButton::buttonClicked (juce::Button*)
{
    if (parameter != nullptr)
        parameter->toggle();
}

} // namespace orva
