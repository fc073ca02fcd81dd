#pragma once

#include "CurveView.h"
#include "DynamicsSection.h"
#include "EqSection.h"


namespace orva
{

class MixerRoot;

/** The frequency response of the key (side-chain) filter of a strip's gate
    or compressor, with a line at the filter's frequency; coloured while the
    filter is on, grey while it is off. */
class KeyFilterCurveView : public CurveView
{
public:
    /** kind: DynamicsSection::gateKind or compressorKind. */
    KeyFilterCurveView (MixerRoot& mixer, int kind);

    /** Shows the strip's key filter: type, frequency and the colours of its switch. */
    void showStrip (int stripIndex);
    /** Follows a change of the shown filter's switch, type or frequency (and
        returns true); leaves every other record alone. */
    bool refreshFor (const ChangeMessage& record);

    /** Designs the section for a filter type index ("LC6".."10.0") and frequency in Hz. */
    void setSideChainFilter (int type, float frequency);
    /** Accent while on, grey while off, fills at half opacity. */
    void setFilterOn (bool on);

    int getStripIndex() const noexcept { return stripIndex; }
    const EqSection& getSection() const noexcept { return section; }
    float getFrequency() const noexcept { return frequency; }

    void paint (juce::Graphics& g) override;

private:
    void readFilter();

    MixerRoot& root;
    const int kind;
    int stripIndex = -1;
    DynamicsSection dynamics;
    EqSection section;
    float frequency = 0.0f;
    int scaleRange = 40;
    float centre = 0.7f;   // 0 dB 30 % below the top, -20 dB at the bottom

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyFilterCurveView)
};

} // namespace orva
