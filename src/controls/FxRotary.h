#pragma once

#include "Knob.h"

namespace orva
{

class Parameter;

/** A knob of the effect panels drawn from a horizontal strip of equal
    frames; an invisible Knob on top does the interaction. */
class FxRotary : public juce::Component,
                 public BoundControl,
                 private juce::Slider::Listener
{
public:
    FxRotary (const juce::Image& frameStrip, int frameCount);
    ~FxRotary() override;

    void bind (Parameter* param) override;
    void refresh() override;
    Parameter* getParameter() const noexcept override { return rotary.getParameter(); }

    Knob& getRotary() noexcept { return rotary; }
    /** The frame shown for the current value, 0 .. frameCount - 1. */
    int currentFrame();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void sliderValueChanged (juce::Slider*) override;

    Knob rotary;
    juce::Image strip;
    const int frames;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxRotary)
};

} // namespace orva
