/*
 * Builds the routing page's parameter nodes and keeps a direct pointer to each, so page code can
 * read them without searching the tree.
 */
#include "RoutingPageState.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // The recall scope switches carry ids 0..5; the others follow them.
    constexpr int intapId = 6, usbtapId = 7, maintapId = 8, phontapId = 9, routtapselId = 10;

    // Writes index directly. Because the range starts at 0, value doubles as the index, so intap
    // starts at index 12 of 0..15. Value is not checked, so pass 0..maxValue.
    Parameter* tapWithValue (TreeNode& parent, const char* name, int id, int maxValue, int value)
    {
        auto* p = parent.appendChild (Parameter::integer (name, id, 0, maxValue));
        p->index = value;
        return p;
    }
}

RoutingPageState::RoutingPageState (int nodeId)
    : TreeNode ("routing", NodeKind::localGroup, nodeId)
{
    intap = tapWithValue (*this, "intap", intapId, 15, 12);
    usbtap = tapWithValue (*this, "usbtap", usbtapId, 15, 14);
    maintap = tapWithValue (*this, "maintap", maintapId, 15, 13);
    phontap = tapWithValue (*this, "phontap", phontapId, 15, 15);

    for (int s = 0; s < recallScopes; ++s)
        recalscope[s] = appendChild (Parameter::integer ("recalscope", s, 0, 1));

    routtapsel = tapWithValue (*this, "routtapsel", routtapselId, 11, 1);
}

} // namespace orva
