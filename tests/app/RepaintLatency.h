#pragma once

#include "XSession.h"

#include <string>

namespace orva::test
{

/** How long a change that another client makes on the mixer takes until the
    editor's channel strip shows it on the screen. */
struct RepaintLatency
{
    double medianMs = 0, p99Ms = 0, maxMs = 0;
    int samples = 0, missed = 0;

    /** Moves channel 1's fader on the mixer at mixerPort, as a second client
        would, between two positions, samples times, and times each move
        until the value box of strip 1 (of the editor whose main window is
        given, drawn at scale) has changed on the screen. */
    static RepaintLatency measure (XSession& x, XWindowId mainWindow, float scale, int mixerPort, int samples);
};

} // namespace orva::test
