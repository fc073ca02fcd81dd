#pragma once

#include "model/TreeNode.h"
#include "model/Parameter.h"

#include <vector>

namespace orva::bench
{

/** Every parameter below node, in tree order. */
inline void collectParameters (TreeNode& node, std::vector<Parameter*>& out)
{
    for (auto* c = node.firstChildOrNull(); c != nullptr; c = node.childAfter (c))
    {
        if (c->isParameter())
            out.push_back (static_cast<Parameter*> (c));
        else
            collectParameters (*c, out);
    }
}

} // namespace orva::bench
