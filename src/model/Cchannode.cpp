/*
 * Builds the local node for strip selection and editor state. The two single values have ids from
 * 100 up, clear of the array entries, which use their loop index.
 */
#include "Cchannode.h"

#include "Cparam.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    constexpr int eqbandId = 101;
    constexpr int usedStrips = 32; // the table's last word (MON) is never a selected strip
}

Cchannode::Cchannode (int nodeId)
    : Cnode ("chan", NodeKind::localGroup, nodeId)
{
    selidx = appendChild (Cparam::enumeration ("selidx", selidxId, usedStrips, MixerWords::stripSources));
    eqband = appendChild (Cparam::integer ("eqband", eqbandId, 0, 5));

    for (int b = 0; b < bandCount; ++b)
    {
        // 121 positions over 30 dB make 0.25 dB steps, so 0 dB is index 60; index 0 would mean -15
        // dB.
        cheqgain[b] = appendChild (Cparam::real ("cheqgain", b, -15.0f, 15.0f, 121, "%+5.2f", Cparam::unitDb));
        cheqgain[b]->index = cheqgain[b]->indexForReal (0.0f);
    }

    for (int s = 0; s < pasteScopes; ++s)
    {
        // These reuse the ids 0 to 5 of cheqgain, so an id alone does not identify a child of this
        // node.
        pastescope[s] = appendChild (Cparam::integer ("pastescope", s, 0, 1));
        pastescope[s]->index = 1;
    }
}

} // namespace orva
