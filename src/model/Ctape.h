#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** The USB recorder's transport (/-stat/tape). */
class Ctape : public Cnode
{
public:
    Ctape();

    Cparam* state = nullptr;
    Cparam* file = nullptr;
    Cparam* etime = nullptr; // elapsed seconds
    Cparam* rtime = nullptr; // remaining seconds, negative when unknown
};

} // namespace orva
