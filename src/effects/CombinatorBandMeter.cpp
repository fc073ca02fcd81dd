/*
 * Turns one meter value into the run of segments to light, by one of three readings, and hands
 * that run to the LED column.
 */
#include "CombinatorBandMeter.h"

#include "EffectPanel.h"

#include <cmath>

namespace orva
{

namespace
{
    constexpr float segmentsPerUnit = 6.0f;
    constexpr float peakSteps[CombinatorBandMeter::segments] = { 0.2f, 2,  4,  6,  8,  10, 12, 15, 18, 21, 24,
                                                       27,   30, 33, 36, 39, 42, 45, 48, 51, 54 };
    constexpr float silence = -100.0f;
}

CombinatorBandMeter::Run CombinatorBandMeter::runFor (Mode mode, float gainDb, int16_t value) noexcept
{
    const float level = (float) value * EffectPanel::meterScale;
    const float v = level * segmentsPerUnit + 0.5f;

    switch (mode)
    {
        case Mode::gainReduction:
        {
            // The gain mark and the run between it and the reduction's end.
            const int mark = middle - (int) (gainDb - 0.5f);
            // With a gain of 0 dB and a level of 0.5 the mark is 10 and v is 3.5, so end is 7 and
            // segments 7 to 10 light.
            const int end = mark - (int) v;
            return { juce::jlimit (0, segments, juce::jmin (mark, end)), juce::jlimit (0, segments, juce::jmax (mark, end) + 1) };
        }
        case Mode::peak:
        {
            // The logarithm needs a level above zero; silence lies below every step, which leaves
            // the run empty. At -5 dB the first step exceeded is -6, so segments 3 to 20 light.
            const float db = level > 0.0f ? 20.0f * std::log10 (level) : silence;
            int k = 0;
            while (k < segments && ! (db > -peakSteps[k]))
                ++k;
            return { k, segments };
        }
        case Mode::sideChain:
        {
            // A level of 0.5 lights segment 13; a position off the column lights nothing.
            const int lit = (int) v + middle;
            return lit >= 0 && lit < segments ? Run { lit, lit + 1 } : Run {};
        }
    }
    return {};
}

void CombinatorBandMeter::show (Mode mode, float gainDb, int16_t value)
{
    const auto run = runFor (mode, gainDb, value);
    setLit (run.first, run.end);
}

} // namespace orva
