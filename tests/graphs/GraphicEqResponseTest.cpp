#include "graphs/GraphicEqResponse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

using namespace orva;

namespace
{
    using Gains = GraphicEqResponse::Gains;

    Gains faders (std::initializer_list<std::pair<int, double>> set)
    {
        Gains g {};
        for (const auto& [band, gain] : set)
            g[(size_t) band] = gain;
        return g;
    }

    /** The highest gain between two bands' centres, sampled finely. */
    double peakBetween (const GraphicEqResponse& r, int fromBand, int toBand, double* where = nullptr)
    {
        const double f0 = GraphicEqResponse::centreFrequency (fromBand), f1 = GraphicEqResponse::centreFrequency (toBand);
        double best = -1.0e9;
        for (int k = 0; k <= 400; ++k)
        {
            const double f = f0 * std::pow (f1 / f0, k / 400.0);
            if (const double g = r.gainDb (f); g > best)
            {
                best = g;
                if (where != nullptr)
                    *where = f;
            }
        }
        return best;
    }
}

TEST (GraphicEqResponse, CentresFollowTheThirdOctaveSeriesFrom20HzTo20kHz)
{
    EXPECT_NEAR (GraphicEqResponse::centreFrequency (0), 19.95, 0.01);
    EXPECT_DOUBLE_EQ (GraphicEqResponse::centreFrequency (17), 1000.0);
    EXPECT_NEAR (GraphicEqResponse::centreFrequency (30), 19953.0, 1.0);
}

TEST (GraphicEqResponse, FlatFadersGiveAFlatLineInBothKinds)
{
    for (bool trueResponse : { false, true })
    {
        const GraphicEqResponse r (Gains {}, trueResponse);
        for (double f : { 20.0, 63.0, 440.0, 1000.0, 7000.0, 20000.0 })
            EXPECT_NEAR (r.gainDb (f), 0.0, 1.0e-9) << f << " Hz, true response " << trueResponse;
    }
}

TEST (GraphicEqResponse, BandsAloneAndTogetherAsTheTwoKindsDrawThem)
{
    struct Case
    {
        const char* what;
        bool trueResponse;
        Gains gains;
        int band;          // whose centre is read
        double atCentre;   // the gain there
        double tolerance;
    };

    const Case cases[] = {
        // One band alone peaks at its own centre at its fader value in both kinds.
        { "GEQ 1k at +12",          false, faders ({ { 17, 12.0 } }),                 17, 12.0,  1.0e-6 },
        { "TEQ 1k at +12",          true,  faders ({ { 17, 12.0 } }),                 17, 12.0,  1.0e-4 },
        { "TEQ 20 Hz at +12",       true,  faders ({ { 0, 12.0 } }),                  0,  12.0,  1.0e-4 },
        { "TEQ 20 kHz at -15",      true,  faders ({ { 30, -15.0 } }),                30, -15.0, 1.0e-4 },
        // The true-response kind keeps the boosted band's neighbour where its fader is.
        { "TEQ 1k +12, 1k25 read",  true,  faders ({ { 17, 12.0 } }),                 18, 0.0,   1.0e-4 },
        // Neighbours boosted together: the corrected kind stays on the faders.
        { "TEQ 1k and 1k25 at +6",  true,  faders ({ { 17, 6.0 }, { 18, 6.0 } }),     17, 6.0,   1.0e-4 },
        { "TEQ zigzag +9/-9",       true,  faders ({ { 10, 9.0 }, { 11, -9.0 }, { 12, 9.0 } }), 11, -9.0, 1.0e-4 },
    };

    for (const auto& c : cases)
    {
        const GraphicEqResponse r (c.gains, c.trueResponse);
        EXPECT_NEAR (r.gainDb (GraphicEqResponse::centreFrequency (c.band)), c.atCentre, c.tolerance) << c.what;
    }

    // The plain kind lets the boosted band spill into its neighbour's centre.
    const GraphicEqResponse plainOne (faders ({ { 17, 12.0 } }), false);
    EXPECT_GT (plainOne.gainDb (GraphicEqResponse::centreFrequency (18)), 1.0);
}

TEST (GraphicEqResponse, OneTrueResponseBandPeaksAtItsCentre)
{
    const GraphicEqResponse r (faders ({ { 17, 12.0 } }), true);
    double where = 0.0;
    EXPECT_NEAR (peakBetween (r, 16, 18, &where), 12.0, 1.0e-3);
    EXPECT_NEAR (where, 1000.0, 1000.0 * 0.01);
}

TEST (GraphicEqResponse, PlainNeighboursSumAboveTheirFadersWhereTrueOnesDoNot)
{
    struct Case
    {
        std::initializer_list<std::pair<int, double>> set;
        int from, to;   // the bands boosted
        double fader;
    };
    const Case cases[] = {
        { { { 17, 6.0 }, { 18, 6.0 } }, 17, 18, 6.0 },
        { { { 4, 12.0 }, { 5, 12.0 }, { 6, 12.0 } }, 4, 6, 12.0 },
        { { { 26, -9.0 }, { 27, -9.0 } }, 26, 27, -9.0 },
    };
    for (const auto& c : cases)
    {
        const GraphicEqResponse plain (faders (c.set), false), corrected (faders (c.set), true);
        for (int b = c.from; b <= c.to; ++b)
        {
            const double centre = GraphicEqResponse::centreFrequency (b);
            // A cut sums below the fader as a boost sums above it.
            EXPECT_GT (std::abs (plain.gainDb (centre)), std::abs (c.fader) + 1.0) << "band " << b;
            EXPECT_NEAR (corrected.gainDb (centre), c.fader, 1.0e-4) << "band " << b;
        }
        // The corrected sections hold back to make room for their neighbours.
        EXPECT_LT (std::abs (corrected.sectionGains()[(size_t) c.from]), std::abs (c.fader));
    }
}

TEST (GraphicEqResponse, TheCorrectionHoldsForTheWildestFaders)
{
    // Every band at the opposite end from its neighbours: the hardest case
    // for the correction, which must still land on the faders.
    Gains zigzag {};
    for (int b = 0; b < GraphicEqResponse::bands; ++b)
        zigzag[(size_t) b] = b % 2 == 0 ? 15.0 : -15.0;
    const GraphicEqResponse r (zigzag, true);
    for (int b = 0; b < GraphicEqResponse::bands; ++b)
    {
        EXPECT_NEAR (r.gainDb (GraphicEqResponse::centreFrequency (b)), zigzag[(size_t) b], 1.0e-3) << "band " << b;
        EXPECT_TRUE (std::isfinite (r.sectionGains()[(size_t) b])) << "band " << b;
    }
}
