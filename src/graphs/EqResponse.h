#pragma once

#include "EqSection.h"

namespace orva
{

class Strip;

/** What an EQ curve shows, without drawing it: the sections of one strip's
    parametric EQ (and of an input channel's low cut), which of them each
    curve pass covers, their summed response and the mapping of frequency,
    gain and response to a picture of a given size.

    The response is computed from the band values, never measured. Section
    slots 0..5 are the bands; on input channels slots 4 and 5 hold the two
    halves of the preamp's fourth-order low cut instead.
*/
class EqResponse
{
public:
    static constexpr int sectionCount = 6;
    static constexpr int lowCutSlot = 4;
    static constexpr double lowestFrequency = 20.0;
    static constexpr double highestFrequency = 20000.0;

    /** Pass 0 is the low cut alone (drawn only while the EQ is off and the
        low cut on), pass 1 the EQ. */
    enum Pass { lowCutPass = 0, eqPass = 1, passCount = 2 };

    //==============================================================================
    /** Designs a band's section and keeps its frequency and gain for the handle. */
    void setBand (int stripIndex, int band, int type, float frequency, float gain, float q) noexcept;
    /** The input channel's low cut: a fourth-order Butterworth high-pass in slots 4 and 5. */
    void setLowCut (float frequency) noexcept;
    /** Back to pass-through, as for a band that the strip does not have. */
    void clearBand (int band) noexcept;

    /** Reads every band of the strip (and its low cut) from the tree; slots
        the strip does not use pass through. The mode is left to the owner. */
    void loadStrip (const Strip& strip) noexcept;

    /** 2 × (low cut on, input channels only) + (EQ on): the mode an editor shows. */
    static int modeOf (const Strip& strip) noexcept;

    //==============================================================================
    bool isPassDrawn (int pass) const noexcept;
    /** The section slots [first, end) that a pass multiplies. */
    int firstSection (int pass) const noexcept;
    int endSection (int pass) const noexcept;
    bool isEqOn() const noexcept { return (mode & 1) != 0; }

    /** The pass's response at a frequency, 20·log10 of the product of the
        sections' |H|²: twice the gain in dB, which the vertical mapping
        halves again. */
    double responseDb (double frequency, int pass = eqPass) const noexcept;

    /** The y of every column 0..width-1 of a picture of that size (column x
        at frequency positionToFrequency (x / width)). */
    void curveColumns (int pass, int width, float height, float* ys) const noexcept;

    //==============================================================================
    /** 0 at 20 Hz, 1 at 20 kHz, on a logarithmic axis. */
    static float frequencyToPosition (float frequency) noexcept;
    /** The inverse, held at 20 kHz beyond the right edge. */
    static double positionToFrequency (double position) noexcept;

    /** Where a response value (twice the gain in dB) lies in a picture of that height. */
    float responseToY (double value, float height) const noexcept;
    /** The same for any scale: `range` is the scale constant, `zeroPosition`
        the 0 dB line as a fraction of the height from the bottom. */
    static float mapResponse (double value, float height, int range, float zeroPosition) noexcept;
    /** Where the centre of a handle of that gain in dB lies. */
    float gainToY (float gain, float height) const noexcept;
    /** The 0 dB line. */
    float zeroLineY (float height) const noexcept { return (1.0f - centre) * height; }

    //==============================================================================
    EqSection sections[sectionCount];
    float bandFrequency[sectionCount] {};
    float bandGain[sectionCount] {};
    int stripIndex = 0;
    int mode = 0;
    int scaleRange = 40;   // the vertical scale: ±R/2 dB of true gain
    float centre = 0.5f;   // the 0 dB line, as a fraction of the height from the bottom
};

} // namespace orva
