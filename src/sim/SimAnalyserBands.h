#pragma once

#include <cstdint>

namespace orva
{

class StripEq;

/** The spectrum the simulator's analyser reports (stream 4): a source of
    its own character per strip, at the strip's level where the analyser
    taps it, through the strip's EQ when that is on. So the analyser and the
    EQ editors' overlay answer to a fader, a mute or a band the user moves. */
namespace SimAnalyserBands
{
    constexpr int bandCount = 100;

    /** Centre of a band on the logarithmic axis from 20 Hz to 20 kHz. */
    double bandHz (int band);

    /** The EQ's response in dB at a frequency; 0 when it is off. */
    double eqDb (const StripEq& eq, double hz);

    /** The 100 band values (1/256 dB) for an analyser source (0..32) whose
        level is levelDb, at an instant. */
    void fill (int source, double levelDb, const StripEq* eq, double seconds, int16_t* out);
}

} // namespace orva
