/*
 * Builds the local state of one effect window as child parameters of a single node, each with its
 * own small integer range or word list, and keeps pointers to them for direct access.
 */
#include "EffectWindowState.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const combinatorBands[] = { "low", "lomid", "mid", "himid", "high" };

    // Numbering starts at 1 because the panel switches all use 0.
    constexpr int fxlayerId = 1, fxcombiselId = 2, fxfaircompId = 3, fxulticompId = 4, fxABId = 5;
}

EffectWindowState::EffectWindowState (int slot)
    : TreeNode ("effects", NodeKind::localGroup, slot)
{
    fxlayer = appendChild (Parameter::integer ("fxlayer", fxlayerId, 0, 3));

    for (int b = 0; b < buttonCount; ++b)
        fxbtn[b] = appendChild (Parameter::integer ("fxbtn", 0, 0, 1));

    fxcombisel = appendChild (Parameter::enumeration ("fxcombisel", fxcombiselId, combinatorBands));
    fxfaircompVu = appendChild (Parameter::integer ("fxfaircomp_vu", fxfaircompId, 0, 21));
    fxulticompVu = appendChild (Parameter::integer ("fxulticomp_vu", fxulticompId, 0, 31));
    fxAB = appendChild (Parameter::integer ("fxAB", fxABId, 0, 1));
}

} // namespace orva
