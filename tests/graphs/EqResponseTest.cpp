/*
 * These tests check the filter mathematics behind the EQ graphs against formulas written out
 * independently here. A band's analog prototype is evaluated at the warped frequency and must
 * agree in dB with the digital section that EqSection builds for the same settings. The EqResponse
 * tests then build on that: they combine sections into a whole strip's curve, choose which
 * sections each drawing pass covers, map frequency and gain to pixels and load a strip from the
 * mixer tree. EqResponse works in doubled decibels, 20·log10 of the power gain, so its expected
 * values are twice those of the section tests.
 */
#include "graphs/EqResponse.h"
#include "graphs/EqSection.h"
#include "model/Strip.h"
#include "model/StripEq.h"
#include "model/StripPreamp.h"
#include "model/Parameter.h"
#include "model/EqBand.h"
#include "model/MixerTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

using namespace orva;

namespace
{
    using Complex = std::complex<double>;
    constexpr double pi = 3.14159265358979323846;

    /** c2·s² + c1·s + c0. */
    struct Poly
    {
        // Highest power first, so { 1, r2, 1 } reads s² + √2·s + 1.
        double c2, c1, c0;
        Complex at (Complex s) const { return c2 * s * s + c1 * s + c0; }
    };

    /** The analog prototype of a band, normalised to its centre or corner
        frequency. The bilinear transform maps it onto the digital section:
        the digital response at f is the prototype's at s = jΩ with
        Ω = tan(πf/fs) / tan(πf0/fs). */
    struct Prototype
    {
        Poly numerator, denominator;
    };

    // Boost and cut have separate cases where one formula would not mirror: the cut is the boost
    // of the opposite gain with numerator and denominator exchanged. Types that ignore g or q
    // leave them out of their polynomials.
    Prototype prototypeOf (int type, double g, double q)
    {
        // The gain as an amplitude factor: +6 dB gives v = 1.995 and a = 1.413, -6 dB gives v =
        // 0.501.
        const double v = std::pow (10.0, g / 20.0);
        const double a = std::sqrt (v);
        const double r2 = std::sqrt (2.0);

        switch (type)
        {
            case EqSection::lowCut:  return { { 1, 0, 0 }, { 1, r2, 1 } };
            case EqSection::highCut: return { { 0, 0, 1 }, { 1, r2, 1 } };
            // At the centre s = j, so s² + 1 vanishes and the middle terms remain: (a/q) /
            // (1/(a·q)) = a² = v. A negative gain inverts a, which exchanges the two polynomials
            // by itself, so no case for cuts is needed.
            case EqSection::peak:    return { { 1, a / q, 1 }, { 1, 1 / (a * q), 1 } };
            case EqSection::varQPeak:
                // The boost puts the whole gain into the numerator's middle term and leaves the
                // denominator at 1/q; the cut does the reverse. Either way the quotient at s = j
                // is v.
                return v >= 1 ? Prototype { { 1, v / q, 1 }, { 1, 1 / q, 1 } }
                              : Prototype { { 1, 1 / q, 1 }, { 1, 1 / (v * q), 1 } };
            case EqSection::lowShelf:
                // Towards s = 0 the constant terms decide and give v; towards high frequencies the
                // s² terms give 1. The high shelf below has these two ends exchanged.
                return v >= 1 ? Prototype { { 1, std::sqrt (2 * v), v }, { 1, r2, 1 } }
                              : Prototype { { 1, r2, 1 }, { 1, std::sqrt (2 / v), 1 / v } };
            case EqSection::highShelf:
                return v >= 1 ? Prototype { { v, std::sqrt (2 * v), 1 }, { 1, r2, 1 } }
                              : Prototype { { 1, r2, 1 }, { 1 / v, std::sqrt (2 / v), 1 } };
            // An unknown type is 1/1, flat at 0 dB.
            default: return { { 0, 0, 1 }, { 0, 0, 1 } };
        }
    }

    double prototypeDb (const Prototype& p, double f0, double f)
    {
        // 96000 takes the place of fs in the formula above. At f = f0 the quotient of the tangents
        // is 1 and s is exactly j.
        const Complex s (0.0, std::tan (pi * f / 96000.0) / std::tan (pi * f0 / 96000.0));
        return 20.0 * std::log10 (std::abs (p.numerator.at (s) / p.denominator.at (s)));
    }

    double sectionDb (const EqSection& s, double f)
    {
        // powerGain is the squared magnitude, hence a factor of 10 where prototypeDb, working on
        // the magnitude, uses 20.
        return 10.0 * std::log10 (s.powerGain (EqSection::Phase (f)));
    }

    // The ends coincide with the lowest and highest f0 used below, so sections are also probed
    // right on their own frequency and as far from it as possible.
    const double probeFrequencies[] = { 20.0, 31.5, 100.0, 440.0, 1000.0, 3150.0, 10000.0, 20000.0 };
}

//==============================================================================
TEST (EqSection, EveryBandTypeMatchesItsAnalogPrototype)
{
    // Counting through the types needs the enumerators from lowCut to highCut to be consecutive.
    for (int type = EqSection::lowCut; type <= EqSection::highCut; ++type)
        for (double f0 : { 20.0, 125.0, 1000.0, 20000.0 })
            for (double g : { -15.0, -6.0, -0.25, 0.0, 0.25, 6.0, 15.0 })
                for (double q : { 10.0, 2.0, 0.3 })
                {
                    const auto section = EqSection::forBand (type, f0, g, q);
                    const auto prototype = prototypeOf (type, g, q);

                    for (double f : probeFrequencies)
                    {
                        // The loose tolerance is reached at the extremes: a high cut at 20 Hz
                        // probed at 20 kHz has Ω of about 1172, and -40·log10 (1172) is about
                        // -122.8 dB.
                        const double expected = prototypeDb (prototype, f0, f);
                        // Deep in a cut's stop band only the order of magnitude matters.
                        const double tolerance = expected < -120.0 ? 1e-3 : 1e-7;
                        // The assertion ends the test at the first mismatch; otherwise one wrong
                        // coefficient would print a message for nearly every combination.
                        ASSERT_NEAR (sectionDb (section, f), expected, tolerance)
                            << "type " << type << " f0 " << f0 << " g " << g << " q " << q << " at " << f;
                    }
                }
}

TEST (EqSection, GainTypesMeetTheirGainWhereTheyShould)
{
    // A peak reaches its gain at its centre (to the precision of the
    // mixer's own dB factor); a shelf far out on its own side; the
    // Butterworth cuts are 3 dB down at their corner.
    for (double g : { -15.0, -6.0, 6.0, 15.0 })
    {
        EXPECT_NEAR (sectionDb (EqSection::peaking (1000, g, 2), 1000), g, 1e-7);
        EXPECT_NEAR (sectionDb (EqSection::varQPeaking (1000, g, 2), 1000), g, 1e-7);
        EXPECT_NEAR (sectionDb (EqSection::lowShelving (2000, g), 20), g, 0.01);
        EXPECT_NEAR (sectionDb (EqSection::highShelving (200, g), 20000), g, 0.05);
        // The shelf has not quite died away a decade above its corner: with Ω about 11.7, a gain
        // of 15 dB still leaves about 0.007 dB, so the tolerance cannot be as tight as at a peak's
        // centre.
        EXPECT_NEAR (sectionDb (EqSection::lowShelving (2000, g), 20000), 0.0, 0.05);
    }

    // Half the power at the corner: 10·log10 (1/2) = -3.0103.
    EXPECT_NEAR (sectionDb (EqSection::butterworthHighPass (1000), 1000), -3.0103, 1e-4);
    EXPECT_NEAR (sectionDb (EqSection::butterworthLowPass (1000), 1000), -3.0103, 1e-4);
}

TEST (EqSection, CutsMirrorBoostsAndVariableQIsWider)
{
    const auto boost = EqSection::peaking (1000, 6, 2);
    const auto cut = EqSection::peaking (1000, -6, 2);
    const auto vBoost = EqSection::varQPeaking (1000, 6, 2);
    const auto vCut = EqSection::varQPeaking (1000, -6, 2);

    for (double f : probeFrequencies)
    {
        // A sum of zero in dB means the two responses are reciprocal, so a cut undoes a boost of
        // the same size at each probed frequency.
        EXPECT_NEAR (sectionDb (boost, f) + sectionDb (cut, f), 0.0, 1e-7) << f;
        EXPECT_NEAR (sectionDb (vBoost, f) + sectionDb (vCut, f), 0.0, 1e-7) << f;
    }

    // The variable-Q band takes its width from the boost side: at the same
    // Q and gain it is wider than the peak, which splits the gain between
    // both sides.
    for (double octaves : { 0.5, 1.0, 2.0 })
    {
        const double f = 1000.0 * std::pow (2.0, octaves);
        // With v = 1.995 and Q = 2 the middle terms are 0.998 over 0.5 here and 0.706 over 0.354
        // for the peak. The quotient and so the centre gain are equal, but the larger terms hold
        // the gain further out.
        EXPECT_GT (sectionDb (vBoost, f), sectionDb (boost, f) + 0.1) << octaves;
    }
}

TEST (EqSection, ParametersATypeDoesNotUseChangeNothing)
{
    // Compared without a tolerance: a parameter the type does not use must stay out of the
    // arithmetic altogether, not just have a small effect.
    auto same = [] (const EqSection& a, const EqSection& b) {
        return a.b0 == b.b0 && a.b1 == b.b1 && a.b2 == b.b2 && a.minusA1 == b.minusA1 && a.minusA2 == b.minusA2;
    };

    for (int type : { EqSection::lowCut, EqSection::highCut })
        EXPECT_TRUE (same (EqSection::forBand (type, 500, 12, 10), EqSection::forBand (type, 500, -9, 0.3))) << type;
    // The gain is the same on both sides because shelves do depend on it; for the cuts above, gain
    // and Q both differ.
    for (int type : { EqSection::lowShelf, EqSection::highShelf })
        EXPECT_TRUE (same (EqSection::forBand (type, 500, 12, 10), EqSection::forBand (type, 500, 12, 0.3))) << type;

    // At 0 dB every gain type is an exact pass-through, whatever its Q.
    for (int type : { EqSection::lowShelf, EqSection::peak, EqSection::varQPeak, EqSection::highShelf })
        for (double q : { 10.0, 0.3 })
            for (double f : probeFrequencies)
                EXPECT_EQ (EqSection::forBand (type, 2000, 0, q).powerGain (EqSection::Phase (f)), 1.0) << type;

    EXPECT_TRUE (EqSection().isPassThrough());
    // A type number past the known ones passes the signal through even with a gain of 6 dB set.
    EXPECT_TRUE (EqSection::forBand (6, 1000, 6, 2).isPassThrough());
}

TEST (EqSection, SideChainFiltersMatchTheirPrototypes)
{
    struct Case { int type; Poly numerator, denominator; };
    // The 6 dB filters are of first order, so their s² terms are zero. In the band-passes the
    // middle coefficient is 1/Q on both sides, which leaves exactly 1 at s = j.
    const Case cases[] = {
        { EqSection::sideLowCut6, { 0, 1, 0 }, { 0, 1, 1 } },
        { EqSection::sideLowCut12, { 1, 0, 0 }, { 1, std::sqrt (2.0), 1 } },
        { EqSection::sideHighCut6, { 0, 0, 1 }, { 0, 1, 1 } },
        { EqSection::sideHighCut12, { 0, 0, 1 }, { 1, std::sqrt (2.0), 1 } },
        { EqSection::sideBand1, { 0, 1.0, 0 }, { 1, 1.0, 1 } },
        { EqSection::sideBand2, { 0, 0.5, 0 }, { 1, 0.5, 1 } },
        { EqSection::sideBand3, { 0, 1 / 3.0, 0 }, { 1, 1 / 3.0, 1 } },
        { EqSection::sideBand5, { 0, 0.2, 0 }, { 1, 0.2, 1 } },
        { EqSection::sideBand10, { 0, 0.1, 0 }, { 1, 0.1, 1 } },
    };

    for (const auto& c : cases)
        for (double f0 : { 20.0, 611.0, 20000.0 })
            for (double f : probeFrequencies)
            {
                const double expected = prototypeDb ({ c.numerator, c.denominator }, f0, f);
                ASSERT_NEAR (sectionDb (EqSection::forSideChain (c.type, f0), f), expected,
                             expected < -120.0 ? 1e-3 : 1e-7) << c.type << " f0 " << f0 << " at " << f;
            }

    // The band-passes peak at exactly 0 dB on their frequency.
    EXPECT_NEAR (sectionDb (EqSection::forSideChain (EqSection::sideBand10, 611), 611), 0.0, 1e-9);
    EXPECT_TRUE (EqSection::forSideChain (9, 611).isPassThrough());
}

//==============================================================================
TEST (EqResponse, LowCutIsAFourthOrderButterworth)
{
    EqResponse r;
    // Strip and mode are set by hand because no strip is loaded. An input strip in mode 2 draws
    // the low cut as a pass of its own.
    r.stripIndex = 0;
    r.mode = 2;

    for (double fc : { 20.0, 100.0, 400.0 })
    {
        r.setLowCut ((float) fc);
        const double kc = std::tan (pi * fc / 96000.0);
        for (double f : probeFrequencies)
        {
            // Fourth order makes |H|² = Ω⁸ / (1 + Ω⁸), with w as Ω⁸. At the corner w = 1, which
            // gives 20·log10 (1/2) = -6.02, twice the usual 3 dB.
            const double w = std::pow (std::tan (pi * f / 96000.0) / kc, 8.0);
            // Twice the gain in dB: 20·log10 of |H|².
            const double expected = 20.0 * std::log10 (w / (1.0 + w));
            // The tolerance grows with the depth: a 400 Hz cut probed at 20 Hz is down by about
            // 208 doubled decibels and is allowed an error of about 0.0002.
            EXPECT_NEAR (r.responseDb (f, EqResponse::lowCutPass), expected, 1e-5 + 1e-6 * std::abs (expected))
                << fc << " at " << f;
        }
    }

    // The low cut keeps its frequency in slot 4, here the last one set. Its gain of 0 puts its
    // handle on the zero line.
    EXPECT_EQ (r.bandFrequency[4], 400.0f);
    EXPECT_EQ (r.bandGain[4], 0.0f);
}

TEST (EqResponse, PassesCoverTheSectionsOfTheirMode)
{
    // Modes combine two switches, 1 for the EQ and 2 for the low cut. eqEnd is exclusive.
    struct Case { int strip, mode; bool lowCutDrawn; int eqEnd; bool eqOn; };
    const Case cases[] = {
        { 0, 0, false, 4, false },  // input, both off: four grey bands
        { 0, 1, false, 4, true },   // EQ on, low cut off
        { 0, 2, true, 4, false },   // low cut alone in its own colour, bands grey
        { 0, 3, false, 6, true },   // both on: one curve with the low cut
        { 16, 1, false, 4, true },  // aux return
        { 21, 0, false, 6, false }, // bus: six bands, drawn grey while off
        { 31, 1, false, 6, true },  // main LR
    };

    for (const auto& c : cases)
    {
        EqResponse r;
        r.stripIndex = c.strip;
        r.mode = c.mode;
        EXPECT_EQ (r.isPassDrawn (EqResponse::lowCutPass), c.lowCutDrawn) << c.strip << "/" << c.mode;
        EXPECT_TRUE (r.isPassDrawn (EqResponse::eqPass));
        EXPECT_EQ (r.firstSection (EqResponse::eqPass), 0);
        // Sections 4 and 5 have two uses: the low cut on an input strip, bands five and six on a
        // bus. The EQ pass therefore stops at 4 on inputs, unless both switches are on and the low
        // cut joins the curve.
        EXPECT_EQ (r.endSection (EqResponse::eqPass), c.eqEnd) << c.strip << "/" << c.mode;
        EXPECT_EQ (r.firstSection (EqResponse::lowCutPass), 4);
        // Two second-order sections in a row make up the fourth-order low cut.
        EXPECT_EQ (r.endSection (EqResponse::lowCutPass), 6);
        EXPECT_EQ (r.isEqOn(), c.eqOn);
    }
}

TEST (EqResponse, ResponseIsTheSumOfTheBandsInDoubleDecibels)
{
    EqResponse r;
    const struct { int type; float f, g, q; } bands[] = {
        { EqSection::lowShelf, 80, 6, 2 }, { EqSection::peak, 250, -4.5f, 0.3f }, { EqSection::varQPeak, 1200, 9, 10 },
        { EqSection::peak, 4000, -15, 2 }, { EqSection::peak, 8000, 3, 1 }, { EqSection::highCut, 16000, 0, 2 },
    };
    // A bus strip, so that all six sections belong to the EQ pass and enter the sum.
    for (int b = 0; b < 6; ++b)
        r.setBand (21, b, bands[b].type, bands[b].f, bands[b].g, bands[b].q);
    r.mode = 1;

    for (double f : probeFrequencies)
    {
        // Sections in series multiply their gains, which adds their decibels; the factor 2 below
        // brings the sum to the response's doubled scale.
        double sum = 0.0;
        for (const auto& b : bands)
            sum += prototypeDb (prototypeOf (b.type, b.g, b.q), b.f, f);
        EXPECT_NEAR (r.responseDb (f), 2.0 * sum, 1e-6) << f;
    }

    EXPECT_EQ (r.stripIndex, 21);
    EXPECT_EQ (r.bandFrequency[2], 1200.0f);
    EXPECT_EQ (r.bandGain[3], -15.0f);
}

TEST (EqResponse, MappingPlacesHandlesOnTheCurve)
{
    EqResponse r;
    const float h = 180.0f;

    EXPECT_EQ (EqResponse::frequencyToPosition (20.0f), 0.0f);
    EXPECT_NEAR (EqResponse::frequencyToPosition (20000.0f), 1.0f, 1e-6);
    // Positions are logarithmic over three decades: the middle is 20 × √1000 = 632.456 Hz.
    EXPECT_NEAR (EqResponse::frequencyToPosition (632.456f), 0.5f, 1e-5);
    EXPECT_NEAR (EqResponse::positionToFrequency (0.5), 632.456, 1e-3);
    // Positions beyond the right edge are held at 20 kHz.
    EXPECT_NEAR (EqResponse::positionToFrequency (1.7), 20000.0, 1e-9);
    // The logarithm of 0 Hz would be minus infinity, which must not reach the pixel coordinates.
    EXPECT_TRUE (std::isfinite (EqResponse::frequencyToPosition (0.0f)));

    // R = 40, c = 0.5: ±20 dB of true gain over the height, 0 dB in the middle.
    EXPECT_EQ (r.responseToY (0.0, h), 90.0f);
    EXPECT_EQ (r.responseToY (40.0, h), 0.0f);
    EXPECT_EQ (r.responseToY (-40.0, h), 180.0f);
    EXPECT_EQ (r.zeroLineY (h), 90.0f);

    for (float g : { -15.0f, -0.25f, 0.0f, 7.5f, 15.0f })
    {
        r.setBand (3, 1, EqSection::peak, 1000.0f, g, 4.0f);
        // gainToY takes plain dB and responseToY doubled ones. For 7.5 dB both come to 90 - 15 ×
        // 180 / 80 = 56.25, so the handle sits on its peak.
        EXPECT_NEAR (r.gainToY (g, h), r.responseToY (r.responseDb (1000.0), h), 1e-3) << g;
    }
}

TEST (EqResponse, FlatBandsDrawExactlyOnTheZeroLine)
{
    EqResponse r;
    for (int b = 0; b < 6; ++b)
        r.setBand (21, b, b == 0 ? EqSection::lowShelf : EqSection::peak, 100.0f * (float) (b + 1), 0.0f, 10.0f);
    r.mode = 1;

    std::vector<float> ys (700);
    // One y is written for each of the 700 columns, so the buffer must be at least that long.
    r.curveColumns (EqResponse::eqPass, 700, 180.0f, ys.data());
    // Exact equality, since rounding noise in flat sections would make a straight line waver
    // around the zero line.
    for (float y : ys)
        ASSERT_EQ (y, 90.0f);
}

TEST (EqResponse, LoadStripReadsBandsAndLowCutFromTheTree)
{
    auto root = buildMixerTree();
    auto& ch = *root->channels[2];
    auto& band = *ch.eq->bands[1];
    band.type->setIndex (EqSection::varQPeak);
    band.f->setIndex (120);
    band.g->setIndex (100);
    band.q->setIndex (71);
    ch.preamp->hpf->setIndex (100);
    ch.preamp->hpon->setIndex (1);
    ch.eq->on->setIndex (1);

    EqResponse r;
    r.setBand (21, 5, EqSection::peak, 1000, 12, 1); // left over from a bus
    r.loadStrip (ch);
    // The mode is set separately from loadStrip; both switches are on, so it comes to 1 + 2 = 3.
    r.mode = EqResponse::modeOf (ch);

    EXPECT_EQ (r.stripIndex, 2);
    EXPECT_EQ (r.mode, 3);
    EXPECT_FLOAT_EQ (r.bandFrequency[1], band.f->realValue());
    EXPECT_FLOAT_EQ (r.bandGain[1], 10.0f);
    // Slot 4 now describes the low cut at index 100.
    EXPECT_NEAR (r.bandFrequency[4], 400.0f, 0.01f);

    const auto expected = EqSection::forBand (EqSection::varQPeak, band.f->realValue(), 10.0, band.q->realValue());
    for (double f : probeFrequencies)
        EXPECT_NEAR (sectionDb (r.sections[1], f), sectionDb (expected, f), 1e-12);

    // A bus has no low cut: its mode is the EQ switch alone, and an effect
    // send without an EQ leaves every section passing through.
    EXPECT_EQ (EqResponse::modeOf (*root->channels[21]), 0);
    // The same object still holds the sections of strip 2, so the flat result shows that loading a
    // strip without an EQ resets them.
    r.loadStrip (*root->channels[27]);
    for (const auto& s : r.sections)
        EXPECT_TRUE (s.isPassThrough());
}
