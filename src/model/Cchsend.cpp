/*
 * Builds one send of a strip, whose number decides the tap words and whether it has a pan of its
 * own.
 */
#include "Cchsend.h"

#include "Cparam.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const busTaps[] = { "IN", "PREEQ", "POSTEQ", "PRE", "POST", "GRP" };
    const char* const effectTaps[] = { "IN", "PREEQ", "POSTEQ", "PRE", "POST" };
}

// sendNumber counts from 1. Even bus sends and effect sends leave pan null.
Cchsend::Cchsend (int sendNumber, int a)
    : Cnode (sendNumber, "%02d", NodeKind::send, a)
{
    level = appendChild (Cparam::real ("level", 0, -144.0f, 10.0f, 161, "#l"));
    grpon = appendChild (Cparam::enumeration ("grpon", 1, MixerWords::offOn));

    // Both word lists agree on indices 0 to 4; index 5, GRP, exists for bus sends only.
    if (sendNumber <= busSends)
        tap = appendChild (Cparam::enumeration ("tap", 2, busTaps));
    else
        tap = appendChild (Cparam::enumeration ("tap", 2, effectTaps));

    // A pair of bus sends shares the pan of its first send.
    if (sendNumber <= busSends && sendNumber % 2 == 1)
        pan = appendChild (Cparam::real ("pan", 3, -100.0f, 100.0f, 101, "%+f"));
}

} // namespace orva
