/*
 * Holds a strip's group memberships as two bit masks and refreshes what depends on them when they
 * change.
 */
#include "Cgrpmap.h"

#include "Cchannel.h"
#include "Cparam.h"
#include "Cprefs.h"
#include "Croot.h"
#include "Cstate.h"
#include "NodeKind.h"

namespace orva
{

Cgrpmap::Cgrpmap (int a)
    : Cnode ("grp", NodeKind::mix, a)
{
    if (a == Cchannel::mainLR)
        return;

    // Four bits give 0 to 15; a value of 5, binary 0101, means membership in two groups.
    dca = appendChild (Cparam::integer ("dca", 0, 0, 15, "%%%04b"));
    mute = appendChild (Cparam::integer ("mute", 1, 0, 15, "%%%04b"));
}

void Cgrpmap::changed()
{
    auto* mixerRoot = dynamic_cast<Croot*> (root());
    if (mixerRoot == nullptr)
        return;

    if (auto* stat = mixerRoot->stat; stat != nullptr && stat->solo->getIndex() != 0)
        stat->solo->announce();

    // Announcing hardmute covers both switches, so it is sent even when only dcamute is on.
    if (auto* prefs = mixerRoot->prefs;
        prefs != nullptr && (prefs->dcamute->getIndex() != 0 || prefs->hardmute->getIndex() != 0))
        prefs->hardmute->announce();
}

} // namespace orva
