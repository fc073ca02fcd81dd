#include "GraphicEqResponse.h"

#include <algorithm>
#include <cmath>

namespace orva
{

namespace
{
    constexpr int correctionRounds = 200;
    constexpr double closeEnough = 1.0e-6; // dB
}

GraphicEqResponse::GraphicEqResponse (const Gains& faderGains, bool trueResponse) noexcept
    : applied (faderGains)
{
    design();
    if (trueResponse)
        correct (faderGains);
}

double GraphicEqResponse::centreFrequency (int band) noexcept
{
    // Band 17 is 1 kHz; the nominal labels ("31.5", "1k25") round these.
    return 1000.0 * std::pow (10.0, (band - 17) / 10.0);
}

double GraphicEqResponse::gainDb (double frequency) const noexcept
{
    const EqSection::Phase phase (frequency);
    double power = 1.0;
    for (const auto& s : sections)
        power *= s.powerGain (phase);
    return 0.5 * EqSection::responseOfPower (power);
}

void GraphicEqResponse::design() noexcept
{
    for (int b = 0; b < bands; ++b)
        sections[(size_t) b] = EqSection::peaking (centreFrequency (b), applied[(size_t) b], bandQ);
}

void GraphicEqResponse::correct (const Gains& targets) noexcept
{
    // Each band mostly moves its own centre, so moving every band by what its
    // centre still misses settles within a few dozen rounds.
    for (int round = 0; round < correctionRounds; ++round)
    {
        double worst = 0.0;
        Gains misses {};
        for (int b = 0; b < bands; ++b)
        {
            misses[(size_t) b] = targets[(size_t) b] - gainDb (centreFrequency (b));
            worst = std::max (worst, std::abs (misses[(size_t) b]));
        }
        if (worst < closeEnough)
            return;
        for (int b = 0; b < bands; ++b)
            applied[(size_t) b] += misses[(size_t) b];
        design();
    }
}

} // namespace orva
