/*
 * Hands two pictures to a JUCE image button that keeps its own size and scales them to fit; the
 * parameter binding comes from BoundSwitch.
 */
#include "ImageSwitch.h"

#include "Palette.h"

namespace orva
{

ImageSwitch::ImageSwitch (const juce::String& componentName)
    : BoundSwitch (componentName)
{
}

void ImageSwitch::setImagePair (const juce::Image& normal, const juce::Image& down)
{
    setImages (false, true, true,
               normal, 1.0f, juce::Colour (Palette::transparent),
               normal, 0.8f, juce::Colour (Palette::transparent),
               down, 1.0f, juce::Colour (Palette::transparent));
}

} // namespace orva
