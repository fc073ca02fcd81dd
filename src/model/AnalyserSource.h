#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** What the mixer's analyser listens to (/-stat/rta). */
class AnalyserSource : public TreeNode
{
public:
    AnalyserSource();

    Parameter* source = nullptr;
    Parameter* pos = nullptr;
};

} // namespace orva
