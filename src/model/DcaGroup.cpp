#include "DcaGroup.h"

#include "StripConfig.h"
#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

DcaGroup::DcaGroup (int k)
    : TreeNode (k + 1, "%1d", NodeKind::dca, firstStrip + k)
{
    on = appendChild (Parameter::enumeration ("on", 0, MixerWords::offOn));
    fader = appendChild (Parameter::real ("fader", 1, -144.0f, 10.0f, 1024, "#f"));

    // The parameters follow the DCA index (so a DCA config carries input and
    // USB sources like an input channel's), but the node is announced with the
    // DCA's strip index, which keeps it apart from the input channels' configs.
    config = appendChild (new StripConfig (k, firstStrip + k));
}

} // namespace orva
