/*
 * Builds the state of one slot's effect window as small integers and one enumeration, with the
 * slot as node id.
 */
#include "Cfxnode.h"

#include "Cparam.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const combinatorBands[] = { "low", "lomid", "mid", "himid", "high" };

    // These start at 1 because the fxbtn switches use id 0.
    constexpr int fxlayerId = 1, fxcombiselId = 2, fxfaircompId = 3, fxulticompId = 4, fxABId = 5;
}

Cfxnode::Cfxnode (int slot)
    : Cnode ("effects", NodeKind::localGroup, slot)
{
    fxlayer = appendChild (Cparam::integer ("fxlayer", fxlayerId, 0, 3));

    // With name and id alike, only the pointers in fxbtn tell the eight switches apart.
    for (int b = 0; b < buttonCount; ++b)
        fxbtn[b] = appendChild (Cparam::integer ("fxbtn", 0, 0, 1));

    fxcombisel = appendChild (Cparam::enumeration ("fxcombisel", fxcombiselId, combinatorBands));
    fxfaircompVu = appendChild (Cparam::integer ("fxfaircomp_vu", fxfaircompId, 0, 21));
    fxulticompVu = appendChild (Cparam::integer ("fxulticomp_vu", fxulticompId, 0, 31));
    fxAB = appendChild (Cparam::integer ("fxAB", fxABId, 0, 1));
}

} // namespace orva
