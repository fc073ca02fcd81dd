#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** The selected strip and what the channel editors keep about it
    (local/chan): the strip, the selected EQ band, a parked gain per band and
    the paste scope switches of copy and paste. */
class SelectedStripState : public TreeNode
{
public:
    static constexpr int bandCount = 6;
    static constexpr int pasteScopes = 6;
    static constexpr int selidxId = 100;

    /** The paste scope switches, in order. */
    enum PasteScope { scopeConfig, scopePreamp, scopeGate, scopeEq, scopeDyn, scopeMix };

    explicit SelectedStripState (int nodeId);

    Parameter* selidx = nullptr;                 // strip index 0..31 (id 100)
    Parameter* eqband = nullptr;                 // 0..5
    Parameter* cheqgain[bandCount] {};           // -15..+15 dB, ids 0..5, 0 dB at start
    Parameter* pastescope[pasteScopes] {};       // 0..1, ids 0..5, 1 at start
};

} // namespace orva
