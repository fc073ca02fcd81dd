#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class EqCurveView;

/** The round handle of one band on a large EQ curve. Dragging it sideways
    moves the band's frequency, up and down its gain (its Q with Ctrl or the
    right button); the wheel steps its Q. It edits the tree through its
    curve and never moves itself: the curve places it again when the change
    comes back. */
class FilterDrag : public juce::Component
{
public:
    FilterDrag (EqCurveView& curve, int band);

    int getBand() const noexcept { return band; }

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

private:
    /** Positions on the curve, which stay put while the handle moves. */
    juce::Point<int> onCurve (const juce::MouseEvent& e) const;

    EqCurveView& curve;
    const int band;
    juce::Point<int> last;
    bool dragging = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterDrag)
};

} // namespace orva
