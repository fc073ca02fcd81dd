/*
 * Builds the monitor and solo node, giving each parameter a fixed id from 0 to 9 in the order of
 * creation.
 */
#include "SoloSettings.h"

#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // The index of source is a position here, so OFF is 0 and Bus56 is 14; inserting a word would
    // shift those after it.
    const char* const monitorSources[] = {
        "OFF", "LR", "LRPFL", "LRAFL", "AUX", "U1718",
        "Bus1", "Bus2", "Bus3", "Bus4", "Bus5", "Bus6", "Bus12", "Bus34", "Bus56"
    };
    // Used by both chmode and busmode, so a change here affects both.
    const char* const soloModes[] = { "PFL", "AFL" };
}

SoloSettings::SoloSettings()
    : TreeNode ("solo", NodeKind::soloConfig, 0)
{
    level = appendChild (Parameter::real ("level", 0, -144.0f, 10.0f, 161, "#l"));
    source = appendChild (Parameter::enumeration ("source", 1, monitorSources));
    // 73 positions span 36 dB, which makes steps of 0.5 dB.
    sourcetrim = appendChild (Parameter::real ("sourcetrim", 2, -18.0f, 18.0f, 73, "%.1f", Parameter::unitDb));
    chmode = appendChild (Parameter::enumeration ("chmode", 3, soloModes));
    busmode = appendChild (Parameter::enumeration ("busmode", 4, soloModes));
    // 41 positions span 40 dB, so 1 dB each.
    dimatt = appendChild (Parameter::real ("dimatt", 5, -40.0f, 0.0f, 41, "%f", Parameter::unitDb));
    dim = appendChild (Parameter::enumeration ("dim", 6, MixerWords::offOn));
    mono = appendChild (Parameter::enumeration ("mono", 7, MixerWords::offOn));
    mute = appendChild (Parameter::enumeration ("mute", 8, MixerWords::offOn));
    dimpfl = appendChild (Parameter::enumeration ("dimpfl", 9, MixerWords::offOn));
}

} // namespace orva
