/*
 * Draws the input/output curve of one strip's gate or compressor from a cached store of heights,
 * one per pixel column. showStrip binds a strip and refreshFor passes on only those change records
 * that alter the shape; both end in compute, as does a resize, and paint merely turns the stored
 * columns into a path. Until showStrip has found a section, change records are ignored and the
 * starting diagonal stays on view.
 */
#include "DynamicsCurveView.h"

#include "controls/Palette.h"
#include "TransferCurve.h"

#include "model/StripCompressor.h"
#include "model/StripGate.h"
#include "model/MixerRoot.h"

#include <algorithm>

namespace orva
{

DynamicsCurveView::DynamicsCurveView (MixerRoot& mixer, int graphKind, int count)
    : CurveView (juce::Colour (Palette::accent)), root (mixer), kind (graphKind),
      onLook { juce::Colour (Palette::accent), 1.8f },
      offLook { juce::Colour (Palette::inactive), 1.8f }
{
    // At least one column is kept even for a zero or negative count; a count of 3 starts as 3, 2,
    // 1.
    columns.resize ((size_t) std::max (count, 1));
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i] = (float) (columns.size() - i);
}

//==============================================================================
void DynamicsCurveView::showStrip (int strip)
{
    // The order matters: applyLook reads section, and compute looks the strip up again through
    // stripIndex.
    section = DynamicsSection::of (root, strip, kind);
    stripIndex = strip;
    applyLook();
    compute();
}

bool DynamicsCurveView::refreshFor (const ChangeMessage& m)
{
    if (! section.isRecordOf (m))
        return false;

    // Parameters are told apart by address. Attack, hold, release and filter records pass
    // isRecordOf but do not bend a static curve, so they end in false below.
    const auto* p = m.parameter();
    bool shapes = p == section.on;
    if (section.gate != nullptr)
    {
        const auto& n = *section.gate;
        shapes = shapes || p == n.mode || p == n.thr || p == n.range;
    }
    else if (section.dyn != nullptr)
    {
        const auto& n = *section.dyn;
        shapes = shapes || p == n.mode || p == n.thr || p == n.ratio || p == n.knee;
    }

    if (! shapes)
        return false;

    if (p == section.on)
        applyLook();
    compute();
    return true;
}

void DynamicsCurveView::computeGateCurve (int strip)
{
    const auto s = DynamicsSection::of (root, strip, DynamicsSection::gateKind);
    // Without a gate the old columns stay and are only repainted. The smaller of width and store
    // size bounds how many columns are written.
    if (s.gate != nullptr)
        TransferCurve::gateColumns (*s.gate, std::min (getWidth(), (int) columns.size()), getHeight(), columns.data());
    repaint();
}

void DynamicsCurveView::computeCompressorCurve (int strip)
{
    const auto s = DynamicsSection::of (root, strip, DynamicsSection::compressorKind);
    if (s.dyn != nullptr)
        TransferCurve::compressorColumns (*s.dyn, std::min (getWidth(), (int) columns.size()), getHeight(), columns.data());
    repaint();
}

void DynamicsCurveView::compute()
{
    if (kind == DynamicsSection::gateKind)
        computeGateCurve (stripIndex);
    else
        computeCompressorCurve (stripIndex);
}

//==============================================================================
void DynamicsCurveView::setLooks (Look whenOn, Look whenOff)
{
    onLook = whenOn;
    offLook = whenOff;
    applyLook();
}

void DynamicsCurveView::applyLook()
{
    if (! section.exists())
        return;

    const auto& look = section.isOn() ? onLook : offLook;
    // This overwrites what setStrokeColour or setStrokeThickness stored, so a lasting look has to
    // go through setLooks.
    strokeColour = look.colour;
    strokeThickness = look.thickness;
    repaint();
}

//==============================================================================
void DynamicsCurveView::resized()
{
    // A picture wider than the store would leave columns without a curve.
    if ((size_t) getWidth() > columns.size())
        columns.resize ((size_t) getWidth(), 0.0f);

    // Heights are computed for one particular size, so a new width or height makes the stored ones
    // stale.
    if (section.exists())
        compute();
}

void DynamicsCurveView::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    const int width = std::min (getWidth(), (int) columns.size());
    if (width < 2)
        return;

    // Points above the top edge are held at y = 1, and a point that follows
    // one at the top is left out, so the curve ends where it leaves the picture.
    juce::Path curve;
    // With columns 5, 2, 0.4, -3 the path goes to (1, 2) and (2, 1), then stops: the column before
    // x = 3 is 0.4, already past the top.
    curve.startNewSubPath (1.0f, columns[0]);
    for (int x = 1; x < width - 1; ++x)
        if (columns[(size_t) x - 1] > 1.0f)
            curve.lineTo ((float) x, std::max (columns[(size_t) x], 1.0f));

    g.setColour (strokeColour);
    g.strokePath (curve, juce::PathStrokeType (strokeThickness));
}

} // namespace orva
