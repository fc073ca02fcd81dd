#pragma once

#include "LinearFader.h"

namespace orva
{

class Parameter;

/** A fader of the effect panels: a thumbless LinearFader does the interaction,
    and this component draws the cap picture at the value's position. */
class FxFader : public juce::Component,
                public BoundControl,
                private juce::Slider::Listener
{
public:
    explicit FxFader (const juce::Image& capImage = {});
    ~FxFader() override;

    void bind (Parameter* param) override;
    void refresh() override;
    Parameter* getParameter() const noexcept override { return fader.getParameter(); }

    LinearFader& getFader() noexcept { return fader; }
    /** The cap's bounds for the current value. */
    juce::Rectangle<int> capBounds();
    /** Where the cap's centre stands, in the fader's own coordinates, at a
        proportion of the travel (0 at the bottom, 1 at the top): scales
        and curves drawn beside the faders line up with the caps. */
    float capCentreY (double proportion) const noexcept;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void sliderValueChanged (juce::Slider*) override;
    juce::Rectangle<int> capSize() const;

    LinearFader fader { LinearFader::FaderKind::verticalWithoutThumb };
    juce::Image cap;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxFader)
};

} // namespace orva
