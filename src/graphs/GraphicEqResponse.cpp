#include "GraphicEqResponse.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orva
{

namespace
{
    constexpr int correctionRounds = 30;
    constexpr double closeEnough = 1.0e-6; // dB
    constexpr double nudge = 1.0e-3;       // dB, for the slopes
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

std::array<double, GraphicEqResponse::bands> GraphicEqResponse::centreMisses (const Gains& targets) const noexcept
{
    Gains misses {};
    for (int b = 0; b < bands; ++b)
        misses[(size_t) b] = targets[(size_t) b] - gainDb (centreFrequency (b));
    return misses;
}

void GraphicEqResponse::correct (const Gains& targets) noexcept
{
    // The response in dB is the sum of the sections' responses, so how the
    // centres move with each section's gain is one column per section.
    // Newton's steps on that settle in a handful of rounds even where
    // neighbours pull hard against each other (every fader at the opposite
    // end from the next), which simply moving each band by its own miss
    // does not survive.
    std::array<EqSection::Phase, bands> centres { makeCentres() };
    for (int round = 0; round < correctionRounds; ++round)
    {
        auto misses = centreMisses (targets);
        double worst = 0.0;
        for (double m : misses)
            worst = std::max (worst, std::abs (m));
        if (worst < closeEnough)
            return;

        std::array<std::array<double, bands>, bands> slope {};
        for (int j = 0; j < bands; ++j)
        {
            const auto nudged = EqSection::peaking (centreFrequency (j), applied[(size_t) j] + nudge, bandQ);
            for (int i = 0; i < bands; ++i)
                slope[(size_t) i][(size_t) j] = 0.5 * (EqSection::responseOfPower (nudged.powerGain (centres[(size_t) i]))
                                                       - EqSection::responseOfPower (sections[(size_t) j].powerGain (centres[(size_t) i])))
                                                / nudge;
        }
        if (! solve (slope, misses))
            break;
        for (int b = 0; b < bands; ++b)
            applied[(size_t) b] += misses[(size_t) b];
        design();
    }

    // Never a curve of nonsense: without a settled correction, show the faders as they are.
    for (double g : applied)
        if (! std::isfinite (g))
        {
            applied = targets;
            design();
            return;
        }
}

std::array<EqSection::Phase, GraphicEqResponse::bands> GraphicEqResponse::makeCentres() noexcept
{
    return [] <std::size_t... b> (std::index_sequence<b...>) {
        return std::array<EqSection::Phase, bands> { EqSection::Phase (centreFrequency ((int) b))... };
    } (std::make_index_sequence<bands>());
}

bool GraphicEqResponse::solve (std::array<std::array<double, bands>, bands>& a, Gains& x) noexcept
{
    // Gaussian elimination with partial pivoting; x holds the right side and then the solution.
    for (int c = 0; c < bands; ++c)
    {
        int pivot = c;
        for (int r = c + 1; r < bands; ++r)
            if (std::abs (a[(size_t) r][(size_t) c]) > std::abs (a[(size_t) pivot][(size_t) c]))
                pivot = r;
        if (std::abs (a[(size_t) pivot][(size_t) c]) < 1.0e-12)
            return false;
        std::swap (a[(size_t) pivot], a[(size_t) c]);
        std::swap (x[(size_t) pivot], x[(size_t) c]);
        for (int r = c + 1; r < bands; ++r)
        {
            const double f = a[(size_t) r][(size_t) c] / a[(size_t) c][(size_t) c];
            for (int k = c; k < bands; ++k)
                a[(size_t) r][(size_t) k] -= f * a[(size_t) c][(size_t) k];
            x[(size_t) r] -= f * x[(size_t) c];
        }
    }
    for (int r = bands - 1; r >= 0; --r)
    {
        double sum = x[(size_t) r];
        for (int k = r + 1; k < bands; ++k)
            sum -= a[(size_t) r][(size_t) k] * x[(size_t) k];
        x[(size_t) r] = sum / a[(size_t) r][(size_t) r];
    }
    return true;
}

} // namespace orva
