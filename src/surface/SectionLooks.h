#pragma once

#include "SectionIcons.h"
#include "recorder/TapeTransport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace orva
{

class ImageSwitch;
class TextSwitch;

/** The looks that the parts of the main section share: icon buttons, the
    colours of text switches and the headings printed above them. */
namespace SectionLooks
{
    void setImages (ImageSwitch& button, SectionIcons::Icon icon);

    /** Lights the transport buttons for the recorder's state, with the
        pause pictures while playing or recording is paused. */
    void showTransportState (std::array<ImageSwitch, TapeTransport::buttonCount>& buttons, int state);

    void setColours (TextSwitch& button, juce::uint32 off, juce::uint32 on, juce::uint32 offText, juce::uint32 onText);

    void drawHeading (juce::Graphics& g, const char* text, int x, int y, int w, int h, float size,
                      juce::Justification j = juce::Justification::centred);
}

} // namespace orva
