#pragma once

#include "BoundSwitch.h"

namespace orva
{

/** A small square switch that draws its own face: a square (filled or
    outlined) in the off or on colour with its name over it. The colours are
    those of juce::TextButton's colour ids. */
class SquareSwitch : public BoundSwitch<juce::Button>
{
public:
    explicit SquareSwitch (const juce::String& name);

    /** Filled squares for group buttons, outlined ones elsewhere. */
    void setFilled (bool shouldBeFilled);
    bool isFilled() const noexcept { return filled; }

    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;

private:
    bool isOn (const Parameter& p) const override { return p.getIndex() != 0; }

    bool filled = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SquareSwitch)
};

} // namespace orva
