#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** The effect insert of an input channel, bus or the main LR ("insert"). */
class StripInsert : public TreeNode
{
public:
    explicit StripInsert (int stripIndex);

    Parameter* on = nullptr;
    Parameter* sel = nullptr;
};

} // namespace orva
