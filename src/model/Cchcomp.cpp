/*
 * Builds the compressor node with its parameters and a nested side-chain filter node. Ids are
 * written out at each parameter rather than counted, so leaving out keysrc on the main LR does not
 * renumber the one after it.
 */
#include "Cchcomp.h"

#include "Cchannel.h"
#include "Cparam.h"
#include "Cscfilter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // The order has to match TransferCurve::CompressorMode, compressor 0 and expander 1, because
    // the curve code receives this index as its mode.
    const char* const compModes[] = { "COMP", "EXP" };
    const char* const detectors[] = { "PEAK", "RMS" };
    const char* const envelopes[] = { "LIN", "LOG" };
    // The order has to match the number table in TransferCurve::ratioOf, which is read with this
    // parameter's index: index 5 is "3.0" here and 3.0f there.
    const char* const ratios[] = { "1.1", "1.3", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0", "7.0", "10", "20", "100" };
}

Cchcomp::Cchcomp (int a)
    : Cnode ("dyn", NodeKind::dynamics, a)
{
    on = appendChild (Cparam::enumeration ("on", 0, MixerWords::offOn));
    mode = appendChild (Cparam::enumeration ("mode", 1, compModes));
    det = appendChild (Cparam::enumeration ("det", 2, detectors));
    env = appendChild (Cparam::enumeration ("env", 3, envelopes));
    thr = appendChild (Cparam::real ("thr", 4, -60.0f, 0.0f, 121, "%.1f", Cparam::unitDb));
    ratio = appendChild (Cparam::enumeration ("ratio", 5, ratios));
    knee = appendChild (Cparam::real ("knee", 6, 0.0f, 5.0f, 6, "%1f"));
    mgain = appendChild (Cparam::real ("mgain", 7, 0.0f, 24.0f, 49, "%4.2f", Cparam::unitDb));
    attack = appendChild (Cparam::real ("attack", 8, 0.0f, 120.0f, 121, "%.0f", Cparam::unitMs));
    hold = appendChild (Cparam::real ("hold", 9, 0.02f, 2000.0f, -101, "%4.2f", Cparam::unitMs));
    release = appendChild (Cparam::real ("release", 10, 5.0f, 4000.0f, -101, "%.0f", Cparam::unitMs));
    mix = appendChild (Cparam::real ("mix", 11, 0.0f, 100.0f, 51, "%.0f", Cparam::unitPercent));

    if (a != Cchannel::mainLR)
        keysrc = appendChild (Cparam::enumeration ("keysrc", 12, MixerWords::keySources));

    autoTime = appendChild (Cparam::enumeration ("auto", 13, MixerWords::offOn));
    // The filter's node id is the strip index plus an offset, so the offset has to be taken off to
    // get back to the strip.
    filter = appendChild (new Cscfilter (a + Cscfilter::dynamicsIdOffset));
}

} // namespace orva
