#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>

namespace orva
{

/** The analyser drawn behind the large EQ curve: the spectrum of the
    mixer's analyser stream as bars over the same logarithmic frequency
    axis. It draws what the meter store holds and nothing until the stream
    has delivered values. */
class EqAnalyser : public juce::Component
{
public:
    static constexpr int bandCount = 100;
    /** The level at the bottom edge; 0 dB is the top. */
    static constexpr float floorDb = -90.0f;

    EqAnalyser();

    /** The stream's values (1/256 dB, in band order), owned by the meter
        store; null forgets them. */
    void setValues (const int16_t* storeValues);
    bool hasValues() const noexcept;

    void paint (juce::Graphics& g) override;

private:
    const int16_t* values = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EqAnalyser)
};

} // namespace orva
