#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** Draws what waits to be drawn in a window now, instead of at the next
    frame of the display. Where the system draws through shared memory, the
    completions of earlier drawings are taken in first (until they are, the
    window counts as busy and nothing would be drawn), and the drawing is
    sent to the display at once. */
void paintNow (juce::Component& window);

} // namespace orva
