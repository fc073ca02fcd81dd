#pragma once

#include "model/Cnode.h"
#include "model/Cparam.h"

#include <vector>

namespace orva::bench
{

/** Every parameter below node, in tree order. */
inline void collectParameters (Cnode& node, std::vector<Cparam*>& out)
{
    for (auto* c = node.firstChildOrNull(); c != nullptr; c = node.childAfter (c))
    {
        if (c->isParameter())
            out.push_back (static_cast<Cparam*> (c));
        else
            collectParameters (*c, out);
    }
}

} // namespace orva::bench
