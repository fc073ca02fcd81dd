#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orva
{

/** The pictures of the EQ editor's image switches, drawn in code: the low
    cut's slope and a band's on/off switch. */
namespace EqIcons
{
    enum Icon { lowCut, bandSwitch };

    /** The icon at pixels × pixels, lit (on) or not. */
    juce::Image get (Icon icon, bool lit, int pixels);
}

} // namespace orva
