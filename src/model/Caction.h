#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** One-shot commands to the mixer (/-action). */
class Caction : public Cnode
{
public:
    Caction();

    Cparam* initall = nullptr;
    Cparam* savestate = nullptr;
    Cparam* clearsolo = nullptr;
    Cparam* updnet = nullptr;
    Cparam* wlanscan = nullptr;
    Cparam* setclock = nullptr;
    Cparam* editname = nullptr;
    Cparam* pastepreset = nullptr;
};

} // namespace orva
