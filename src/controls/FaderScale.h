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
    enum class Style
    {
        micGain,     ///< 60 dB to -12 on the left
        lineGain,    ///< 18 dB to -12 on the left, its marks packed closer
        trim,        ///< 18 dB to -18 on the right, a full-width 0 dB mark
        frequency,   ///< 230 Hz to 20 Hz on the right
        range60,     ///< 60 to 0 on the right
        steps5,      ///< 5 to 0, narrow
        faderLevel,  ///< +10 dB to -oo on the left
        trimLeft,    ///< 18 dB to -18 on the left
        weight,      ///< +12 to -12 on the right
        ownLabels,   ///< the owner's labels (setLabels)
        bareTicks    ///< full-width ticks without labels
    };

    explicit FaderScale (Style style);

    static int defaultDivisions (Style style) noexcept;

    void setBright (bool shouldBeBright);
    void setDivisions (int count);
    int getDivisions() const noexcept { return divisions; }
    float getDivisionHeight() const noexcept { return divisionHeight; }
    /** Style::ownLabels: one label per division in a box of the given width. */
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

    const Style type;
    int divisions;
    float divisionHeight = 0.0f;
    bool bright = true;
    int labelWidth = 15;
    juce::StringArray ownLabels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FaderScale)
};

} // namespace orva
