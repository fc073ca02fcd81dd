/*
 * Draws a strip's attack, hold and release as a trapezoid with two vertical lines at the hold's
 * edges. showStrip looks up the section, refreshFor repaints when one of its three parameters
 * changes, and paint computes the shape afresh from the current values.
 */
#include "GainEnvelopeView.h"

#include "controls/Palette.h"
#include "GainEnvelope.h"

namespace orva
{

GainEnvelopeView::GainEnvelopeView (MixerRoot& mixer, int curveKind)
    : CurveView (juce::Colour (Palette::accent)), root (mixer), kind (curveKind)
{
}

void GainEnvelopeView::showStrip (int strip)
{
    stripIndex = strip;
    section = DynamicsSection::of (root, strip, kind);
    repaint();
}

bool GainEnvelopeView::refreshFor (const ChangeMessage& m)
{
    if (! section.isRecordOf (m)
        || (m.parameter() != section.attack && m.parameter() != section.hold && m.parameter() != section.release))
        return false;

    repaint();
    return true;
}

void GainEnvelopeView::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    // The parameters are dereferenced below, so a missing section leaves just the background.
    if (! section.exists())
        return;

    const int height = getHeight();
    const auto e = GainEnvelope::compute (*section.attack, *section.hold, *section.release, getWidth(), height);

    juce::Path envelope;
    envelope.startNewSubPath ((float) e.attackStart, (float) e.bottom);
    envelope.lineTo ((float) e.holdStart, (float) e.top);
    envelope.lineTo ((float) e.holdEnd, (float) e.top);
    envelope.lineTo ((float) e.releaseEnd, (float) e.bottom);

    drawCurve (g, envelope, envelope);

    // The hold's edges run over the whole height.
    g.setColour (strokeColour);
    g.fillRect (e.holdStart, 0, 1, height);
    // holdEnd is exclusive, hence the -1. At hold index 0 both edges coincide and the two lines
    // sit side by side.
    g.fillRect (e.holdEnd - 1, 0, 1, height);
}

} // namespace orva
