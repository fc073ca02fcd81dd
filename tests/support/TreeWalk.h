#pragma once

#include "model/Cnode.h"
#include "model/Cparam.h"

#include <functional>
#include <string>
#include <vector>

namespace orva::test
{

/** Visits a node and everything below it in tree order. */
inline void forEachNode (Cnode& node, const std::function<void (Cnode&)>& visit)
{
    visit (node);
    for (auto* c = node.firstChildOrNull(); c != nullptr; c = node.childAfter (c))
        forEachNode (*c, visit);
}

/** Every parameter at or below node, in tree order. */
inline std::vector<Cparam*> parametersBelow (Cnode& node)
{
    std::vector<Cparam*> params;
    forEachNode (node, [&] (Cnode& n)
    {
        if (n.isParameter())
            params.push_back (static_cast<Cparam*> (&n));
    });
    return params;
}

/** The text a parameter shows for its value. */
inline std::string display (const Cparam& p)
{
    char text[Cparam::displayCapacity];
    p.formatValue (text);
    return text;
}

} // namespace orva::test
