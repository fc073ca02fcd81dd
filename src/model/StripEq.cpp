/*
 * Builds the EQ node, whose size and mode parameter depend on whether the strip is an output.
 */
#include "StripEq.h"

#include "Strip.h"
#include "Parameter.h"
#include "EqBand.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const eqModes[] = { "PEQ", "GEQ", "TEQ" };
}

StripEq::StripEq (int a)
    : TreeNode ("eq", NodeKind::eq, a)
{
    const bool isOutput = a >= Strip::firstBus;

    on = appendChild (Parameter::enumeration ("on", 0, MixerWords::offOn));
    if (isOutput)
        mode = appendChild (Parameter::enumeration ("mode", 1, eqModes));

    // Loops over bands must stop at bandCount; on channels and returns bands[4] and bands[5] stay
    // null.
    bandCount = isOutput ? 6 : 4;
    for (int b = 0; b < bandCount; ++b)
        bands[b] = appendChild (new EqBand (b + 1, a));
}

} // namespace orva
