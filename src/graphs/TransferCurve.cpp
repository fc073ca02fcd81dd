#include "TransferCurve.h"

#include "model/StripCompressor.h"
#include "model/StripGate.h"
#include "model/Parameter.h"

#include <algorithm>

namespace orva
{

namespace
{
    constexpr float gateSpan = 80.0f;
    constexpr float compressorSpan = 60.0f;
    // The curve's first row sits a little below the picture's top edge.
    constexpr float topOffset = 0.4f;

    /** The input level of column i when `span` dB cover `height` pixels. */
    float inputOfColumn (int i, int height, float span) noexcept
    {
        return ((float) i / (float) height - 1.0f) * span;
    }

    float rowOf (float output, int height, float span) noexcept
    {
        return topOffset - output * (float) height / span;
    }
}

float TransferCurve::ratioOf (int ratioIndex) noexcept
{
    static constexpr float ratios[ratioCount] = { 1.1f, 1.3f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f, 7.0f, 10.0f, 20.0f, 100.0f };
    return ratios[std::clamp (ratioIndex, 0, ratioCount - 1)];
}

float TransferCurve::gateGain (int mode, float threshold, float range, float input) noexcept
{
    // Expanders fall 1, 2 or 3 dB more per dB below the threshold; the gate
    // drops straight by the range; the ducker lowers what lies above.
    const int slope = mode >= expander2 && mode <= expander4 ? mode - expander2 + 1 : 0;
    const float below = mode == ducker ? 0.0f : -range;
    const float above = mode == ducker ? -range : 0.0f;

    if (input >= threshold)
        return above;

    return slope == 0 ? below : std::max (below, (input - threshold) * (float) slope);
}

float TransferCurve::compressorGain (int mode, float threshold, float ratio, float knee, float input) noexcept
{
    const float sign = mode == expander ? -1.0f : 1.0f;
    const float slope = mode == expander ? 1.0f - ratio : 1.0f / ratio - 1.0f;

    const float halfWidth = 0.6f * knee;
    const float offset = -0.3f * knee;
    const float bend = knee > 0.1f ? -1.0f / (1.2f * knee) : 1.0f;
    const float t = threshold * -0.16666667f * sign;

    // Distance from the threshold in units of 6.02 dB, positive on the side
    // that passes unchanged; the knee is a parabola joining both lines.
    const float l = sign * -0.1660964f * input - t;
    if (l >= halfWidth)
        return 0.0f;

    const float x = l < -halfWidth ? l : 0.5f * (bend * l * l + l + offset);
    return x * slope * -6.0206f;
}

void TransferCurve::gateColumns (int mode, float threshold, float range, int width, int height, float* ys) noexcept
{
    if (height <= 0)
        return;

    for (int i = 0; i < width; ++i)
    {
        const float u = inputOfColumn (i, height, gateSpan);
        ys[i] = rowOf (u + gateGain (mode, threshold, range, u), height, gateSpan);
    }
}

void TransferCurve::compressorColumns (int mode, float threshold, float ratio, float knee,
                                       int width, int height, float* ys) noexcept
{
    if (height <= 0)
        return;

    for (int i = 0; i < width; ++i)
    {
        const float u = inputOfColumn (i, height, compressorSpan);
        ys[i] = rowOf (u + compressorGain (mode, threshold, ratio, knee, u), height, compressorSpan);
    }
}

void TransferCurve::gateColumns (const StripGate& node, int width, int height, float* ys) noexcept
{
    gateColumns (node.mode->getIndex(), node.thr->realValue(), node.range->realValue(), width, height, ys);
}

void TransferCurve::compressorColumns (const StripCompressor& node, int width, int height, float* ys) noexcept
{
    compressorColumns (node.mode->getIndex(), node.thr->realValue(), ratioOf (node.ratio->getIndex()),
                       node.knee->realValue(), width, height, ys);
}

} // namespace orva
