#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** What the curve and graph components share: a background of their own
    (black unless an owner changes it) and a curve that is stroked, filled
    below, or both, in colours and a line width that owners may set. */
class CurveView : public juce::Component
{
public:
    enum FillMode { strokeOnly = 0, fillOnly = 1, fillAndStroke = 2 };

    void setBackgroundColour (juce::Colour colour);
    void setStrokeColour (juce::Colour colour);
    void setFillColour (juce::Colour colour);
    void setFillMode (FillMode mode);
    void setStrokeThickness (float thickness);

    /** Fills are their stroke colour at half opacity. */
    static juce::Colour fillOf (juce::uint32 stroke) { return juce::Colour (stroke).withAlpha (0.5f); }

    juce::Colour getStrokeColour() const noexcept { return strokeColour; }
    juce::Colour getFillColour() const noexcept { return fillColour; }
    float getStrokeThickness() const noexcept { return strokeThickness; }

protected:
    /** Stroke colour, fill at half its opacity. */
    explicit CurveView (juce::Colour stroke);

    /** Fills the area unless only strokes are drawn, then strokes the curve
        unless only fills are. */
    void drawCurve (juce::Graphics& g, const juce::Path& curve, const juce::Path& area,
                    juce::Colour stroke, juce::Colour fill) const;
    void drawCurve (juce::Graphics& g, const juce::Path& curve, const juce::Path& area) const
    {
        drawCurve (g, curve, area, strokeColour, fillColour);
    }

    juce::Colour backgroundColour;
    juce::Colour strokeColour;
    juce::Colour fillColour;
    FillMode fillMode = fillAndStroke;
    float strokeThickness = 1.8f;
};

} // namespace orva
