#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Parameter;

/** The list of the eleven tap words for one routed output, shown in a
    call-out box over the cell clicked: a click picks the tap and closes it. */
class TapSelector : public juce::Component
{
public:
    static constexpr int width = 136, height = 236, entryHeight = 21, entries = 11;

    explicit TapSelector (Parameter& tap);

    static const char* word (int entry) noexcept;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    Parameter& tap;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TapSelector)
};

} // namespace orva
