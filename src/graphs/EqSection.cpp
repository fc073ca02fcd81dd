/*
 * Designs digital filter sections from frequency, gain and Q, and supplies the pieces for
 * evaluating their response. forBand and forSideChain pick a designer by type; each designer warps
 * the frequency to k = tan(π f / 96000) and builds its coefficients from k, mostly through
 * normalised. To evaluate, a caller makes one Phase per frequency, gets a power from powerGain and
 * passes it, or a product of several, to responseOfPower. The functions keep no shared state, so
 * they can be called in any order.
 */
#include "EqSection.h"

#include <cmath>

namespace orva
{

namespace
{
    constexpr double pi = 3.14159265358979323846;
    constexpr double sqrt2 = 1.41421356237309504880;
    // ln(10) / 20: the mixer's own factor from dB to a natural exponent.
    constexpr double dbToNeper = 0.115129254758358;
    // 20 / ln(10), so that 20·log10 costs one natural logarithm.
    constexpr double powerToDb = 8.685889638;
    // Keeps a response that reaches zero (a cut at its far end) finite.
    constexpr double smallestPower = 1.0e-30;
}

double EqSection::responseOfPower (double power) noexcept
{
    // A power of 4, a doubled amplitude, gives about 12.04, twice its 6.02 dB. The floor puts the
    // lowest result at about -600.
    return powerToDb * std::log (power > smallestPower ? power : smallestPower);
}

EqSection::Phase::Phase (double frequency) noexcept
{
    const double w = 2.0 * pi * frequency / modelRate;
    cos1 = std::cos (w);
    sin1 = std::sin (w);
    // Double-angle forms: one sine and cosine serve both terms.
    cos2 = 2.0 * cos1 * cos1 - 1.0;
    sin2 = 2.0 * sin1 * cos1;
}

double EqSection::warp (double frequency) noexcept
{
    // Designs expect a frequency above 0 and below 48 kHz, half the model rate, where the tangent
    // has its pole. At 24 kHz the result is 1.
    return std::tan (pi * frequency / modelRate);
}

double EqSection::linearGain (double gainDb) noexcept
{
    // 20 dB gives exp (2.3026), about 10.
    return gainDb <= -90.0 ? 0.0 : std::exp (gainDb * dbToNeper);
}

EqSection EqSection::normalised (double nb0, double nb1, double nb2, double a0, double a1, double a2) noexcept
{
    EqSection s;
    s.b0 = nb0 / a0;
    s.b1 = nb1 / a0;
    s.b2 = nb2 / a0;
    // The signs flip here because powerGain subtracts the feedback terms from 1; a design that
    // fills these fields itself has to negate them too.
    s.minusA1 = -a1 / a0;
    s.minusA2 = -a2 / a0;
    return s;
}

//==============================================================================
EqSection EqSection::forBand (int type, double frequency, double gainDb, double q) noexcept
{
    // The two cuts ignore gain and Q, and the shelves ignore Q.
    switch (type)
    {
        case lowCut:    return butterworthHighPass (frequency);
        case lowShelf:  return lowShelving (frequency, gainDb);
        case peak:      return peaking (frequency, gainDb, q);
        case varQPeak:  return varQPeaking (frequency, gainDb, q);
        case highShelf: return highShelving (frequency, gainDb);
        case highCut:   return butterworthLowPass (frequency);
        default:        return {};
    }
}

EqSection EqSection::forSideChain (int type, double frequency) noexcept
{
    // Indexed by distance from sideBand1, so the table must keep the enum's order: sideBand3 is
    // two places on and gets Q 3.
    static constexpr double bandQ[] = { 1.0, 2.0, 3.0, 5.0, 10.0 };

    switch (type)
    {
        case sideLowCut6:   return firstOrderHighPass (frequency);
        case sideLowCut12:  return butterworthHighPass (frequency);
        case sideHighCut6:  return firstOrderLowPass (frequency);
        case sideHighCut12: return butterworthLowPass (frequency);
        default:
            if (type >= sideBand1 && type <= sideBand10)
                return bandPass (frequency, bandQ[type - sideBand1]);
            return {};
    }
}

//==============================================================================
EqSection EqSection::butterworthHighPass (double frequency) noexcept
{
    return highPass (frequency, 1.0 / sqrt2);
}

EqSection EqSection::highPass (double frequency, double q) noexcept
{
    const double k = warp (frequency);
    const double kk = k * k;
    // The numerator is (1 - z^-1)², which is zero at 0 Hz. At the corner the amplitude equals q,
    // so 1/√2 gives the usual -3 dB.
    return normalised (1.0, -2.0, 1.0, 1.0 + k / q + kk, 2.0 * (kk - 1.0), 1.0 - k / q + kk);
}

EqSection EqSection::butterworthLowPass (double frequency) noexcept
{
    const double k = warp (frequency);
    const double kk = k * k;
    // The numerator kk (1 + z^-1)² is zero at 48 kHz; its factor kk makes the gain exactly 1 at 0
    // Hz.
    return normalised (kk, 2.0 * kk, kk, 1.0 + sqrt2 * k + kk, 2.0 * (kk - 1.0), 1.0 - sqrt2 * k + kk);
}

EqSection EqSection::peaking (double frequency, double gainDb, double q) noexcept
{
    const double k = warp (frequency);
    const double kk = k * k;
    // Half the dB gain widens the numerator and half narrows the denominator, so the centre gain
    // is a * a. At +12 dB a is about 2; at -12 dB it is about 0.5, which swaps the two polynomials
    // and makes the cut the boost's exact inverse.
    const double a = std::sqrt (linearGain (gainDb));
    return normalised (1.0 + k * a / q + kk, 2.0 * (kk - 1.0), 1.0 - k * a / q + kk,
                       1.0 + k / (a * q) + kk, 2.0 * (kk - 1.0), 1.0 - k / (a * q) + kk);
}

EqSection EqSection::varQPeaking (double frequency, double gainDb, double q) noexcept
{
    const double k = warp (frequency);
    const double kk = k * k;
    const double v = linearGain (gainDb);
    const double mid = 2.0 * (kk - 1.0);

    // The bandwidth follows the boost side: a cut keeps the numerator's Q and
    // narrows by moving the gain into the denominator.
    if (v >= 1.0)
        return normalised (1.0 + v * k / q + kk, mid, 1.0 - v * k / q + kk, 1.0 + k / q + kk, mid, 1.0 - k / q + kk);

    return normalised (1.0 + k / q + kk, mid, 1.0 - k / q + kk, 1.0 + k / (v * q) + kk, mid, 1.0 - k / (v * q) + kk);
}

EqSection EqSection::lowShelving (double frequency, double gainDb) noexcept
{
    const double k = warp (frequency);
    const double kk = k * k;
    const double v = linearGain (gainDb);

    // The gain is v at 0 Hz and 1 at 48 kHz. A cut swaps the polynomials and uses 1 / v, so it is
    // the inverse of the equal boost; at v = 1 both branches give a flat response.
    if (v >= 1.0)
        return normalised (1.0 + std::sqrt (2.0 * v) * k + v * kk, 2.0 * (v * kk - 1.0), 1.0 - std::sqrt (2.0 * v) * k + v * kk,
                           1.0 + sqrt2 * k + kk, 2.0 * (kk - 1.0), 1.0 - sqrt2 * k + kk);

    const double w = 1.0 / v;
    return normalised (1.0 + sqrt2 * k + kk, 2.0 * (kk - 1.0), 1.0 - sqrt2 * k + kk,
                       1.0 + std::sqrt (2.0 * w) * k + w * kk, 2.0 * (w * kk - 1.0), 1.0 - std::sqrt (2.0 * w) * k + w * kk);
}

EqSection EqSection::highShelving (double frequency, double gainDb) noexcept
{
    const double k = warp (frequency);
    const double kk = k * k;
    const double v = linearGain (gainDb);

    if (v >= 1.0)
        return normalised (v + std::sqrt (2.0 * v) * k + kk, 2.0 * (kk - v), v - std::sqrt (2.0 * v) * k + kk,
                           1.0 + sqrt2 * k + kk, 2.0 * (kk - 1.0), 1.0 - sqrt2 * k + kk);

    // A cut mirrors the boost: the numerator is scaled by the boost's
    // leading term, the denominator normalised on its own.
    const double w = 1.0 / v;
    // The mirrored denominator's a0. d0 is the same sum divided by w, as are the feedback terms
    // over it, so both halves share one normalisation: k = 1 and w = 2 give scale 5 and d0 2.5.
    const double scale = w + std::sqrt (2.0 * w) * k + kk;
    const double d0 = 1.0 + std::sqrt (2.0 / w) * k + kk / w;

    EqSection s;
    s.b0 = (1.0 + sqrt2 * k + kk) / scale;
    s.b1 = 2.0 * (kk - 1.0) / scale;
    s.b2 = (1.0 - sqrt2 * k + kk) / scale;
    s.minusA1 = -2.0 * (kk / w - 1.0) / d0;
    s.minusA2 = -(1.0 - std::sqrt (2.0 / w) * k + kk / w) / d0;
    return s;
}

//==============================================================================
EqSection EqSection::firstOrderHighPass (double frequency) noexcept
{
    const double k = warp (frequency);
    EqSection s;
    s.b0 = 1.0 / (1.0 + k);
    s.b1 = -1.0 / (1.0 + k);
    s.b2 = 0.0;
    // minusA2 keeps its default of 0, leaving one pole and so a 6 dB per octave slope. b0 and b1
    // cancel at 0 Hz, which blocks it.
    s.minusA1 = -(k - 1.0) / (k + 1.0);
    return s;
}

EqSection EqSection::firstOrderLowPass (double frequency) noexcept
{
    const double k = warp (frequency);
    EqSection s;
    s.b0 = k / (1.0 + k);
    // Equal coefficients cancel at 48 kHz and give a gain of 1 at 0 Hz.
    s.b1 = k / (1.0 + k);
    s.b2 = 0.0;
    s.minusA1 = -(k - 1.0) / (k + 1.0);
    return s;
}

EqSection EqSection::bandPass (double frequency, double q) noexcept
{
    const double k = warp (frequency);
    const double t = k / q;
    // Zeros at 0 Hz and 48 kHz, with a gain of 1 at the centre whatever the Q; a higher Q makes t
    // smaller and the band narrower.
    return normalised (t, 0.0, -t, 1.0 + t + k * k, 2.0 * (k * k - 1.0), 1.0 - t + k * k);
}

} // namespace orva
