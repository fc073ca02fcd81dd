/*
 * Builds a strip's preamp node: the return trim and switch on each strip, polarity and low cut
 * below strip 16.
 */
#include "Cchpreamp.h"

#include "Cparam.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

Cchpreamp::Cchpreamp (int a)
    : Cnode ("preamp", NodeKind::preamp, a)
{
    rtntrim = appendChild (Cparam::real ("rtntrim", 0, -18.0f, 18.0f, 145, "%+.1f", Cparam::unitDb));
    rtnsw = appendChild (Cparam::enumeration ("rtnsw", 1, MixerWords::offOn));

    if (a < 16)
    {
        // From strip 16 upwards these three pointers stay null, so test them before use.
        invert = appendChild (Cparam::enumeration ("invert", 2, MixerWords::offOn));
        hpon = appendChild (Cparam::enumeration ("hpon", 3, MixerWords::offOn));
        hpf = appendChild (Cparam::real ("hpf", 4, 20.0f, 400.0f, -101, "%3f", Cparam::unitHz));
    }
}

} // namespace orva
