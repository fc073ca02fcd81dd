#pragma once

#include "controls/ClickArea.h"

namespace orva
{

class StripConfig;
class EditorState;
class MixerRoot;

/** The coloured name plate at the top of a strip.

    A click selects the strip (a DCA's plate makes that DCA the active one);
    a Ctrl-click or right-click opens the name and colour selector for the
    strip's config node beside the plate. Owners that want the selector on
    every click say so with setOpensSelectorOnClick.
*/
class NameField : public juce::Component,
                  public juce::Button::Listener
{
public:
    NameField (MixerRoot& mixer, EditorState& local);
    ~NameField() override;

    /** An empty text shows the strip's default label. */
    void showName (const juce::String& text);
    void showColour (int colourIndex);
    /** Shows the name and colour of the strip's (or DCA's) config. */
    void setStrip (int index);

    int getStrip() const noexcept { return strip; }
    int getColour() const noexcept { return colour; }
    juce::String getShownName() const { return button.getButtonText(); }

    void setOpensSelectorOnClick (bool shouldOpen) noexcept { clickOpensSelector = shouldOpen; }
    void openSelector();

    /** "01".."16", "Aux", "FX 1".."FX 4", "Bus 1".."Bus 6", "FX 1".."FX 4",
        "LR" for strips 0..31, "DCA 1".."DCA 4" for 32..35. */
    static juce::String defaultLabel (int index);
    /** The config node of a strip index 0..35; null outside that range. */
    static StripConfig* configOf (const MixerRoot& mixer, int index) noexcept;

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    MixerRoot& mixer;
    EditorState& local;
    ClickArea button;
    int strip = 0;
    int colour = 0;
    bool clickOpensSelector = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameField)
};

} // namespace orva
