#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;
class Cpeqband;

/** The parametric EQ of a strip ("eq"): four bands on channels and returns,
    six bands and an EQ mode on buses and the main LR. */
class Cchpeq : public Cnode
{
public:
    static constexpr int maxBands = 6;

    explicit Cchpeq (int stripIndex);

    Cparam* on = nullptr;
    Cparam* mode = nullptr; // buses and main only
    Cpeqband* bands[maxBands] {};
    int bandCount = 0;
};

} // namespace orva
