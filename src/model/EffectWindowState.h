#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** What the effect window of one slot keeps outside the mixer's parameters
    (local/effects, one node per slot, ids 0..3): the page or layer shown,
    eight panel switches, the combinator band, two needle positions and the
    A/B switch. The eight switches share the name "fxbtn" and id 0; panels
    reach them through fxbtn[]. */
class EffectWindowState : public TreeNode
{
public:
    static constexpr int buttonCount = 8;

    explicit EffectWindowState (int slot);

    Parameter* fxlayer = nullptr;         // 0..3
    Parameter* fxbtn[buttonCount] {};     // 0..1
    Parameter* fxcombisel = nullptr;      // low, lomid, mid, himid, high
    Parameter* fxfaircompVu = nullptr;    // "fxfaircomp_vu" 0..21
    Parameter* fxulticompVu = nullptr;    // "fxulticomp_vu" 0..31
    Parameter* fxAB = nullptr;            // 0..1
};

} // namespace orva
