#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** A title-bar button of the utility windows: a flat shape in the button's
    colour, with a second shape for the toggled state (the maximise button of
    a utility window is its always-on-top pin). */
class DocumentWindowButton : public juce::Button
{
public:
    DocumentWindowButton (const juce::String& name, juce::Colour colour,
                          juce::Path normalShape, juce::Path toggledShape);

    /** The button for a juce::DocumentWindow title-bar button type; null for others. */
    static DocumentWindowButton* create (int buttonType);

    void paintButton (juce::Graphics&, bool isMouseOverButton, bool isButtonDown) override;

private:
    juce::Colour colour;
    juce::Path normalShape, toggledShape;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DocumentWindowButton)
};

} // namespace orva
