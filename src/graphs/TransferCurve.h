#pragma once

namespace orva
{

class StripCompressor;
class StripGate;

/** The static transfer curves of a strip's gate and compressor (output level
    against input level), computed from the parameters, never measured.

    A curve is one y per pixel column of a picture: the input level runs
    along the columns at the same dB per pixel as the output level along the
    rows, with 0 dB input at column `height` and 0 dB output at the top.
*/
class TransferCurve
{
public:
    enum GateMode { expander2, expander3, expander4, gate, ducker };
    enum CompressorMode { compressor, expander };

    static constexpr int ratioCount = 12;
    /** The compressor's ratio by the index of its "ratio" word. */
    static float ratioOf (int ratioIndex) noexcept;

    /** The gate's gain in dB at an input level. */
    static float gateGain (int mode, float threshold, float range, float input) noexcept;
    /** The compressor's gain in dB at an input level; knee 0 (hard) to 5. */
    static float compressorGain (int mode, float threshold, float ratio, float knee, float input) noexcept;

    /** Fills ys[0..width) for a picture of that height: 80 dB over the height. */
    static void gateColumns (int mode, float threshold, float range, int width, int height, float* ys) noexcept;
    /** Fills ys[0..width): 60 dB over the height. */
    static void compressorColumns (int mode, float threshold, float ratio, float knee,
                                   int width, int height, float* ys) noexcept;

    /** The same from the parameters of a gate or dyn node. */
    static void gateColumns (const StripGate& node, int width, int height, float* ys) noexcept;
    static void compressorColumns (const StripCompressor& node, int width, int height, float* ys) noexcept;

private:
    TransferCurve() = delete;
};

} // namespace orva
