#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** Name, colour and sources of a strip or DCA ("config"). */
class Cchconfig : public Cnode
{
public:
    /** The parameters follow the strip index a: input channels (and, because
        they are built with their DCA index, DCAs) have an input source and a
        USB return, returns a USB return pair, everything else neither. */
    Cchconfig (int stripIndex, int nodeId);

    Cparam* name = nullptr;
    Cparam* color = nullptr;
    Cparam* insrc = nullptr;  // null unless a <= 15
    Cparam* rtnsrc = nullptr; // null for buses, effect sends and main
};

} // namespace orva
