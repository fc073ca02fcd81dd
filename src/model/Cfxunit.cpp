/*
 * Builds one effect slot with its type, insert switch and numbered parameters, and picks type
 * changes out of its children's changes.
 */
#include "Cfxunit.h"

#include "Cfxpar.h"
#include "Cparam.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

Cfxunit::Cfxunit (int unit)
    : Cnode (unit + 1, "%1d", NodeKind::effectUnit, unit)
{
    type = appendChild (Cparam::enumeration ("type", typeIdBase + unit, typeWords));
    insert = appendChild (Cparam::enumeration ("insert", unit, MixerWords::offOn));
    par = appendChild (new Cnode ("par", NodeKind::effectParameters, unit));

    // The ids tell slot and parameter number apart in one value.
    for (int n = 1; n <= parameterCount; ++n)
        pars[n - 1] = par->appendChild (new Cfxpar (n, unit + 256 * (n - 1)));
}

void Cfxunit::childChanged (int childId)
{
    // Insert ids are the slot index, below typeIdBase: in slot 2, id 102 is the type and id 2 the
    // insert switch.
    if (childId >= typeIdBase)
        effectTypeChanged();
}

} // namespace orva
