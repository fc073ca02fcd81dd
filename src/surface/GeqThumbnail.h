#pragma once

#include "model/ChangeMessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Cgeq;
class Croot;

/** A small picture of a strip's 31-band graphic EQ: one line through the
    band gains, flat at 0 dB, for the thumbnails of buses and the main. */
class GeqThumbnail : public juce::Component
{
public:
    explicit GeqThumbnail (Croot& mixer);

    /** Shows a strip's graphic EQ; a strip without one shows a flat line. */
    void showStrip (int stripIndex);
    /** Repaints for a band of the strip shown; false for every other record. */
    bool refreshFor (const ChangeMessage& record);
    void setCurveColour (juce::Colour colour);
    juce::Colour getCurveColour() const noexcept { return colour; }

    void paint (juce::Graphics&) override;

private:
    Croot& root;
    Cgeq* shown = nullptr;
    int stripIndex = -1;
    juce::Colour colour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GeqThumbnail)
};

} // namespace orva
