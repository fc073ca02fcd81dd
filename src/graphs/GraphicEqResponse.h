#pragma once

#include "EqSection.h"

#include <array>

namespace orva
{

/** The response of a 31-band graphic equaliser on third-octave centres, from
    its fader gains, without drawing it.

    Each band is a constant-Q peaking section. A plain graphic EQ applies the
    fader gains as they are, so neighbouring bands add up where they overlap.
    A true-response EQ sets its sections so that the summed response at every
    band centre is the fader's gain: the curve follows the faders.
*/
class GraphicEqResponse
{
public:
    static constexpr int bands = 31;
    /** A third of an octave between the half-gain points. */
    static constexpr double bandQ = 4.318;

    using Gains = std::array<double, bands>;

    GraphicEqResponse (const Gains& faderGains, bool trueResponse) noexcept;

    /** The centre of a band (0 = 20 Hz .. 30 = 20 kHz) on the base-ten third-octave series. */
    static double centreFrequency (int band) noexcept;

    /** The summed gain in dB at a frequency. */
    double gainDb (double frequency) const noexcept;
    /** The gains the sections are set to: the fader gains, or the corrected ones. */
    const Gains& sectionGains() const noexcept { return applied; }

private:
    void design() noexcept;
    void correct (const Gains& targets) noexcept;
    /** What the summed response misses of the targets at each centre. */
    Gains centreMisses (const Gains& targets) const noexcept;
    static std::array<EqSection::Phase, bands> makeCentres() noexcept;
    /** Solves a x = b in place (b in, x out); false for a singular a. */
    static bool solve (std::array<std::array<double, bands>, bands>& a, Gains& b) noexcept;

    Gains applied {};
    std::array<EqSection, bands> sections;
};

} // namespace orva
