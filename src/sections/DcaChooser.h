#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace orva
{

class MixerRoot;

/** The DCA chooser of the DCA spill, in a call-out box from its "DCA"
    button: a click chooses the DCA the spill shows and closes the box. */
class DcaChooser : public juce::Component,
                   public juce::Button::Listener
{
public:
    explicit DcaChooser (MixerRoot& mixer);
    ~DcaChooser() override;

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    MixerRoot& mixer;
    std::array<juce::TextButton, 4> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DcaChooser)
};

} // namespace orva
