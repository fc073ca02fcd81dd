#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** A two-state indicator (one LED segment).

    Types 0..4 fill themselves red or dark red; 5..9 draw one of two images
    (on, off); 10..23 draw the upper (off) or lower (on) half of one image;
    24 draws half of one image as well. Without images the image types draw
    a flat amber segment so that they stay visible.
*/
class MeterLight : public juce::Component
{
public:
    explicit MeterLight (int ledType = 0);

    void setOn (bool shouldBeOn);
    bool isOn() const noexcept { return on; }
    int getType() const noexcept { return type; }

    /** For types 5..9. */
    void setImages (const juce::Image& onImage, const juce::Image& offImage);
    /** For types 10..24: upper half off, lower half on. */
    void setStrip (const juce::Image& twoStateImage);

    void paint (juce::Graphics&) override;

private:
    void paintFlat (juce::Graphics&, juce::Colour onColour, juce::Colour offColour);

    const int type;
    bool on = false;
    juce::Image onImage, offImage, strip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterLight)
};

} // namespace orva
