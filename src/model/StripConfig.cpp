/*
 * Builds the config node, choosing the source parameters by index range: up to 15 both sources, 16
 * to 20 a return pair, above that none.
 */
#include "StripConfig.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const inputSources[] = {
        "In01", "In02", "In03", "In04", "In05", "In06", "In07", "In08",
        "In09", "In10", "In11", "In12", "In13", "In14", "In15", "In16",
        "L", "R", "OFF"
    };

    const char* const usbReturns[] = {
        "U01", "U02", "U03", "U04", "U05", "U06", "U07", "U08", "U09",
        "U10", "U11", "U12", "U13", "U14", "U15", "U16", "U17", "U18"
    };

    // Index i covers returns 2i+1 and 2i+2, so index 4 is U0910.
    const char* const usbReturnPairs[] = {
        "U0102", "U0304", "U0506", "U0708", "U0910", "U1112", "U1314", "U1516", "U1718"
    };

    constexpr int lastInput = 15;
    constexpr int lastReturn = 20;
}

// The index selects the parameters while nodeId only identifies the node, so the two may differ.
StripConfig::StripConfig (int a, int nodeId)
    : TreeNode ("config", NodeKind::channelConfig, nodeId)
{
    // Names and sources belong to one side of a stereo pair only.
    name = appendChild (Parameter::text ("name", 0, 16));
    name->noLink = true;
    // Unlike the name and sources, color leaves noLink as it is.
    color = appendChild (Parameter::integer ("color", 1, 0, 15));

    if (a <= lastInput)
    {
        insrc = appendChild (Parameter::enumeration ("insrc", 2, inputSources));
        insrc->noLink = true;
        rtnsrc = appendChild (Parameter::enumeration ("rtnsrc", 3, usbReturns));
        rtnsrc->noLink = true;
    }
    else if (a <= lastReturn)
    {
        // The same name has id 2 here but 3 on inputs, and a different word table, so an index
        // cannot be carried across.
        rtnsrc = appendChild (Parameter::enumeration ("rtnsrc", 2, usbReturnPairs));
        rtnsrc->noLink = true;
    }
}

} // namespace orva
