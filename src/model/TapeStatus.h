#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** The USB recorder's transport (/-stat/tape). */
class TapeStatus : public TreeNode
{
public:
    TapeStatus();

    Parameter* state = nullptr;
    Parameter* file = nullptr;
    Parameter* etime = nullptr; // elapsed seconds
    Parameter* rtime = nullptr; // remaining seconds, negative when unknown
};

} // namespace orva
