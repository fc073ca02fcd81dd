#pragma once

#include "TreeNode.h"

namespace orva
{

class Parameter;

/** The analyser page's settings and those of the EQ overlays (local/rta). */
class AnalyserPageState : public TreeNode
{
public:
    explicit AnalyserPageState (int nodeId);

    Parameter* visibility = nullptr; // OFF, 25% .. 80%; 55% at start
    Parameter* gain = nullptr;       // 0..60 dB in 6 dB steps
    Parameter* autogain = nullptr;   // OFF, ON; ON at start
    Parameter* source = nullptr;     // -1..33
    Parameter* pos = nullptr;        // PRE, POST
    Parameter* mode = nullptr;       // BAR, SPEC
    Parameter* oneq = nullptr;       // 0..1
    Parameter* preeq = nullptr;      // OFF, ON
    Parameter* modeeq = nullptr;     // BAR, SPEC
    Parameter* srceq = nullptr;      // 0..195
    Parameter* soloprio = nullptr;   // 0..195
    Parameter* rtaongeq = nullptr;   // 0..1
    Parameter* modegeq = nullptr;    // BAR, SPEC
    Parameter* geqpost = nullptr;    // OFF, ON
    Parameter* range = nullptr;      // OFF, ON
    Parameter* gain30 = nullptr;     // 0..30 dB in 3 dB steps
};

} // namespace orva
