#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

namespace orva
{

class MixerRoot;

/** The strip chooser of a user section, in a call-out box from its
    "Select" button: a button per strip (and "Blank" for a gap) that adds
    the strip to the end of the set or takes it out. For the DCA spill
    (set 2) it offers the inputs, returns and buses and makes a strip a
    member of the DCA the spill shows, or no DCA's. */
class StripChooser : public juce::Component,
                     public juce::Button::Listener
{
public:
    static constexpr int entries = 37, blank = 36, spillEntries = 27;

    StripChooser (MixerRoot& mixer, int set);
    ~StripChooser() override;

    /** Shows what the tree holds now. The section calls it when the set or
        a membership changed: a linked partner's follows a click as the
        mixer answers, and another client may change them too. */
    void showState();

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    bool isSpill() const noexcept { return set == 2; }
    bool isListed (int entry) const;
    void add (int entry);
    void remove (int entry);
    void trimBlanks();

    MixerRoot& mixer;
    const int set;
    std::array<juce::TextButton, entries> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StripChooser)
};

} // namespace orva
