/*
 * Builds a strip's two group bit masks and, when they change, has the solo and mute indicators
 * that depend on them refreshed.
 */
#include "GroupMembership.h"

#include "Strip.h"
#include "Parameter.h"
#include "MixerPreferences.h"
#include "MixerRoot.h"
#include "MixerStatus.h"
#include "NodeKind.h"

namespace orva
{

GroupMembership::GroupMembership (int a)
    : TreeNode ("grp", NodeKind::mix, a)
{
    // Returning here leaves dca and mute null on the main LR, so code that walks the strips must
    // check them before use.
    if (a == Strip::mainLR)
        return;

    dca = appendChild (Parameter::integer ("dca", 0, 0, 15, "%%%04b"));
    mute = appendChild (Parameter::integer ("mute", 1, 0, 15, "%%%04b"));
}

void GroupMembership::changed()
{
    auto* mixerRoot = dynamic_cast<MixerRoot*> (root());
    // Under a root that is not a MixerRoot there is no solo state or preference to announce.
    if (mixerRoot == nullptr)
        return;

    if (auto* stat = mixerRoot->stat; stat != nullptr && stat->solo->getIndex() != 0)
        stat->solo->announce();

    if (auto* prefs = mixerRoot->prefs;
        prefs != nullptr && (prefs->dcamute->getIndex() != 0 || prefs->hardmute->getIndex() != 0))
        prefs->hardmute->announce();
}

} // namespace orva
