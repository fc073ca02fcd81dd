/*
 * Builds the rta preferences node from two word lists and one real range, under ids 0 to 2.
 */
#include "Crtaprefs.h"

#include "Cparam.h"
#include "NodeKind.h"

namespace orva
{

namespace
{
    const char* const detectors[] = { "PEAK", "RMS" };
    // The index is the hold time in seconds, with 0 for OFF: index 3 is "3s".
    const char* const peakHoldTimes[] = { "OFF", "1s", "2s", "3s", "4s", "5s", "6s", "7s", "8s" };
}

Crtaprefs::Crtaprefs()
    : Cnode ("rta", NodeKind::container, 0)
{
    det = appendChild (Cparam::enumeration ("det", 0, detectors));
    decay = appendChild (Cparam::real ("decay", 1, 0.25f, 16.0f, -19, "%.2f", Cparam::unitS));
    peakhold = appendChild (Cparam::enumeration ("peakhold", 2, peakHoldTimes));
}

} // namespace orva
