#pragma once

#include "BoundSwitch.h"

namespace orva
{

/** An image switch bound to an on/off parameter; the owner gives the
    images. */
class ImageSwitch : public BoundSwitch<juce::ImageButton>
{
public:
    explicit ImageSwitch (const juce::String& componentName = "ImageSwitch");

    /** Normal (also shown, dimmed, under the mouse) and pressed/on images. */
    void setImagePair (const juce::Image& normal, const juce::Image& down);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImageSwitch)
};

} // namespace orva
