/*
 * Builds the filter node that StripGate and StripCompressor each append as their last child.
 */
#include "SideChainFilter.h"

#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // The position is the stored index, LC6 being 0 and 10.0 being 8, so the order must stay.
    const char* const filterTypes[] = { "LC6", "LC12", "HC6", "HC12", "1.0", "2.0", "3.0", "5.0", "10.0" };
}

SideChainFilter::SideChainFilter (int nodeId)
    : TreeNode ("filter", NodeKind::sideChainFilter, nodeId)
{
    messageCode = skipMessageCode;

    on = appendChild (Parameter::enumeration ("on", 0, MixerWords::offOn));
    type = appendChild (Parameter::enumeration ("type", 1, filterTypes));
    f = appendChild (Parameter::real ("f", 2, 20.0f, 20000.0f, -201, "%k1f", Parameter::unitHz));
}

} // namespace orva
