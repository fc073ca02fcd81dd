#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** The selected strip and what the channel editors keep about it
    (local/chan): the strip, the selected EQ band, a parked gain per band and
    the paste scope switches of copy and paste. */
class Cchannode : public Cnode
{
public:
    static constexpr int bandCount = 6;
    static constexpr int pasteScopes = 6;
    static constexpr int selidxId = 100;

    /** The paste scope switches, in order. */
    enum PasteScope { scopeConfig, scopePreamp, scopeGate, scopeEq, scopeDyn, scopeMix };

    explicit Cchannode (int nodeId);

    Cparam* selidx = nullptr;                 // strip index 0..31 (id 100)
    Cparam* eqband = nullptr;                 // 0..5
    Cparam* cheqgain[bandCount] {};           // -15..+15 dB, ids 0..5, 0 dB at start
    Cparam* pastescope[pasteScopes] {};       // 0..1, ids 0..5, 1 at start
};

} // namespace orva
