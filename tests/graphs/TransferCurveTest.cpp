#include "graphs/GainEnvelope.h"
#include "graphs/TransferCurve.h"
#include "model/Strip.h"
#include "model/StripCompressor.h"
#include "model/StripGate.h"
#include "model/Parameter.h"
#include "model/MixerTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace orva;

namespace
{
    /** The output level of an ideal gate or expander, from its definition. */
    float gateOutput (int mode, float thr, float range, float in)
    {
        if (mode == TransferCurve::ducker)
            return in >= thr ? in - range : in;
        if (mode == TransferCurve::gate)
            return in >= thr ? in : in - range;

        const float ratio = (float) (mode + 2); // EXP2 is 1:2
        return in >= thr ? in : std::max (in - range, thr + (in - thr) * ratio);
    }

    /** The knee's centre: the threshold in 6 dB units of the mixer's own scale. */
    float kneeCentre (float thr) { return thr * 6.0206f / 6.0f; }

    /** A hard-knee compressor or expander from its definition. */
    float hardOutput (int mode, float thr, float ratio, float in)
    {
        const float t = kneeCentre (thr);
        if (mode == TransferCurve::compressor)
            return in <= t ? in : t + (in - t) / ratio;
        return in >= t ? in : t + (in - t) * ratio;
    }
}

TEST (TransferCurve, GateModesFollowTheirDefinitions)
{
    for (int mode = TransferCurve::expander2; mode <= TransferCurve::ducker; ++mode)
        for (float thr : { -80.0f, -40.0f, -12.5f, 0.0f })
            for (float range : { 3.0f, 20.0f, 60.0f })
                for (float in : { -80.0f, -60.0f, -41.0f, -40.0f, -39.0f, -20.0f, -5.0f, 0.0f, 10.0f })
                    ASSERT_NEAR (in + TransferCurve::gateGain (mode, thr, range, in), gateOutput (mode, thr, range, in), 1e-4)
                        << "mode " << mode << " thr " << thr << " range " << range << " in " << in;
}

TEST (TransferCurve, GateColumnsShareOneScaleBothWays)
{
    // 80 dB over the height; 0 dB input at column H, 0 dB output at the top.
    const int w = 110, h = 76;
    std::vector<float> ys ((size_t) w);

    TransferCurve::gateColumns (TransferCurve::gate, -40.0f, 60.0f, w, h, ys.data());
    for (int i = 0; i < w; ++i)
    {
        const float in = ((float) i / h - 1.0f) * 80.0f;
        EXPECT_NEAR (ys[(size_t) i], 0.4f - gateOutput (TransferCurve::gate, -40, 60, in) * h / 80.0f, 1e-3) << i;
    }

    // Between columns 37 and 38 (the threshold) the output jumps by the range.
    EXPECT_NEAR (ys[37] - ys[38], 60.0f * h / 80.0f + 1.0f, 1e-3);
    EXPECT_NEAR (ys[(size_t) h], 0.4f, 1e-4);

    // EXP2 with a 3 dB range stops falling 3 dB below the unity line.
    TransferCurve::gateColumns (TransferCurve::expander2, -20.0f, 3.0f, w, h, ys.data());
    EXPECT_NEAR (ys[0] - (0.4f + 80.0f * h / 80.0f), 3.0f * h / 80.0f, 1e-3);
}

TEST (TransferCurve, HardKneeCompressorAndExpanderFollowTheirRatios)
{
    for (int mode : { TransferCurve::compressor, TransferCurve::expander })
        for (int r = 0; r < TransferCurve::ratioCount; ++r)
            for (float thr : { -60.0f, -30.0f, -7.5f, 0.0f })
                for (float in : { -60.0f, -45.0f, -30.0f, -20.0f, -7.0f, 0.0f, 12.0f })
                {
                    const float ratio = TransferCurve::ratioOf (r);
                    ASSERT_NEAR (in + TransferCurve::compressorGain (mode, thr, ratio, 0.0f, in),
                                 hardOutput (mode, thr, ratio, in), 2e-3 * std::max (1.0f, std::abs (in)))
                        << "mode " << mode << " ratio " << ratio << " thr " << thr << " in " << in;
                }

    EXPECT_EQ (TransferCurve::ratioOf (0), 1.1f);
    EXPECT_EQ (TransferCurve::ratioOf (6), 4.0f);
    EXPECT_EQ (TransferCurve::ratioOf (11), 100.0f);
    EXPECT_EQ (TransferCurve::ratioOf (99), 100.0f);
}

TEST (TransferCurve, KneeBendsSmoothlyBetweenBothLines)
{
    const float thr = -30.0f, ratio = 4.0f;
    const float centre = kneeCentre (thr);

    for (float knee : { 1.0f, 2.0f, 5.0f })
    {
        // Outside ±0.6·knee units of 6.02 dB the curve is the hard one.
        const float half = 0.6f * knee * 6.0206f;
        for (float in : { centre - half - 5.0f, centre - half - 0.01f, centre + half + 0.01f, centre + half + 5.0f })
            EXPECT_NEAR (in + TransferCurve::compressorGain (0, thr, ratio, knee, in), hardOutput (0, thr, ratio, in), 0.02f)
                << knee << " at " << in;

        // Inside it lies below both lines' corner and its slope runs from 1
        // down to 1/ratio without a step.
        float lastSlope = 1.0f;
        for (float in = centre - half; in < centre + half; in += 0.25f)
        {
            const auto out = [&] (float x) { return x + TransferCurve::compressorGain (0, thr, ratio, knee, x); };
            const float slope = (out (in + 0.01f) - out (in)) / 0.01f;
            EXPECT_LE (slope, lastSlope + 0.01f);
            EXPECT_GE (slope, 1.0f / ratio - 0.01f);
            EXPECT_LE (out (in), hardOutput (0, thr, ratio, in) + 1e-4f);
            lastSlope = slope;
        }
    }

    // At the knee's centre knee 5 lies 0.15·5 units below the corner, scaled by the slope.
    EXPECT_NEAR (TransferCurve::compressorGain (0, thr, ratio, 5.0f, centre), -0.75f * 6.0206f * (1.0f - 1.0f / ratio), 1e-3);
}

TEST (TransferCurve, ExtremeRatios)
{
    // 1.1 stays near unity; 100 is flat above the threshold.
    const float lo = TransferCurve::compressorGain (0, -60.0f, 1.1f, 0.0f, 0.0f);
    EXPECT_NEAR (lo, -60.2f * (1.0f - 1.0f / 1.1f), 0.01f);
    const float a = -20.0f + TransferCurve::compressorGain (0, -40.0f, 100.0f, 0.0f, -20.0f);
    const float b = 0.0f + TransferCurve::compressorGain (0, -40.0f, 100.0f, 0.0f, 0.0f);
    EXPECT_LT (b - a, 0.25f);
}

TEST (TransferCurve, ColumnsReadTheNodes)
{
    auto root = buildMixerTree();
    auto& gate = *root->channels[4]->gate;
    gate.mode->setIndex (TransferCurve::ducker);
    gate.thr->setIndex (80);    // -40 dB
    gate.range->setIndex (17);  // 20 dB

    auto& dyn = *root->channels[21]->dyn;
    dyn.mode->setIndex (TransferCurve::expander);
    dyn.thr->setIndex (60);    // -30 dB
    dyn.ratio->setIndex (3);   // 2.0
    dyn.knee->setIndex (2);

    std::vector<float> fromNode (100), direct (100);
    TransferCurve::gateColumns (gate, 100, 32, fromNode.data());
    TransferCurve::gateColumns (TransferCurve::ducker, gate.thr->realValue(), gate.range->realValue(), 100, 32, direct.data());
    EXPECT_EQ (fromNode, direct);
    EXPECT_NEAR (gate.thr->realValue(), -40.0f, 1e-5);
    EXPECT_NEAR (gate.range->realValue(), 20.0f, 1e-5);

    TransferCurve::compressorColumns (dyn, 100, 76, fromNode.data());
    TransferCurve::compressorColumns (TransferCurve::expander, dyn.thr->realValue(), 2.0f, dyn.knee->realValue(),
                                      100, 76, direct.data());
    EXPECT_EQ (fromNode, direct);
}

//==============================================================================
TEST (GainEnvelope, WidthsFollowTheStepIndices)
{
    // At the minima a single spike a third of the width high in the centre.
    const auto spike = GainEnvelope::compute (0, 0, 0, 156, 76);
    EXPECT_EQ (spike.attackStart, 78);
    EXPECT_EQ (spike.holdStart, 78);
    EXPECT_EQ (spike.holdEnd, 78);
    EXPECT_EQ (spike.releaseEnd, 78);
    EXPECT_EQ (spike.top, 76 - 52);
    EXPECT_EQ (spike.bottom, 76);

    struct Case { int attack, hold, release, a0, h0, h1, r1; };
    const Case cases[] = {
        { 120, 100, 100, 78 - 25 - 52, 78 - 25, 78 + 25, 78 + 25 + 51 },
        { 60, 50, 50, 78 - 13 - 26, 78 - 13, 78 + 13, 78 + 13 + 26 },
        { 1, 1, 1, 78, 78, 78, 79 },
    };
    for (const auto& c : cases)
    {
        const auto e = GainEnvelope::compute (c.attack, c.hold, c.release, 156, 76);
        EXPECT_EQ (e.attackStart, c.a0) << c.attack;
        EXPECT_EQ (e.holdStart, c.h0) << c.hold;
        EXPECT_EQ (e.holdEnd, c.h1) << c.hold;
        EXPECT_EQ (e.releaseEnd, c.r1) << c.release;
    }

    // Every ten release steps widen the picture by the same amount (±1 pixel rounding).
    for (int i = 10; i <= 90; i += 10)
    {
        const int step = GainEnvelope::compute (0, 0, i + 10, 156, 76).releaseEnd - GainEnvelope::compute (0, 0, i, 156, 76).releaseEnd;
        EXPECT_NEAR (step, 5, 1) << i;
    }

    auto root = buildMixerTree();
    auto& dyn = *root->channels[0]->dyn;
    dyn.attack->setIndex (60);
    dyn.hold->setIndex (50);
    dyn.release->setIndex (50);
    const auto e = GainEnvelope::compute (*dyn.attack, *dyn.hold, *dyn.release, 156, 76);
    EXPECT_EQ (e.attackStart, 78 - 13 - 26);
    EXPECT_EQ (e.releaseEnd, 78 + 13 + 26);
}
