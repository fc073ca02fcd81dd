/*
 * Builds the tape node from four parameters that become its children; the order of the appendChild
 * calls is also the order of their values in text.
 */
#include "TapeStatus.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const tapeStates[] = { "STOP", "PPAUSE", "PLAY", "RPAUSE", "REC", "FF", "REW" };
}

TapeStatus::TapeStatus()
    : TreeNode ("tape", NodeKind::tape, 0)
{
    state = appendChild (Parameter::enumeration ("state", 0, tapeStates));
    file = appendChild (Parameter::text ("file", 1, 256));
    etime = appendChild (Parameter::time ("etime", 0));
    rtime = appendChild (Parameter::time ("rtime", -1000));
}

} // namespace orva
