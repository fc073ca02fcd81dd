#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orva
{

/** The pictures of the main section's buttons, drawn in code as line
    drawings on a 36-pixel square: the window buttons, the page buttons, the
    snapshot and recorder buttons and the recorder's transport; and those of
    the strip sections' buttons: choosing strips, moving them, choosing the
    DCA and showing the mixer strips. */
namespace SectionIcons
{
    enum Icon
    {
        setup, inOut, utility, resize,
        save, load, copy, paste,
        snapshot, recorder,
        stop, play, pause, rewind, fastForward, record, recordPause,
        chooseStrips, moveStrips, chooseDca, showMixerStrips
    };

    constexpr int size = 36;

    /** The icon at size × size pixels, lit (on, pressed) or not. The
        transport's record icons are red when lit. */
    juce::Image get (Icon icon, bool lit, int pixels = size);
}

} // namespace orva
