/*
 * Builds the compressor node with its parameters and its side-chain filter. Strip creates one for
 * inputs, mix buses and the main LR. Every strip gets the same parameters except the main LR,
 * which has no key source, so keysrc must be tested for null before use.
 */
#include "StripCompressor.h"

#include "Strip.h"
#include "Parameter.h"
#include "SideChainFilter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // In these four tables the position of a word is the parameter's index; the order is part of
    // the stored value.
    const char* const compModes[] = { "COMP", "EXP" };
    const char* const detectors[] = { "PEAK", "RMS" };
    const char* const envelopes[] = { "LIN", "LOG" };
    // The ratios are words, not numbers: index 3 means "2.0", and the spacing is uneven.
    const char* const ratios[] = { "1.1", "1.3", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0", "7.0", "10", "20", "100" };
}

StripCompressor::StripCompressor (int a)
    : TreeNode ("dyn", NodeKind::dynamics, a)
{
    on = appendChild (Parameter::enumeration ("on", 0, MixerWords::offOn));
    mode = appendChild (Parameter::enumeration ("mode", 1, compModes));
    det = appendChild (Parameter::enumeration ("det", 2, detectors));
    env = appendChild (Parameter::enumeration ("env", 3, envelopes));
    thr = appendChild (Parameter::real ("thr", 4, -60.0f, 0.0f, 121, "%.1f", Parameter::unitDb));
    ratio = appendChild (Parameter::enumeration ("ratio", 5, ratios));
    knee = appendChild (Parameter::real ("knee", 6, 0.0f, 5.0f, 6, "%1f"));
    mgain = appendChild (Parameter::real ("mgain", 7, 0.0f, 24.0f, 49, "%4.2f", Parameter::unitDb));
    attack = appendChild (Parameter::real ("attack", 8, 0.0f, 120.0f, 121, "%.0f", Parameter::unitMs));
    hold = appendChild (Parameter::real ("hold", 9, 0.02f, 2000.0f, -101, "%4.2f", Parameter::unitMs));
    release = appendChild (Parameter::real ("release", 10, 5.0f, 4000.0f, -101, "%.0f", Parameter::unitMs));
    // 51 positions over 100 percent give steps of 2.
    mix = appendChild (Parameter::real ("mix", 11, 0.0f, 100.0f, 51, "%.0f", Parameter::unitPercent));

    // Id 12 stays unused on the main LR, so auto keeps id 13 on every strip.
    if (a != Strip::mainLR)
        keysrc = appendChild (Parameter::enumeration ("keysrc", 12, MixerWords::keySources));

    autoTime = appendChild (Parameter::enumeration ("auto", 13, MixerWords::offOn));
    // The offset keeps this id apart from the gate filter's on the same strip: strip 3 has 259
    // here and 3 there.
    filter = appendChild (new SideChainFilter (a + SideChainFilter::dynamicsIdOffset));
}

} // namespace orva
