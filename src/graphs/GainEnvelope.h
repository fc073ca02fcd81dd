#pragma once

namespace orva
{

class Parameter;

/** The gain envelope picture of a gate or compressor: a trapezoid that rises
    over the attack, stays up over the hold and falls over the release.

    Its widths follow the parameters' step indices, not their values, so each
    step of a logarithmic hold or release widens the picture by the same
    amount. All coordinates are whole pixels of a picture of the given size.
*/
struct GainEnvelope
{
    static GainEnvelope compute (int attackIndex, int holdIndex, int releaseIndex, int width, int height) noexcept;
    static GainEnvelope compute (const Parameter& attack, const Parameter& hold, const Parameter& release,
                                 int width, int height) noexcept;

    int attackStart = 0;  // the rise begins (bottom edge)
    int holdStart = 0;    // the top is reached
    int holdEnd = 0;      // the fall begins
    int releaseEnd = 0;   // back at the bottom edge
    int top = 0;          // y of the plateau
    int bottom = 0;       // y of the base line
};

} // namespace orva
