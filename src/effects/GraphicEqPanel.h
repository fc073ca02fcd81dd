#pragma once

#include "EffectPanel.h"
#include "graphs/GraphicEqResponse.h"

#include <vector>

namespace orva
{

/** The graphic equalisers: the 31 band faders, lowest band left, and the
    level fader of their row in the panel table, with the summed response of
    the bands drawn over the faders. The true-response types correct the
    band interaction, so their curve passes through the fader caps; the
    plain ones show how neighbouring bands add up. */
class GraphicEqPanel : public EffectPanel
{
public:
    static constexpr int bands = GraphicEqResponse::bands;

    explicit GraphicEqPanel (int type);

    bool handleMessage (const ChangeMessage& message) override;
    void bindSlot (EffectSlot& slot, int page, int type) override;

    static bool isTrueResponse (int type) noexcept;

    /** The gains in dB of the page's band faders. */
    GraphicEqResponse::Gains faderGains() const;
    /** The response over the band faders: a point for every pixel column
        from the lowest band's fader to the highest's, at the height a cap
        would stand for that gain. */
    std::vector<juce::Point<float>> curve() const;

    void paintOverChildren (juce::Graphics&) override;

private:
    /** Where a gain stands on a band fader, in panel coordinates. */
    float yOfGain (double gainDb) const;
    juce::Rectangle<int> curveArea() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GraphicEqPanel)
};

} // namespace orva
