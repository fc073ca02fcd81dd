#pragma once

#include "model/ChangeMessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class StripGraphicEq;
class MixerRoot;

/** A small bar graph of a strip's 31 graphic-EQ gains: one column per band,
    one pixel per dB above or below the centre line, for the mixer strip and
    the bus section. */
class GeqGraph : public juce::Component
{
public:
    /** At this width or less the graph draws a border of its own. */
    static constexpr int borderedWidth = 43;

    explicit GeqGraph (MixerRoot& mixer);

    /** Shows a strip's graphic EQ; a strip without one shows the centre line only. */
    void showStrip (int stripIndex);
    int getStripIndex() const noexcept { return stripIndex; }
    /** Repaints for a band of the strip shown; false for every other record. */
    bool refreshFor (const ChangeMessage& record);

    void setBackgroundColour (juce::Colour c);
    void setBarColour (juce::Colour c);
    juce::Colour getBarColour() const noexcept { return barColour; }

    void paint (juce::Graphics&) override;

private:
    MixerRoot& root;
    StripGraphicEq* shown = nullptr;
    int stripIndex = -1;
    juce::Colour background, barColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GeqGraph)
};

} // namespace orva
