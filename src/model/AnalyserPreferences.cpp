/*
 * Builds the analyser preferences node: detector, decay and peak hold, under ids 0 to 2.
 */
#include "AnalyserPreferences.h"

#include "Parameter.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const detectors[] = { "PEAK", "RMS" };
    // The index equals the hold time in seconds, with 0 for OFF.
    const char* const peakHoldTimes[] = { "OFF", "1s", "2s", "3s", "4s", "5s", "6s", "7s", "8s" };
}

AnalyserPreferences::AnalyserPreferences()
    : TreeNode ("rta", NodeKind::container, 0)
{
    det = appendChild (Parameter::enumeration ("det", 0, detectors));
    decay = appendChild (Parameter::real ("decay", 1, 0.25f, 16.0f, -19, "%.2f", Parameter::unitS));
    peakhold = appendChild (Parameter::enumeration ("peakhold", 2, peakHoldTimes));
}

} // namespace orva
