#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** A column of round lights of which at most one is lit, as on the front
    of a vintage reverb. Styles 0 and 1 stand close (11.7 pixels apart),
    2 and 3 wide (29 pixels); odd styles light amber, even ones green. */
class RoundLightColumn : public juce::Component
{
public:
    static constexpr int lightSize = 9;

    RoundLightColumn (int style, int count);

    /** Lights one (none for an index outside 0 .. count - 1); repaints
        only the lights that change. */
    void setLit (int index);
    int getLit() const noexcept { return lit; }
    int getCount() const noexcept { return count; }

    void paint (juce::Graphics&) override;

private:
    int top (int i) const noexcept;
    void repaintLight (int i);

    const int style, count;
    int lit = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoundLightColumn)
};

} // namespace orva
