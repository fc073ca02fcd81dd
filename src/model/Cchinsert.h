#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** The effect insert of an input channel, bus or the main LR ("insert"). */
class Cchinsert : public Cnode
{
public:
    explicit Cchinsert (int stripIndex);

    Cparam* on = nullptr;
    Cparam* sel = nullptr;
};

} // namespace orva
