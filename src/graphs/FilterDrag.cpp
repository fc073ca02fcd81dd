/*
 * Turns mouse gestures on a band's ring into steps that the curve carries out. A press stores the
 * position and brings the band to the front, each drag event sends the movement since the stored
 * position, and release ends the drag. The wheel bypasses this state.
 */
#include "FilterDrag.h"
#include "controls/ControlRule.h"

#include "EqCurveView.h"

#include <cstdlib>

namespace orva
{

FilterDrag::FilterDrag (EqCurveView& owner, int bandIndex)
    : curve (owner), band (bandIndex)
{
    setSize (EqCurveView::handleSize, EqCurveView::handleSize);
    setRepaintsOnMouseActivity (false);
    ControlRule::allowRightClick (*this, "a drag with the right button sets the band's Q");
}

void FilterDrag::paint (juce::Graphics& g)
{
    g.setColour (curve.getHandleColour (band));
    g.drawEllipse (1.0f, 1.0f, (float) getWidth() - 2.0f, (float) getHeight() - 2.0f, 2.0f);
}

juce::Point<int> FilterDrag::onCurve (const juce::MouseEvent& e) const
{
    return e.getEventRelativeTo (&curve).getPosition();
}

void FilterDrag::mouseDown (const juce::MouseEvent& e)
{
    last = onCurve (e);
    dragging = true;
    curve.touchBand (band);
}

void FilterDrag::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;

    const auto p = onCurve (e);

    const int dx = p.x - last.x;
    if (dx != 0)
    {
        curve.adjustBand (band, EqCurveView::adjustFrequency, (float) dx);
        last.x = p.x;
    }

    // Two pixels make one 0.5 dB (or one Q) step; a single pixel of jitter
    // changes nothing, and what is left over after a step is dropped.
    const int dy = p.y - last.y;
    // The division truncates toward zero: a move of -5 pixels sends -2, and storing p.y drops the
    // odd pixel.
    if (std::abs (dy) > 1)
    {
        // The modifiers are read at each event, so pressing or releasing Ctrl in mid-drag switches
        // between gain and Q from the next step on.
        const bool forQ = e.mods.isCtrlDown() || e.mods.isRightButtonDown();
        curve.adjustBand (band, forQ ? EqCurveView::adjustQ : EqCurveView::adjustGain, (float) (dy / 2));
        last.y = p.y;
    }
}

void FilterDrag::mouseUp (const juce::MouseEvent&)
{
    dragging = false;
}

void FilterDrag::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    curve.wheelBand (band, wheel.deltaY);
}

} // namespace orva
