#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** The 31-band graphic EQ of a bus or the main LR ("geq"), its gains named
    by their band frequencies. */
class Cgeq : public Cnode
{
public:
    static constexpr int bandCount = 31;

    explicit Cgeq (int stripIndex);

    Cparam* bands[bandCount] {};
};

} // namespace orva
