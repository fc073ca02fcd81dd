/*
 * Builds one send, with a tap list and pan that depend on its number.
 */
#include "StripSend.h"

#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // GRP comes last, so indexes 0..4 mean the same in both tables.
    const char* const busTaps[] = { "IN", "PREEQ", "POSTEQ", "PRE", "POST", "GRP" };
    const char* const effectTaps[] = { "IN", "PREEQ", "POSTEQ", "PRE", "POST" };
}

// The id is the strip index, so all sends of a strip share it and only the name, such as "07",
// distinguishes them.
StripSend::StripSend (int sendNumber, int a)
    : TreeNode (sendNumber, "%02d", NodeKind::send, a)
{
    level = appendChild (Parameter::real ("level", 0, -144.0f, 10.0f, 161, "#l"));
    grpon = appendChild (Parameter::enumeration ("grpon", 1, MixerWords::offOn));

    if (sendNumber <= busSends)
        tap = appendChild (Parameter::enumeration ("tap", 2, busTaps));
    else
        tap = appendChild (Parameter::enumeration ("tap", 2, effectTaps));

    // A pair of bus sends shares the pan of its first send.
    if (sendNumber <= busSends && sendNumber % 2 == 1)
        pan = appendChild (Parameter::real ("pan", 3, -100.0f, 100.0f, 101, "%+f"));
}

} // namespace orva
