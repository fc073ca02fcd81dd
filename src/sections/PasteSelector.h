#pragma once

#include "controls/TextSwitch.h"
#include "scenes/ChannelCopy.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace orva
{

class SelectedStripState;

/** The paste panel that the main section's "Paste" button shows in a
    call-out box: where the copy came from and where it goes, a switch for
    each scope of the paste, "Select All" and "Paste". */
class PasteSelector : public juce::Component,
                      public juce::Button::Listener
{
public:
    static constexpr int width = 220, height = 196;

    /** paste runs on "Paste", before the call-out closes. */
    PasteSelector (SelectedStripState& chan, juce::String from, juce::String to, std::function<void()> paste);
    ~PasteSelector() override;

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    SelectedStripState& chan;
    juce::String from, to;
    std::function<void()> paste;
    TextSwitch scopes[ChannelCopy::scopeCount];
    juce::ToggleButton selectAll { "Select All" };
    juce::TextButton pasteButton { "Paste" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PasteSelector)
};

} // namespace orva
