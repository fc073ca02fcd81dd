#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orva
{

/** The pictures of the channel editors' image switches, drawn in code so
    that they stay sharp at every GUI scale: the low cut's slope, a band's
    on/off switch, the input page's switches (phantom power, polarity, the
    A/D and USB inputs, the insert), the stereo link of a left (even) and a
    right (odd) channel, and the send switches. */
namespace EqIcons
{
    enum Icon { lowCut, bandSwitch, phantom, polarity, analogInput, usbReturn, insert, linkEven, linkOdd, sendOn, sendsLink, mainStereo };

    /** The icon at pixels × pixels, lit (on) or not. */
    juce::Image get (Icon icon, bool lit, int pixels);
}

} // namespace orva
