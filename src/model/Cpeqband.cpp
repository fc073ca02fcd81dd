/*
 * Builds one EQ band node, named by its number as a single digit, and appends its four parameters
 * under ids 0 to 3, keeping each returned pointer for direct access.
 */
#include "Cpeqband.h"

#include "Cparam.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const bandTypes[] = { "LCut", "LShv", "PEQ", "VEQ", "HShv", "HCut" };
}

Cpeqband::Cpeqband (int bandNumber, int a)
    : Cnode (bandNumber, "%1d", NodeKind::eqBand, a)
{
    type = appendChild (Cparam::enumeration ("type", 0, bandTypes));
    f = appendChild (Cparam::real ("f", 1, 20.0f, 20000.0f, -201, "%k1f", Cparam::unitHz));
    // 121 points leave 120 steps over 30 dB, so one step is 0.25 dB and index 60 is 0 dB.
    g = appendChild (Cparam::real ("g", 2, -15.0f, 15.0f, 121, "%+5.2f", Cparam::unitDb));
    // Q runs downwards: a higher index is a wider band.
    q = appendChild (Cparam::real ("q", 3, 10.0f, 0.3f, -72, "%3.1f"));
}

} // namespace orva
