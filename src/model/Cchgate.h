#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;
class Cscfilter;

/** The noise gate of an input channel ("gate"). */
class Cchgate : public Cnode
{
public:
    explicit Cchgate (int stripIndex);

    Cparam* on = nullptr;
    Cparam* mode = nullptr;
    Cparam* thr = nullptr;
    Cparam* range = nullptr;
    Cparam* attack = nullptr;
    Cparam* hold = nullptr;
    Cparam* release = nullptr;
    Cparam* keysrc = nullptr;
    Cscfilter* filter = nullptr;
};

} // namespace orva
