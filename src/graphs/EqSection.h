#pragma once

namespace orva
{

/** One second-order recursive filter section of the editor's model of the
    mixer's filters, H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2),
    at a fixed model rate of 96 kHz whatever rate the mixer runs at.

    The designers take the real values of the parameters (Hz, dB, Q). A new
    section passes everything through unchanged.
*/
class EqSection
{
public:
    static constexpr double modelRate = 96000.0;

    /** Parametric EQ band types, in the order of a band's "type" words. */
    enum BandType { lowCut, lowShelf, peak, varQPeak, highShelf, highCut };

    /** Side-chain filter types, in the order of a filter's "type" words; the
        last five are band-passes of rising Q. */
    enum SideChainType { sideLowCut6, sideLowCut12, sideHighCut6, sideHighCut12,
                         sideBand1, sideBand2, sideBand3, sideBand5, sideBand10 };

    /** cos and sin of ω and 2ω for one frequency, shared by every section
        evaluated there. */
    struct Phase
    {
        explicit Phase (double frequency) noexcept;
        double cos1, sin1, cos2, sin2;
    };

    //==============================================================================
    /** The section for an EQ band; an unknown type passes through. */
    static EqSection forBand (int type, double frequency, double gainDb, double q) noexcept;
    /** The section for a gate's or compressor's key filter; an unknown type passes through. */
    static EqSection forSideChain (int type, double frequency) noexcept;

    static EqSection butterworthHighPass (double frequency) noexcept;
    static EqSection butterworthLowPass (double frequency) noexcept;
    static EqSection highPass (double frequency, double q) noexcept;
    static EqSection peaking (double frequency, double gainDb, double q) noexcept;
    static EqSection varQPeaking (double frequency, double gainDb, double q) noexcept;
    static EqSection lowShelving (double frequency, double gainDb) noexcept;
    static EqSection highShelving (double frequency, double gainDb) noexcept;
    static EqSection firstOrderHighPass (double frequency) noexcept;
    static EqSection firstOrderLowPass (double frequency) noexcept;
    static EqSection bandPass (double frequency, double q) noexcept;

    /** |H|² at the phase's frequency. */
    double powerGain (const Phase& p) const noexcept
    {
        const double nr = b0 + b1 * p.cos1 + b2 * p.cos2;
        const double ni = b1 * p.sin1 + b2 * p.sin2;
        const double dr = 1.0 - minusA1 * p.cos1 - minusA2 * p.cos2;
        const double di = minusA1 * p.sin1 + minusA2 * p.sin2;
        return (nr * nr + ni * ni) / (dr * dr + di * di);
    }

    /** 20·log10 of a power gain |H|²: twice the gain in dB, the unit every
        response picture maps. Held finite where the gain reaches zero. */
    static double responseOfPower (double powerGain) noexcept;
    /** The section's response at a frequency, in that unit. */
    double responseDb (double frequency) const noexcept { return responseOfPower (powerGain (Phase (frequency))); }

    bool isPassThrough() const noexcept
    {
        return b0 == 1.0 && b1 == 0.0 && b2 == 0.0 && minusA1 == 0.0 && minusA2 == 0.0;
    }

    /** tan(π f / 96000), the prewarped frequency of every design. */
    static double warp (double frequency) noexcept;
    /** The linear gain of a gain in dB; 0 at -90 dB and below. */
    static double linearGain (double gainDb) noexcept;

    // Normalised so that a0 = 1, with the feedback terms negated.
    double b2 = 0.0, b0 = 1.0, b1 = 0.0, minusA2 = 0.0, minusA1 = 0.0;

private:
    /** Divides the five raw coefficients by a0. */
    static EqSection normalised (double b0, double b1, double b2, double a0, double a1, double a2) noexcept;
};

} // namespace orva
