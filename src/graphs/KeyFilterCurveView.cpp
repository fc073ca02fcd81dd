/*
 * Draws one filter section as a response curve and keeps it in step with a strip's parameters.
 * showStrip looks up the strip's dynamics section, and readFilter turns the switch, type and
 * frequency into colours and a designed section; refreshFor runs the same readFilter when a record
 * concerns one of those three. paint works from this stored state alone, so each setter ends with
 * a repaint.
 */
#include "KeyFilterCurveView.h"

#include "controls/Palette.h"
#include "EqResponse.h"

#include "model/Parameter.h"
#include "model/SideChainFilter.h"

namespace orva
{

KeyFilterCurveView::KeyFilterCurveView (MixerRoot& mixer, int curveKind)
    : CurveView (juce::Colour (Palette::inactive)), root (mixer), kind (curveKind)
{
}

void KeyFilterCurveView::showStrip (int strip)
{
    stripIndex = strip;
    dynamics = DynamicsSection::of (root, strip, kind);
    readFilter();
}

void KeyFilterCurveView::readFilter()
{
    const auto* filter = dynamics.filter;
    if (filter == nullptr)
    {
        // Without a filter, a default section replaces the last strip's, so that its curve does
        // not linger.
        section = {};
        repaint();
        return;
    }

    setFilterOn (filter->on->getIndex() == 1);
    setSideChainFilter (filter->type->getIndex(), filter->f->realValue());
}

bool KeyFilterCurveView::refreshFor (const ChangeMessage& m)
{
    const auto* filter = dynamics.filter;
    // The null test comes first because the comparisons after it go through filter.
    if (filter == nullptr || ! dynamics.isRecordOf (m)
        || (m.parameter() != filter->on && m.parameter() != filter->type && m.parameter() != filter->f))
        return false;

    readFilter();
    return true;
}

void KeyFilterCurveView::setSideChainFilter (int type, float newFrequency)
{
    section = EqSection::forSideChain (type, newFrequency);
    frequency = newFrequency;
    repaint();
}

void KeyFilterCurveView::setFilterOn (bool on)
{
    const auto colour = on ? Palette::accent : Palette::inactive;
    strokeColour = juce::Colour (colour);
    fillColour = CurveView::fillOf (colour);
    repaint();
}

void KeyFilterCurveView::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    const int width = getWidth();
    const float height = (float) getHeight();
    if (width < 1)
        return;

    juce::Path curve;
    curve.startNewSubPath (0.0f, height);
    for (int x = 0; x < width; ++x)
    {
        // At width 200 the columns sample positions 0 to 0.995; the cast keeps the integer
        // division from giving 0 throughout.
        const double f = EqResponse::positionToFrequency ((double) x / width);
        curve.lineTo ((float) x, EqResponse::mapResponse (section.responseDb (f), height, scaleRange, centre));
    }

    juce::Path area (curve);
    // Only this copy is closed along the bottom edge; the curve itself stays an open line.
    area.lineTo ((float) width, height);
    area.closeSubPath();
    drawCurve (g, curve, area);

    g.setColour (strokeColour);
    g.fillRect ((int) (EqResponse::frequencyToPosition (frequency) * (float) width), 0, 1, (int) height);
}

} // namespace orva
