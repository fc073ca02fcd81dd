/*
 * Builds the solo node with ten parameters under ids 0 to 9, mixing level ranges with word lists
 * and OFF/ON switches.
 */
#include "Csolo.h"

#include "Cparam.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // The single buses take indexes 6 to 11 and the pairs follow at 12 to 14, so "Bus34" is 13.
    const char* const monitorSources[] = {
        "OFF", "LR", "LRPFL", "LRAFL", "AUX", "U1718",
        "Bus1", "Bus2", "Bus3", "Bus4", "Bus5", "Bus6", "Bus12", "Bus34", "Bus56"
    };
    const char* const soloModes[] = { "PFL", "AFL" };
}

Csolo::Csolo()
    : Cnode ("solo", NodeKind::soloConfig, 0)
{
    level = appendChild (Cparam::real ("level", 0, -144.0f, 10.0f, 161, "#l"));
    source = appendChild (Cparam::enumeration ("source", 1, monitorSources));
    // 73 points over 36 dB give steps of 0.5 dB, with 0 dB at index 36.
    sourcetrim = appendChild (Cparam::real ("sourcetrim", 2, -18.0f, 18.0f, 73, "%.1f", Cparam::unitDb));
    // Both solo modes use one list, so index 0 is PFL for channels and buses alike.
    chmode = appendChild (Cparam::enumeration ("chmode", 3, soloModes));
    busmode = appendChild (Cparam::enumeration ("busmode", 4, soloModes));
    // 41 points give steps of 1 dB, from -40 dB at index 0 up to no attenuation at index 40.
    dimatt = appendChild (Cparam::real ("dimatt", 5, -40.0f, 0.0f, 41, "%f", Cparam::unitDb));
    dim = appendChild (Cparam::enumeration ("dim", 6, MixerWords::offOn));
    mono = appendChild (Cparam::enumeration ("mono", 7, MixerWords::offOn));
    mute = appendChild (Cparam::enumeration ("mute", 8, MixerWords::offOn));
    dimpfl = appendChild (Cparam::enumeration ("dimpfl", 9, MixerWords::offOn));
}

} // namespace orva
