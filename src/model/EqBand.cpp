/*
 * Builds one equaliser band as a node with four parameters, appended in the order of their ids 0
 * to 3.
 */
#include "EqBand.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const bandTypes[] = { "LCut", "LShv", "PEQ", "VEQ", "HShv", "HCut" };
}

EqBand::EqBand (int bandNumber, int a)
    : TreeNode (bandNumber, "%1d", NodeKind::eqBand, a)
{
    // The stored value is the word's position in bandTypes, so PEQ is 2 and reordering the words
    // would change what existing values mean.
    type = appendChild (Parameter::enumeration ("type", 0, bandTypes));
    f = appendChild (Parameter::real ("f", 1, 20.0f, 20000.0f, -201, "%k1f", Parameter::unitHz));
    g = appendChild (Parameter::real ("g", 2, -15.0f, 15.0f, 121, "%+5.2f", Parameter::unitDb));
    // Q runs downwards: a higher index is a wider band.
    q = appendChild (Parameter::real ("q", 3, 10.0f, 0.3f, -72, "%3.1f"));
}

} // namespace orva
