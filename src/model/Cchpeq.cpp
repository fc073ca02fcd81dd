/*
 * Builds a strip's EQ node, with more bands and an extra mode parameter on strips from firstBus
 * upwards.
 */
#include "Cchpeq.h"

#include "Cchannel.h"
#include "Cparam.h"
#include "Cpeqband.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const eqModes[] = { "PEQ", "GEQ", "TEQ" };
}

Cchpeq::Cchpeq (int a)
    : Cnode ("eq", NodeKind::eq, a)
{
    const bool isOutput = a >= Cchannel::firstBus;

    on = appendChild (Cparam::enumeration ("on", 0, MixerWords::offOn));
    if (isOutput)
        mode = appendChild (Cparam::enumeration ("mode", 1, eqModes));

    // Loops must stop at bandCount: with four bands, bands[4] and bands[5] stay null.
    bandCount = isOutput ? 6 : 4;
    for (int b = 0; b < bandCount; ++b)
        bands[b] = appendChild (new Cpeqband (b + 1, a));
}

} // namespace orva
