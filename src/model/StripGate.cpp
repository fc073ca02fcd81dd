/*
 * Builds the gate node of an input channel, with its parameters at ids 0 to 7 and the side-chain
 * filter last.
 */
#include "StripGate.h"

#include "Parameter.h"
#include "SideChainFilter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // Position is the index of mode: EXP2 is 0, DUCK is 4.
    const char* const gateModes[] = { "EXP2", "EXP3", "EXP4", "GATE", "DUCK" };
}

StripGate::StripGate (int a)
    : TreeNode ("gate", NodeKind::gate, a)
{
    on = appendChild (Parameter::enumeration ("on", 0, MixerWords::offOn));
    mode = appendChild (Parameter::enumeration ("mode", 1, gateModes));
    thr = appendChild (Parameter::real ("thr", 2, -80.0f, 0.0f, 161, "%.1f", Parameter::unitDb));
    // The range starts at 3, not 0; 58 positions over 57 dB make 1 dB steps.
    range = appendChild (Parameter::real ("range", 3, 3.0f, 60.0f, 58, "%.1f", Parameter::unitDb));
    attack = appendChild (Parameter::real ("attack", 4, 0.0f, 120.0f, 121, "%.0f", Parameter::unitMs));
    hold = appendChild (Parameter::real ("hold", 5, 0.02f, 2000.0f, -101, "%4.2f", Parameter::unitMs));
    release = appendChild (Parameter::real ("release", 6, 5.0f, 4000.0f, -101, "%.0f", Parameter::unitMs));
    keysrc = appendChild (Parameter::enumeration ("keysrc", 7, MixerWords::keySources));
    // Uses the plain strip index as id, whereas the compressor's filter adds 256.
    filter = appendChild (new SideChainFilter (a));
}

} // namespace orva
