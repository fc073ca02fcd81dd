/*
 * Keeps the colours, line width and fill mode that curve components share and draws the paths they
 * hand in; setters store a value and ask for a repaint, and drawing reads the stored mode and
 * width.
 */
#include "CurveView.h"

#include "controls/Palette.h"

namespace orva
{

// withMultipliedAlpha halves whatever opacity the stroke has, so a stroke at 0.5 gets a fill at
// 0.25, unlike fillOf, which sets 0.5 outright.
CurveView::CurveView (juce::Colour stroke)
    : backgroundColour (Palette::curveBackground),
      strokeColour (stroke),
      fillColour (stroke.withMultipliedAlpha (0.5f))
{
    setOpaque (true);
}

void CurveView::setBackgroundColour (juce::Colour colour)
{
    backgroundColour = colour;
    // An opaque component promises to cover its whole area; a translucent background has to
    // withdraw that, or JUCE would not paint what lies behind.
    setOpaque (colour.isOpaque());
    repaint();
}

void CurveView::setStrokeColour (juce::Colour colour)  { strokeColour = colour; repaint(); }
void CurveView::setFillColour (juce::Colour colour)    { fillColour = colour; repaint(); }
void CurveView::setFillMode (FillMode mode)            { fillMode = mode; repaint(); }
void CurveView::setStrokeThickness (float thickness)   { strokeThickness = thickness; repaint(); }

void CurveView::drawCurve (juce::Graphics& g, const juce::Path& curve, const juce::Path& area,
                           juce::Colour stroke, juce::Colour fill) const
{
    if (fillMode != strokeOnly)
    {
        g.setColour (fill);
        g.fillPath (area);
    }

    if (fillMode != fillOnly)
    {
        g.setColour (stroke);
        g.strokePath (curve, juce::PathStrokeType (strokeThickness));
    }
}

} // namespace orva
