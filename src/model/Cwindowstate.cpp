/*
 * Builds a window's node under the name and id given by the caller, with an OFF/ON choice and a
 * text of size 64.
 */
#include "Cwindowstate.h"

#include "Cparam.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

Cwindowstate::Cwindowstate (const char* windowName, int windowId)
    : Cnode (windowName, NodeKind::localPrefs, windowId)
{
    actpage = appendChild (Cparam::enumeration ("actpage", 0, MixerWords::offOn));
    state = appendChild (Cparam::text ("state", 1, 64));
}

} // namespace orva
