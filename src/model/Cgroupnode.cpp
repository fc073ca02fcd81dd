/*
 * Builds the group switches as integers 0 or 1, with consecutive ids that tell apart switches of
 * the same name.
 */
#include "Cgroupnode.h"

#include "Cparam.h"
#include "NodeKind.h"

namespace orva
{

Cgroupnode::Cgroupnode (int nodeId)
    : Cnode ("groups", NodeKind::localGroup, nodeId)
{
    for (int g = 0; g < muteGroupCount; ++g)
        mutegrp[g] = appendChild (Cparam::integer ("mutegrp", g, 0, 1));

    // In the order automix, autolgo, automix, autolgo.
    for (int g = 0; g < automixGroups; ++g)
    {
        // The ids continue after the mute groups: g = 1 gives 4 + 2 = 6 here and 7 for autolgo.
        automix[g] = appendChild (Cparam::integer ("automix", muteGroupCount + 2 * g, 0, 1));
        autolgo[g] = appendChild (Cparam::integer ("autolgo", muteGroupCount + 2 * g + 1, 0, 1));
    }
}

} // namespace orva
