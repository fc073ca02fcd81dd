/*
 * Builds a side-chain filter node with a switch, a type and a frequency, for a gate or a
 * compressor alike.
 */
#include "Cscfilter.h"

#include "Cparam.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const filterTypes[] = { "LC6", "LC12", "HC6", "HC12", "1.0", "2.0", "3.0", "5.0", "10.0" };
}

// The caller works out the id: for strip 3 it is 3 under a gate and 3 + 256 = 259 under a
// compressor.
Cscfilter::Cscfilter (int nodeId)
    : Cnode ("filter", NodeKind::sideChainFilter, nodeId)
{
    // Makes announcements pass over this node, so that a change counts as one of the gate or dyn
    // above.
    messageCode = skipMessageCode;

    on = appendChild (Cparam::enumeration ("on", 0, MixerWords::offOn));
    type = appendChild (Cparam::enumeration ("type", 1, filterTypes));
    f = appendChild (Cparam::real ("f", 2, 20.0f, 20000.0f, -201, "%k1f", Cparam::unitHz));
}

} // namespace orva
