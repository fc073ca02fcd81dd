/*
 * Assembles a strip from its index. Both constructors pass the index through kindOfStrip to the
 * base class and then call addSections, which reads the resulting kind to decide which section
 * nodes to append. The strip index doubles as the node id handed to every section.
 */
#include "Cchannel.h"

#include "Cchautomix.h"
#include "Cchcomp.h"
#include "Cchconfig.h"
#include "Cchgate.h"
#include "Cchinsert.h"
#include "Cchmix.h"
#include "Cchpeq.h"
#include "Cchpreamp.h"
#include "Cgeq.h"
#include "Cgrpmap.h"
#include "NodeKind.h"

namespace orva
{

int Cchannel::kindOfStrip (int a) noexcept
{
    // The tests run upwards and each relies on the earlier ones having failed: 16 to 20 are
    // returns, 21 to 26 buses, 27 to 30 effect sends. An index from 31 up counts as main.
    if (a < auxReturn)    return NodeKind::inputChannel;
    if (a < firstBus)     return NodeKind::returnChannel;
    if (a < firstFxSend)  return NodeKind::mixBus;
    if (a < mainLR)       return NodeKind::fxSendBus;
    return NodeKind::mainChannel;
}

Cchannel::Cchannel (const char* channelName, int a)
    : Cnode (channelName, kindOfStrip (a), a)
{
    addSections();
}

Cchannel::Cchannel (int number, const char* numberFormat, int a)
    : Cnode (number, numberFormat, kindOfStrip (a), a)
{
    addSections();
}

void Cchannel::addSections()
{
    const bool isInput = kind == NodeKind::inputChannel;
    const bool isReturn = kind == NodeKind::returnChannel;
    const bool isOutput = kind == NodeKind::mixBus || kind == NodeKind::mainChannel;

    config = appendChild (new Cchconfig (id, id));

    if (isInput || isReturn)
        preamp = appendChild (new Cchpreamp (id));
    if (isInput)
        gate = appendChild (new Cchgate (id));
    if (isInput || isOutput)
        dyn = appendChild (new Cchcomp (id));
    if (isInput || isOutput)
        insert = appendChild (new Cchinsert (id));
    // An effect send gets none of the optional sections, just config, mix and grp.
    if (kind != NodeKind::fxSendBus)
        eq = appendChild (new Cchpeq (id));
    if (isOutput)
        geq = appendChild (new Cgeq (id));

    mix = appendChild (new Cchmix (id));
    grp = appendChild (new Cgrpmap (id));

    if (isInput)
        automix = appendChild (new Cchautomix (id));
}

} // namespace orva
