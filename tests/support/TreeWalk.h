#pragma once

#include "model/TreeNode.h"
#include "model/Parameter.h"

#include <functional>
#include <string>
#include <vector>

namespace orva::test
{

/** Visits a node and everything below it in tree order. */
inline void forEachNode (TreeNode& node, const std::function<void (TreeNode&)>& visit)
{
    visit (node);
    for (auto* c = node.firstChildOrNull(); c != nullptr; c = node.childAfter (c))
        forEachNode (*c, visit);
}

/** Every parameter at or below node, in tree order. */
inline std::vector<Parameter*> parametersBelow (TreeNode& node)
{
    std::vector<Parameter*> params;
    forEachNode (node, [&] (TreeNode& n)
    {
        if (n.isParameter())
            params.push_back (static_cast<Parameter*> (&n));
    });
    return params;
}

/** The text a parameter shows for its value. */
inline std::string display (const Parameter& p)
{
    char text[Parameter::displayCapacity];
    p.formatValue (text);
    return text;
}

} // namespace orva::test
