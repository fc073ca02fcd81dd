/*
 * Builds the automix node of an input channel; Strip creates it for no other kind.
 */
#include "StripAutomix.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const automixGroups[] = { "OFF", "X", "Y" };
}

StripAutomix::StripAutomix (int a)
    : TreeNode ("automix", NodeKind::automix, a)
{
    group = appendChild (Parameter::enumeration ("group", 0, automixGroups));
    // 49 positions span 24 dB, so 0.5 dB each.
    weight = appendChild (Parameter::real ("weight", 1, -12.0f, 12.0f, 49, "%+5.1f", Parameter::unitDb));
}

} // namespace orva
