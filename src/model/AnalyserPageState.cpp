/*
 * Builds the node of analyser display settings as parameters with fixed ids 0 to 15, in the order
 * they are appended. Word tables give the enumerations their choices, and a parameter's index
 * picks the word. Visibility and automatic gain get their starting index right after creation; the
 * others keep what the factory gave them.
 */
#include "AnalyserPageState.h"

#include "Parameter.h"
#include "MixerWords.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    // Past OFF, index i stands for 20 + 5i percent: index 1 is 25% and index 12 is 80%. Inserting
    // a word would change what visibilityAtStart selects.
    const char* const visibilities[] = {
        "OFF", "25%", "30%", "35%", "40%", "45%", "50%", "55%", "60%", "65%", "70%", "75%", "80%"
    };
    const char* const displayModes[] = { "BAR", "SPEC" };

    constexpr int visibilityAtStart = 7; // 55%
}

AnalyserPageState::AnalyserPageState (int nodeId)
    : TreeNode ("rta", NodeKind::localGroup, nodeId)
{
    using MixerWords::offOn;

    visibility = appendChild (Parameter::enumeration ("visibility", 0, visibilities));
    visibility->index = visibilityAtStart;
    gain = appendChild (Parameter::real ("gain", 1, 0.0f, 60.0f, 11, "%.0f", Parameter::unitDb));
    autogain = appendChild (Parameter::enumeration ("autogain", 2, offOn));
    autogain->index = 1;
    source = appendChild (Parameter::integer ("source", 3, -1, 33));
    pos = appendChild (Parameter::enumeration ("pos", 4, MixerWords::prePost));
    mode = appendChild (Parameter::enumeration ("mode", 5, displayModes));
    oneq = appendChild (Parameter::integer ("oneq", 6, 0, 1));
    preeq = appendChild (Parameter::enumeration ("preeq", 7, offOn));
    modeeq = appendChild (Parameter::enumeration ("modeeq", 8, displayModes));
    srceq = appendChild (Parameter::integer ("srceq", 9, 0, 195));
    soloprio = appendChild (Parameter::integer ("soloprio", 10, 0, 195));
    rtaongeq = appendChild (Parameter::integer ("rtaongeq", 11, 0, 1));
    modegeq = appendChild (Parameter::enumeration ("modegeq", 12, displayModes));
    geqpost = appendChild (Parameter::enumeration ("geqpost", 13, offOn));
    range = appendChild (Parameter::enumeration ("range", 14, offOn));
    // Has the same 11 positions as gain over half the span, so index 5 is 15 dB here and 30 dB
    // there.
    gain30 = appendChild (Parameter::real ("gain30", 15, 0.0f, 30.0f, 11, "%.0f", Parameter::unitDb));
}

} // namespace orva
