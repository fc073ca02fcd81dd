#pragma once

#include "SectionIcons.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class ImageSwitch;
class TextSwitch;

/** The looks that the parts of the main section share: icon buttons, the
    colours of text switches and the headings printed above them. */
namespace SectionLooks
{
    void setImages (ImageSwitch& button, SectionIcons::Icon icon);

    void setColours (TextSwitch& button, juce::uint32 off, juce::uint32 on, juce::uint32 offText, juce::uint32 onText);

    void drawHeading (juce::Graphics& g, const char* text, int x, int y, int w, int h, float size,
                      juce::Justification j = juce::Justification::centred);
}

} // namespace orva
