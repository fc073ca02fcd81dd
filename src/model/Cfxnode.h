#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** What the effect window of one slot keeps outside the mixer's parameters
    (local/effects, one node per slot, ids 0..3): the page or layer shown,
    eight panel switches, the combinator band, two needle positions and the
    A/B switch. The eight switches share the name "fxbtn" and id 0; panels
    reach them through fxbtn[]. */
class Cfxnode : public Cnode
{
public:
    static constexpr int buttonCount = 8;

    explicit Cfxnode (int slot);

    Cparam* fxlayer = nullptr;         // 0..3
    Cparam* fxbtn[buttonCount] {};     // 0..1
    Cparam* fxcombisel = nullptr;      // low, lomid, mid, himid, high
    Cparam* fxfaircompVu = nullptr;    // "fxfaircomp_vu" 0..21
    Cparam* fxulticompVu = nullptr;    // "fxulticomp_vu" 0..31
    Cparam* fxAB = nullptr;            // 0..1
};

} // namespace orva
