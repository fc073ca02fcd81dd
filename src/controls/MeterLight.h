#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** A two-state indicator (one LED segment). Without its images a light
    of an image type draws a flat amber segment so that it stays visible. */
class MeterLight : public juce::Component
{
public:
    enum class Type
    {
        red,          ///< fills itself red, or dark red when off
        imagePair,    ///< draws one of two images (setImages)
        imageHalves   ///< draws the upper (off) or lower (on) half of one image (setStrip)
    };

    explicit MeterLight (Type ledType = Type::red);

    void setOn (bool shouldBeOn);
    bool isOn() const noexcept { return on; }
    Type getType() const noexcept { return type; }

    /** For Type::imagePair. */
    void setImages (const juce::Image& onImage, const juce::Image& offImage);
    /** For Type::imageHalves: upper half off, lower half on. */
    void setStrip (const juce::Image& twoStateImage);

    void paint (juce::Graphics&) override;

private:
    void paintFlat (juce::Graphics&, juce::Colour onColour, juce::Colour offColour);

    const Type type;
    bool on = false;
    juce::Image onImage, offImage, strip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterLight)
};

} // namespace orva
