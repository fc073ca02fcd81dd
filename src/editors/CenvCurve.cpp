/*
 * Draws the frequency response of a strip's side-chain filter. setStrip looks up the strip's
 * dynamics section and readFilter copies the filter's state into the section, frequency and
 * colours that paint uses. Later changes come in through refreshFor, which rereads the filter only
 * when a message concerns one of the parameters drawn here.
 */
#include "CenvCurve.h"

#include "CurveColours.h"
#include "EqResponse.h"

#include "model/Cparam.h"
#include "model/Cscfilter.h"

namespace orva
{

CenvCurve::CenvCurve (Croot& mixer, int curveKind)
    : root (mixer), kind (curveKind),
      backgroundColour (CurveColours::background)
{
    setFilterOn (false);
    setOpaque (true);
}

void CenvCurve::setStrip (int strip)
{
    stripIndex = strip;
    dynamics = DynamicsSection::of (root, strip, kind);
    readFilter();
}

void CenvCurve::readFilter()
{
    const auto* filter = dynamics.filter;
    if (filter == nullptr)
    {
        // A strip without this filter gets a default section in place of the previous strip's
        // curve.
        section = {};
        repaint();
        return;
    }

    setFilterOn (filter->on->getIndex() == 1);
    setSideChainFilter (filter->type->getIndex(), filter->f->realValue());
}

bool CenvCurve::refreshFor (const ChangeMessage& m)
{
    // The result tells the caller whether the message was for this curve; with no filter it is
    // false.
    const auto* filter = dynamics.filter;
    if (filter == nullptr || ! dynamics.isRecordOf (m)
        || (m.pointer != filter->on && m.pointer != filter->type && m.pointer != filter->f))
        return false;

    readFilter();
    return true;
}

void CenvCurve::setSideChainFilter (int type, float newFrequency)
{
    section = EqSection::forSideChain (type, newFrequency);
    frequency = newFrequency;
    repaint();
}

void CenvCurve::setFilterOn (bool on)
{
    // Both colours are replaced here, so ones given through setStrokeColour or setFillColour last
    // only until the filter is next read.
    const auto colour = on ? CurveColours::active : CurveColours::inactive;
    strokeColour = juce::Colour (colour);
    fillColour = CurveColours::fillOf (colour);
    repaint();
}

void CenvCurve::setStrokeColour (juce::Colour colour) { strokeColour = colour; repaint(); }
void CenvCurve::setFillColour (juce::Colour colour)   { fillColour = colour; repaint(); }
void CenvCurve::setFillMode (FillMode mode)           { fillMode = mode; repaint(); }

void CenvCurve::setBackgroundColour (juce::Colour colour)
{
    backgroundColour = colour;
    // An opaque component promises JUCE to cover its whole area; with a translucent background the
    // parents must be painted behind it.
    setOpaque (colour.isOpaque());
    repaint();
}

void CenvCurve::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    const int width = getWidth();
    const float height = (float) getHeight();
    if (width < 1)
        return;

    juce::Path curve;
    // Starting at the bottom left lets the fill close along the lower edge.
    curve.startNewSubPath (0.0f, height);
    for (int x = 0; x < width; ++x)
    {
        // Each pixel column is a fraction of the width: column 50 of 200 is position 0.25, which
        // is then turned into a frequency.
        const double f = EqResponse::positionToFrequency ((double) x / width);
        curve.lineTo ((float) x, EqResponse::mapResponse (section.responseDb (f), height, scaleRange, centre));
    }

    if (fillMode != strokeOnly)
    {
        juce::Path area (curve);
        area.lineTo ((float) width, height);
        area.closeSubPath();
        g.setColour (fillColour);
        g.fillPath (area);
    }

    // Set outside the test below because the frequency marker uses this colour even in fillOnly
    // mode.
    g.setColour (strokeColour);
    if (fillMode != fillOnly)
        g.strokePath (curve, juce::PathStrokeType (thickness));

    g.fillRect ((int) (EqResponse::frequencyToPosition (frequency) * (float) width), 0, 1, (int) height);
}

} // namespace orva
