#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** What the mixer's analyser listens to (/-stat/rta). */
class Crta : public Cnode
{
public:
    Crta();

    Cparam* source = nullptr;
    Cparam* pos = nullptr;
};

} // namespace orva
