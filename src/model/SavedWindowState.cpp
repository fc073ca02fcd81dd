/*
 * Builds the node for one window, named by the caller, with an off/on parameter and a text
 * parameter beneath it.
 */
#include "SavedWindowState.h"

#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

SavedWindowState::SavedWindowState (const char* windowName, int windowId)
    : TreeNode (windowName, NodeKind::localPrefs, windowId)
{
    actpage = appendChild (Parameter::enumeration ("actpage", 0, MixerWords::offOn));
    state = appendChild (Parameter::text ("state", 1, 64));
}

} // namespace orva
