#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** The gain-reduction bar of the limiter's front: 20 lights of 13 x 5
    pixels, one every 6 pixels from the top, lit from the top down. A new
    level repaints only the lights that change. */
class Climitmtr : public juce::Component
{
public:
    static constexpr int segments = 20, segmentWidth = 13, segmentHeight = 5, pitch = 6;

    Climitmtr();

    /** v is the meter value scaled to 1.0 = 0 dB (s x 0.000488). */
    void setLevel (float v);
    int litCount() const noexcept { return lit; }

    void paint (juce::Graphics&) override;

private:
    int lit = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Climitmtr)
};

} // namespace orva
