#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <cstdint>
#include <functional>

namespace orva
{

/** The mixer's spectrum (the analyser stream's 100 bands, 1/256 dB, lowest
    first) as bars with held peaks or as a scrolling spectrograph, with a
    display gain that may follow the signal by itself.

    The curve keeps its state per frame: a frame is the paint after the owner
    said that new values arrived (setNewData). A paint without new values
    draws the last frame again and moves nothing, so that a window uncovered
    or a repaint from elsewhere never ages a peak or shifts the gain. All of
    it is integer arithmetic over the 100 bands; the spectrograph scrolls its
    picture by one row instead of drawing its history again.
*/
class RtaCurve : public juce::Component
{
public:
    static constexpr int bandCount = 100;
    static constexpr int noPeak = -51200;        // -200 dB: no marker
    static constexpr int initialGain = 18 * 256;
    static constexpr int paletteSize = 250;
    /** The range the EQ editors draw their overlay with. */
    static constexpr int overlayRangeDb = 60;

    RtaCurve();

    /** The 100 values; nothing is drawn while it returns null. */
    std::function<const int16_t*()> dataSource;
    /** The held peak's length in seconds (0: no peak hold). */
    std::function<int()> peakHoldSeconds;
    /** The automatic gain moved: its new value in dB. */
    std::function<void (double)> onGainChanged;

    void configure (int rangeDb, bool automaticGain, double gainDb, bool withGrid);
    void setSpectrograph (bool on);
    void setBrightness (float b) noexcept { brightness = b; }
    /** The analysed source's name, and "Pre" or "Post" (empty: none), drawn at the top right. */
    void setLabel (const juce::String& sourceText, const juce::String& positionText);
    void setNewData() noexcept { newData = true; }

    //==============================================================================
    int getGain() const noexcept { return gain; }
    int getPeak (int band) const noexcept { return peak[(size_t) band]; }
    /** The height of the band's bar in the last frame, in pixels. */
    int getBarHeight (int band) const noexcept { return barHeight[(size_t) band]; }
    int getMarkerHeight (int band) const noexcept { return markerY[(size_t) band]; }
    bool isSpectrograph() const noexcept { return spectrograph; }
    bool isAutoGain() const noexcept { return autoGain; }
    int getHoldFrames() const noexcept { return holdFrames; }
    static juce::uint32 paletteColour (int index) noexcept;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void drawGridAndLabel (juce::Graphics&) const;
    void advanceBars (const int16_t* values);
    void advanceSpectrograph (const int16_t* values);
    void adjustGain (int loudest, int sum);
    void paintBars (juce::Graphics&) const;
    void recreateImage();
    int bandLeft (int band) const noexcept { return bandX[(size_t) band]; }

    std::array<int, bandCount + 1> bandX {};
    std::array<int, bandCount> peak {}, holdCount {}, markerY {}, barHeight {}, markerDrawn {};
    int range = 30;
    int scale = 0;
    int gain = initialGain;
    int maxGain = 60;
    bool autoGain = false;
    int holdFrames = 0;
    bool lastBelow = false;
    bool spectrograph = false;
    bool drawGrid = true;
    bool newData = false;
    float brightness = 1.0f;
    juce::Image image;
    juce::String source, position;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RtaCurve)
};

} // namespace orva
