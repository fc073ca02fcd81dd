#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** One band of a parametric EQ, named by its band number. */
class EqBand : public TreeNode
{
public:
    EqBand (int bandNumber, int stripIndex);

    Parameter* type = nullptr;
    Parameter* f = nullptr;
    Parameter* g = nullptr;
    Parameter* q = nullptr;
};

} // namespace orva
