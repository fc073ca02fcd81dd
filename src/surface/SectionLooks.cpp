/*
 * Gives the section's switches and headings a common look. These helpers keep no state of their
 * own: they set images, colours and toggle states on the controls passed in, with the pictures
 * drawn by SectionIcons.
 */
#include "SectionLooks.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/ImageSwitch.h"
#include "controls/TextSwitch.h"

namespace orva
{

void SectionLooks::setImages (ImageSwitch& b, SectionIcons::Icon icon)
{
    // The unlit picture goes first and the lit one second.
    b.setImagePair (SectionIcons::get (icon, false), SectionIcons::get (icon, true));
}

void SectionLooks::showTransportState (std::array<ImageSwitch, TapeTransport::buttonCount>& buttons, int s)
{
    using namespace TapeTransport;
    using Icon = SectionIcons::Icon;
    // The entries follow the order stop, play, rewind, fast forward, record, and the loop below
    // reads one for each button. Stop does not light in any state. A paused playback lights play,
    // which then shows the pause picture.
    const bool lit[] = { false, s == playPaused || s == playing, s == rewinding, s == fastForward,
                         s == recordPaused || s == recording };
    setImages (buttons[(size_t) Button::play], s == playPaused ? Icon::pause : Icon::play);
    setImages (buttons[(size_t) Button::record], s == recordPaused ? Icon::recordPause : Icon::record);
    // The states are set without notification, so showing a state does not count as a press.
    for (size_t k = 0; k < buttons.size(); ++k)
        buttons[k].setToggleState (lit[k], juce::dontSendNotification);
}

void SectionLooks::setColours (TextSwitch& b, juce::uint32 off, juce::uint32 on, juce::uint32 offText, juce::uint32 onText)
{
    b.setColour (juce::TextButton::buttonColourId, juce::Colour (off));
    b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (on));
    b.setColour (juce::TextButton::textColourOffId, juce::Colour (offText));
    b.setColour (juce::TextButton::textColourOnId, juce::Colour (onText));
}

// The text takes the colour already set on g, so callers set it first, as RecorderRow::paint does.
void SectionLooks::drawHeading (juce::Graphics& g, const char* text, int x, int y, int w, int h, float size,
                                juce::Justification j)
{
    g.setFont (ControlLookAndFeel::arialBold (size));
    g.drawText (text, x, y, w, h, j);
}

} // namespace orva
