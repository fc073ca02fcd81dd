/*
 * Builds the selected strip's editing state, giving the band gains and paste switches their start
 * values by index.
 */
#include "SelectedStripState.h"

#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // Lies above the ids 0..5, which cheqgain and pastescope both use; those two are told apart by
    // name.
    constexpr int eqbandId = 101;
    constexpr int usedStrips = 32; // the table's last word (MON) is never a selected strip
}

SelectedStripState::SelectedStripState (int nodeId)
    : TreeNode ("chan", NodeKind::localGroup, nodeId)
{
    selidx = appendChild (Parameter::enumeration ("selidx", selidxId, usedStrips, MixerWords::stripSources));
    eqband = appendChild (Parameter::integer ("eqband", eqbandId, 0, 5));

    for (int b = 0; b < bandCount; ++b)
    {
        cheqgain[b] = appendChild (Parameter::real ("cheqgain", b, -15.0f, 15.0f, 121, "%+5.2f", Parameter::unitDb));
        // The range is symmetric, so 0 dB is the middle of the 121 positions, index 60.
        cheqgain[b]->index = cheqgain[b]->indexForReal (0.0f);
    }

    for (int s = 0; s < pasteScopes; ++s)
    {
        pastescope[s] = appendChild (Parameter::integer ("pastescope", s, 0, 1));
        pastescope[s]->index = 1;
    }
}

} // namespace orva
