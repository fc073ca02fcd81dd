#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** Automatic mixing group and weight of an input channel ("automix"). */
class StripAutomix : public TreeNode
{
public:
    explicit StripAutomix (int stripIndex);

    Parameter* group = nullptr;
    Parameter* weight = nullptr;
};

} // namespace orva
