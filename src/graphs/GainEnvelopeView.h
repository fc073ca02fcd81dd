#pragma once

#include "CurveView.h"
#include "DynamicsSection.h"

namespace orva
{

class MixerRoot;

/** The gain envelope of a strip's gate or compressor: a trapezoid drawn from
    its attack, hold and release, read from the tree at every paint. */
class GainEnvelopeView : public CurveView
{
public:
    /** kind: DynamicsSection::gateKind or compressorKind. */
    GainEnvelopeView (MixerRoot& mixer, int kind);

    /** Shows the strip's envelope; a strip without the section shows none. */
    void showStrip (int stripIndex);
    /** Repaints (and returns true) for a change of the shown section's
        attack, hold or release; leaves every other record alone. */
    bool refreshFor (const ChangeMessage& record);

    int getStripIndex() const noexcept { return stripIndex; }

    void paint (juce::Graphics& g) override;

private:
    MixerRoot& root;
    const int kind;
    int stripIndex = -1;
    DynamicsSection section;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GainEnvelopeView)
};

} // namespace orva
