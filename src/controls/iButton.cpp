/*
 * Maps two images onto an image button's normal, hover and down states.
 */
#include "iButton.h"

namespace orva
{

iButton::iButton (const juce::String& componentName)
    : BoundSwitch (componentName)
{
}

void iButton::setImagePair (const juce::Image& normal, const juce::Image& down)
{
    // The button keeps its size; images are rescaled to fit it, keeping their proportions.
    setImages (false, true, true,
               normal, 1.0f, juce::Colours::transparentBlack,
               normal, 0.8f, juce::Colours::transparentBlack,
               down, 1.0f, juce::Colours::transparentBlack);
}

} // namespace orva
