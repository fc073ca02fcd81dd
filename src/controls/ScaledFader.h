#pragma once

#include "BoundControl.h"
#include "MeterBar.h"

namespace orva
{

class Parameter;

/** The fader assembly of channel strips and send pages: a fader, an
    optional side knob, one or two level meters, a gain-reduction meter and
    the scale, in one of four styles (see Style).
*/
class ScaledFader : public juce::Component,
               public juce::Slider::Listener,
               public BoundControl
{
public:
    static constexpr int travelLength = 166;
    static constexpr float tickSpacing = 10.375f;
    /** Component property of the fader slider that tells the look and feel
        where its travel lies, so that the cap meets the scale's ticks. */
    static constexpr const char* travelTopProperty = "orva.travelTop";
    static constexpr const char* travelLengthProperty = "orva.travelLength";

    enum class Style
    {
        channel,  ///< the channel fader: "main" cap, dB scale +10..-50 over a 166 pixel travel
        meter80,  ///< a small fader beside a -80 dB meter scale (the gate's threshold)
        meter60,  ///< a small fader beside a -60 dB meter scale (the compressor's threshold)
        send      ///< the send-level fader with a +10..-oo scale
    };

    /** stripOn points at the owner's flag that lights the scale (null: lit). */
    ScaledFader (Style style, int meterCount = 1, const bool* stripOn = nullptr);
    ~ScaledFader() override;

    void bindFader (Parameter* param);
    void bindKnob (Parameter* param);
    void refreshFader();
    void refreshKnob();
    Parameter* getFaderParameter() const noexcept { return faderParam; }
    Parameter* getKnobParameter() const noexcept { return knobParam; }

    /** As one bound control: bind is the fader's, refresh shows both, and
        the assembly shows the knob's parameter as well as the fader's. */
    void bind (Parameter* param) override { bindFader (param); }
    void refresh() override;
    Parameter* getParameter() const noexcept override { return faderParam; }
    bool shows (const Parameter& param) const noexcept override { return &param == faderParam || &param == knobParam; }

    void setKnobShown (bool shouldShow);
    /** One level meter for mono strips, two for stereo ones: a strip that is
        rebound to another index may change. */
    void setMeterCount (int count);
    int getMeterCount() const noexcept { return meterCount; }
    bool isKnobShown() const noexcept { return knobShown; }

    //==============================================================================
    /** Level of meter 0 or 1 from a raw value (1/256 dB). */
    void updateLevel (int channel, int raw);
    /** Gain reduction from a raw value (1/256 dB). */
    void updateReduction (int raw);
    void resetLevels();

    float getStoredLevel (int channel) const noexcept { return levels[channel & 1]; }
    float getStoredReduction() const noexcept { return reduction; }
    float getLevelFloor() const noexcept { return style == Style::meter80 ? -80.0f : -70.0f; }
    /** The display value that a level meter shows for a stored level. */
    float levelDisplay (float level) const noexcept;

    //==============================================================================
    Style getStyle() const noexcept { return style; }
    juce::Slider& getFaderSlider() noexcept { return fader; }
    juce::Slider& getKnobSlider() noexcept { return knob; }
    MeterBar& getLevelMeter (int channel) noexcept { return meters[channel & 1]; }
    MeterBar& getReductionMeter() noexcept { return reductionMeter; }
    /** Top of the fader travel in this component's coordinates (Style::channel). */
    int travelTop() const noexcept;

    void sliderValueChanged (juce::Slider*) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void parentHierarchyChanged() override;

private:
    void updateWheel();
    void selectOwnChannel();
    bool isStripOn() const noexcept { return stripOn == nullptr || *stripOn; }
    void paintMainScale (juce::Graphics&);
    void paintMeterScale (juce::Graphics&);
    void paintSendScale (juce::Graphics&);
    void layoutMain();
    void layoutSmall();

    const Style style;
    Parameter* faderParam = nullptr;
    Parameter* knobParam = nullptr;
    int meterCount;
    const bool* stripOn;
    bool knobShown = false;
    juce::Slider fader, knob;
    MeterBar meters[2];
    MeterBar reductionMeter { MeterBar::BarType::hangingRed };
    float levels[2];
    float reduction = -20.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScaledFader)
};

} // namespace orva
