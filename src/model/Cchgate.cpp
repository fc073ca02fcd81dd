/*
 * Builds a strip's gate node: eight parameters with ids 0 to 7, then the key filter node for the
 * same strip.
 */
#include "Cchgate.h"

#include "Cparam.h"
#include "Cscfilter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const gateModes[] = { "EXP2", "EXP3", "EXP4", "GATE", "DUCK" };
}

Cchgate::Cchgate (int a)
    : Cnode ("gate", NodeKind::gate, a)
{
    on = appendChild (Cparam::enumeration ("on", 0, MixerWords::offOn));
    mode = appendChild (Cparam::enumeration ("mode", 1, gateModes));
    // The count includes both ends of the range: 161 values over 80 dB give steps of 80 / 160 =
    // 0.5 dB. In the same way range and attack move in whole units.
    thr = appendChild (Cparam::real ("thr", 2, -80.0f, 0.0f, 161, "%.1f", Cparam::unitDb));
    range = appendChild (Cparam::real ("range", 3, 3.0f, 60.0f, 58, "%.1f", Cparam::unitDb));
    attack = appendChild (Cparam::real ("attack", 4, 0.0f, 120.0f, 121, "%.0f", Cparam::unitMs));
    hold = appendChild (Cparam::real ("hold", 5, 0.02f, 2000.0f, -101, "%4.2f", Cparam::unitMs));
    release = appendChild (Cparam::real ("release", 6, 5.0f, 4000.0f, -101, "%.0f", Cparam::unitMs));
    keysrc = appendChild (Cparam::enumeration ("keysrc", 7, MixerWords::keySources));
    filter = appendChild (new Cscfilter (a));
}

} // namespace orva
