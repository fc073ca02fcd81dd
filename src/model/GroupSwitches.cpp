/*
 * Builds eight 0/1 switches with the running ids 0 to 7 and keeps a pointer to each.
 */
#include "GroupSwitches.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

GroupSwitches::GroupSwitches (int nodeId)
    : TreeNode ("groups", NodeKind::localGroup, nodeId)
{
    for (int g = 0; g < muteGroupCount; ++g)
        mutegrp[g] = appendChild (Parameter::integer ("mutegrp", g, 0, 1));

    // In the order automix, autolgo, automix, autolgo.
    for (int g = 0; g < automixGroups; ++g)
    {
        // The ids carry on after the mute groups: for g = 1, automix gets 4 + 2 = 6 and autolgo
        // gets 7.
        automix[g] = appendChild (Parameter::integer ("automix", muteGroupCount + 2 * g, 0, 1));
        autolgo[g] = appendChild (Parameter::integer ("autolgo", muteGroupCount + 2 * g + 1, 0, 1));
    }
}

} // namespace orva
