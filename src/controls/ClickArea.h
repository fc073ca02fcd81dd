#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** An invisible click area: the owner paints whatever lies beneath it. */
class ClickArea : public juce::Button
{
public:
    ClickArea();

    void paintButton (juce::Graphics&, bool, bool) override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ClickArea)
};

} // namespace orva
