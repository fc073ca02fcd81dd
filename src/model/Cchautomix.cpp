/*
 * Builds the automix node from a group choice and a weight.
 */
#include "Cchautomix.h"

#include "Cparam.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const automixGroups[] = { "OFF", "X", "Y" };
}

Cchautomix::Cchautomix (int a)
    : Cnode ("automix", NodeKind::automix, a)
{
    group = appendChild (Cparam::enumeration ("group", 0, automixGroups));
    // 49 positions over 24 dB give 0.5 dB steps, with 0 dB at index 24.
    weight = appendChild (Cparam::real ("weight", 1, -12.0f, 12.0f, 49, "%+5.1f", Cparam::unitDb));
}

} // namespace orva
