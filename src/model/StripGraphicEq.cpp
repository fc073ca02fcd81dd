/*
 * Builds one gain parameter per frequency, each named from a table.
 */
#include "StripGraphicEq.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // Position gives both the id and the slot in bands, so "31.5" is id 2. Too few names would
    // leave null entries.
    const char* const bandNames[StripGraphicEq::bandCount] = {
        "20", "25", "31.5", "40", "50", "63", "80", "100", "125", "160",
        "200", "250", "315", "400", "500", "630", "800", "1k", "1k25", "1k6",
        "2k", "2k5", "3k15", "4k", "5k", "6k3", "8k", "10k", "12k5", "16k", "20k"
    };
}

StripGraphicEq::StripGraphicEq (int a)
    : TreeNode ("geq", NodeKind::graphicEq, a)
{
    for (int b = 0; b < bandCount; ++b)
        bands[b] = appendChild (Parameter::real (bandNames[b], b, -15.0f, 15.0f, 61, "%.1f"));
}

} // namespace orva
