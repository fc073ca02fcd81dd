/*
 * Builds the recorder node from a transport state, a file text and two times.
 */
#include "Ctape.h"

#include "Cparam.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const tapeStates[] = { "STOP", "PPAUSE", "PLAY", "RPAUSE", "REC", "FF", "REW" };
}

Ctape::Ctape()
    : Cnode ("tape", NodeKind::tape, 0)
{
    state = appendChild (Cparam::enumeration ("state", 0, tapeStates));
    file = appendChild (Cparam::text ("file", 1, 256));
    etime = appendChild (Cparam::time ("etime", 0));
    // A negative value, where etime passes 0, fits the rule that a negative remaining time means
    // unknown.
    rtime = appendChild (Cparam::time ("rtime", -1000));
}

} // namespace orva
