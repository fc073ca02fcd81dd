#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;
class Cchconfig;

/** A DCA group /dca/1../dca/4, with the strip index 32 + DCA index as id. */
class Cdca : public Cnode
{
public:
    static constexpr int count = 4;
    static constexpr int firstStrip = 32;

    explicit Cdca (int dcaIndex);

    Cparam* on = nullptr;
    Cparam* fader = nullptr;
    Cchconfig* config = nullptr;
};

} // namespace orva
