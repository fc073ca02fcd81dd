#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** The value bubble of a bound slider. It looks like JUCE's own slider
    pop-up, but its owner shows it while the mouse is over the slider rather
    than only while dragging. */
class FaderPopupDisplayComponent : public juce::BubbleComponent
{
public:
    explicit FaderPopupDisplayComponent (juce::Slider& owner);

    /** Puts the bubble on the desktop next to the owner. */
    void show (const juce::String& newText);
    void hide();
    void setText (const juce::String& newText);
    const juce::String& getText() const noexcept { return text; }

    void paintContent (juce::Graphics& g, int width, int height) override;
    void getContentSize (int& width, int& height) override;

private:
    void placeBesideOwner();
    static int placementsFor (juce::Slider& slider);

    juce::Slider& owner;
    juce::Font font;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FaderPopupDisplayComponent)
};

} // namespace orva
