#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** One band of a parametric EQ, named by its band number. */
class Cpeqband : public Cnode
{
public:
    Cpeqband (int bandNumber, int stripIndex);

    Cparam* type = nullptr;
    Cparam* f = nullptr;
    Cparam* g = nullptr;
    Cparam* q = nullptr;
};

} // namespace orva
