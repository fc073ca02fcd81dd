#pragma once

#include "DynamicsSection.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Croot;

/** The gain envelope of a strip's gate or compressor: a trapezoid drawn from
    its attack, hold and release, read from the tree at every paint. */
class CtimeCurve : public juce::Component
{
public:
    enum FillMode { strokeOnly = 0, fillOnly = 1, fillAndStroke = 2 };

    /** kind: DynamicsSection::gateKind or compressorKind. */
    CtimeCurve (Croot& mixer, int kind);

    /** Shows the strip's envelope; a strip without the section shows none. */
    void setStrip (int stripIndex);
    /** Repaints (and returns true) for a change of the shown section's
        attack, hold or release; leaves every other record alone. */
    bool refreshFor (const ChangeMessage& record);

    void setStrokeColour (juce::Colour colour);
    void setFillColour (juce::Colour colour);
    void setFillMode (FillMode mode);
    void setBackgroundColour (juce::Colour colour);

    int getStripIndex() const noexcept { return stripIndex; }

    void paint (juce::Graphics& g) override;

private:
    Croot& root;
    const int kind;
    int stripIndex = -1;
    DynamicsSection section;
    juce::Colour backgroundColour, strokeColour, fillColour;
    FillMode fillMode = fillAndStroke;
    float thickness = 1.8f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CtimeCurve)
};

} // namespace orva
