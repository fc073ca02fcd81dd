#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** Tick marks and labels beside a fader or meter, in one of eleven fixed
    layouts (dB scales on the left or right, frequencies, weights, the
    owner's own labels, or bare ticks). */
class FaderScale : public juce::Component
{
public:
    explicit FaderScale (int scaleType);

    static int defaultDivisions (int scaleType) noexcept;

    void setBright (bool shouldBeBright);
    void setDivisions (int count);
    int getDivisions() const noexcept { return divisions; }
    float getDivisionHeight() const noexcept { return divisionHeight; }
    /** Type 9: one label per division in a box of the given width. */
    void setLabels (const juce::StringArray& newLabels, int boxWidth);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct Layout
    {
        bool left;
        int boxWidth;
        juce::StringArray labels;
        int firstLabelMark;
        int longMark;       // -1 for none
        bool longIsFullWidth;
    };

    Layout layout() const;
    void paintTicks (juce::Graphics&, const Layout&) const;
    void paintLabels (juce::Graphics&, const Layout&) const;
    float markY (int j) const noexcept;

    const int type;
    int divisions;
    float divisionHeight = 0.0f;
    bool bright = true;
    int labelWidth = 15;
    juce::StringArray ownLabels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FaderScale)
};

} // namespace orva
