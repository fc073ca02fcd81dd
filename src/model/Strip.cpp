/*
 * Turns a strip index into a node kind and then into a set of child sections. Both constructors
 * pass the index through kindOfStrip to the base class and then call addSections, which reads back
 * kind and id. Code that walks over strips must test the optional section pointers for null.
 */
#include "Strip.h"

#include "StripAutomix.h"
#include "StripCompressor.h"
#include "StripConfig.h"
#include "StripGate.h"
#include "StripInsert.h"
#include "StripMix.h"
#include "StripEq.h"
#include "StripPreamp.h"
#include "StripGraphicEq.h"
#include "GroupMembership.h"
#include "NodeKind.h"

namespace orva
{

int Strip::kindOfStrip (int a) noexcept
{
    if (a < auxReturn)    return NodeKind::inputChannel;
    if (a < firstBus)     return NodeKind::returnChannel;
    if (a < firstFxSend)  return NodeKind::mixBus;
    if (a < mainLR)       return NodeKind::fxSendBus;
    return NodeKind::mainChannel;
}

Strip::Strip (const char* channelName, int a)
    : TreeNode (channelName, kindOfStrip (a), a)
{
    addSections();
}

Strip::Strip (int number, const char* numberFormat, int a)
    : TreeNode (number, numberFormat, kindOfStrip (a), a)
{
    addSections();
}

void Strip::addSections()
{
    const bool isInput = kind == NodeKind::inputChannel;
    const bool isReturn = kind == NodeKind::returnChannel;
    const bool isOutput = kind == NodeKind::mixBus || kind == NodeKind::mainChannel;

    // A strip uses its index for both arguments, the parameter choice and the node id.
    config = appendChild (new StripConfig (id, id));

    if (isInput || isReturn)
        preamp = appendChild (new StripPreamp (id));
    if (isInput)
        gate = appendChild (new StripGate (id));
    if (isInput || isOutput)
        dyn = appendChild (new StripCompressor (id));
    if (isInput || isOutput)
        insert = appendChild (new StripInsert (id));
    if (kind != NodeKind::fxSendBus)
        eq = appendChild (new StripEq (id));
    if (isOutput)
        geq = appendChild (new StripGraphicEq (id));

    mix = appendChild (new StripMix (id));
    grp = appendChild (new GroupMembership (id));

    if (isInput)
        automix = appendChild (new StripAutomix (id));
}

} // namespace orva
