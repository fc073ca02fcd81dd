#pragma once

#include "Cnode.h"

namespace orva
{

class Cparam;

/** The analyser page's settings and those of the EQ overlays (local/rta). */
class Crtasetup : public Cnode
{
public:
    explicit Crtasetup (int nodeId);

    Cparam* visibility = nullptr; // OFF, 25% .. 80%; 55% at start
    Cparam* gain = nullptr;       // 0..60 dB in 6 dB steps
    Cparam* autogain = nullptr;   // OFF, ON; ON at start
    Cparam* source = nullptr;     // -1..33
    Cparam* pos = nullptr;        // PRE, POST
    Cparam* mode = nullptr;       // BAR, SPEC
    Cparam* oneq = nullptr;       // 0..1
    Cparam* preeq = nullptr;      // OFF, ON
    Cparam* modeeq = nullptr;     // BAR, SPEC
    Cparam* srceq = nullptr;      // 0..195
    Cparam* soloprio = nullptr;   // 0..195
    Cparam* rtaongeq = nullptr;   // 0..1
    Cparam* modegeq = nullptr;    // BAR, SPEC
    Cparam* geqpost = nullptr;    // OFF, ON
    Cparam* range = nullptr;      // OFF, ON
    Cparam* gain30 = nullptr;     // 0..30 dB in 3 dB steps
};

} // namespace orva
