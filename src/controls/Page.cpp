#include "Page.h"

#include "model/Cparam.h"

namespace orva
{

Cparam* Page::changedParameter (const ChangeMessage& record) noexcept
{
    if ((record.letter != 'N' && record.letter != 'I') || record.pointer == nullptr)
        return nullptr;

    // Parameter records carry the parameter itself, or a node's ready-made
    // code with its parameter; both are tree nodes.
    auto* node = static_cast<Cnode*> (record.pointer);
    return node->isParameter() ? static_cast<Cparam*> (node) : nullptr;
}

void Page::handleChange (const ChangeMessage& record)
{
    if (auto* p = changedParameter (record))
        controls.refresh (*p);

    recordArrived (record);
}

void Page::refreshAll()
{
    controls.refreshAll();
}

void Page::windowOpened()
{
    refreshAll();
}

} // namespace orva
