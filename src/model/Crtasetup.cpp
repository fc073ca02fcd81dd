/*
 * Builds the local rta node with sixteen parameters, whose ids 0 to 15 follow the order in which
 * they are appended. Two of them, visibility and autogain, then get a start index of their own.
 */
#include "Crtasetup.h"

#include "Cparam.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // From index 1 on, the percentage is 20 + 5 * index, so index 12 is 80%.
    const char* const visibilities[] = {
        "OFF", "25%", "30%", "35%", "40%", "45%", "50%", "55%", "60%", "65%", "70%", "75%", "80%"
    };
    const char* const displayModes[] = { "BAR", "SPEC" };

    // Tied to the order of the list above: 20 + 5 * 7 = 55, so a word inserted before it would
    // shift the start value.
    constexpr int visibilityAtStart = 7; // 55%
}

Crtasetup::Crtasetup (int nodeId)
    : Cnode ("rta", NodeKind::localGroup, nodeId)
{
    using MixerWords::offOn;

    visibility = appendChild (Cparam::enumeration ("visibility", 0, visibilities));
    // Written straight to the index, which sets the start value without announcing a change.
    visibility->index = visibilityAtStart;
    gain = appendChild (Cparam::real ("gain", 1, 0.0f, 60.0f, 11, "%.0f", Cparam::unitDb));
    autogain = appendChild (Cparam::enumeration ("autogain", 2, offOn));
    autogain->index = 1;
    source = appendChild (Cparam::integer ("source", 3, -1, 33));
    pos = appendChild (Cparam::enumeration ("pos", 4, MixerWords::prePost));
    mode = appendChild (Cparam::enumeration ("mode", 5, displayModes));
    oneq = appendChild (Cparam::integer ("oneq", 6, 0, 1));
    preeq = appendChild (Cparam::enumeration ("preeq", 7, offOn));
    modeeq = appendChild (Cparam::enumeration ("modeeq", 8, displayModes));
    srceq = appendChild (Cparam::integer ("srceq", 9, 0, 195));
    soloprio = appendChild (Cparam::integer ("soloprio", 10, 0, 195));
    rtaongeq = appendChild (Cparam::integer ("rtaongeq", 11, 0, 1));
    modegeq = appendChild (Cparam::enumeration ("modegeq", 12, displayModes));
    geqpost = appendChild (Cparam::enumeration ("geqpost", 13, offOn));
    range = appendChild (Cparam::enumeration ("range", 14, offOn));
    // It has the same 11 points as gain over half the range, so index 4 is 12 dB here but 24 dB in
    // gain.
    gain30 = appendChild (Cparam::real ("gain30", 15, 0.0f, 30.0f, 11, "%.0f", Cparam::unitDb));
}

} // namespace orva
