/*
 * Builds the preamp node, which has five parameters on inputs but only the first two on returns.
 */
#include "StripPreamp.h"

#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

StripPreamp::StripPreamp (int a)
    : TreeNode ("preamp", NodeKind::preamp, a)
{
    // 145 positions span 36 dB, so 0.25 dB each.
    rtntrim = appendChild (Parameter::real ("rtntrim", 0, -18.0f, 18.0f, 145, "%+.1f", Parameter::unitDb));
    rtnsw = appendChild (Parameter::enumeration ("rtnsw", 1, MixerWords::offOn));

    // Returns, 16..20, keep these three pointers null.
    if (a < 16)
    {
        invert = appendChild (Parameter::enumeration ("invert", 2, MixerWords::offOn));
        hpon = appendChild (Parameter::enumeration ("hpon", 3, MixerWords::offOn));
        hpf = appendChild (Parameter::real ("hpf", 4, 20.0f, 400.0f, -101, "%3f", Parameter::unitHz));
    }
}

} // namespace orva
