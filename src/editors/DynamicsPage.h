#pragma once

#include "ChannelEdgeFields.h"
#include "graphs/DynamicsCurveView.h"
#include "graphs/KeyFilterCurveView.h"
#include "graphs/GainEnvelopeView.h"
#include "graphs/DynamicsSection.h"

#include "controls/FaderScale.h"
#include "controls/Palette.h"
#include "controls/LevelMeter.h"
#include "controls/ScaledFader.h"
#include "controls/TextSwitch.h"
#include "controls/ValueSelector.h"
#include "controls/LinearFader.h"
#include "controls/ValueBox.h"
#include "surface/ChannelPage.h"

#include <memory>
#include <vector>

namespace orva
{

class Strip;
class EditorState;
class QuestionBox;

/** What the gate and the compressor tabs share: the transfer curve, gain
    envelope and key-filter graphs, the section's switch, the threshold
    fader with the key level, the gain-reduction meter, a row of faders with
    value boxes, the key filter and key source, and four built-in presets.

    The tab hides its content while the selected strip has no such section.
    What differs between the two is data (the Look), plus the selectors a
    derived page adds.
*/
class DynamicsPage : public ChannelPage,
                     public juce::Button::Listener
{
public:
    /** One fader of the row: its parameter, where it and its value box sit,
        and its label under it. */
    struct Fader
    {
        Parameter* (*parameter) (const DynamicsSection&);
        int x, width;
        int boxX, boxWidth;
        const char* label;
        int labelX, labelWidth;
        bool timing; // attack, hold and release, hidden while the timing is automatic
    };

    /** A text drawn on the page, 18 pixels high. */
    struct Label
    {
        const char* text;
        int x, y, width;
        bool bold;
    };

    struct Look
    {
        int kind;
        const char* switchName;
        const char* presetNames[4];
        const char* presetQuestion;
        int thresholdX, thresholdBoxX;
        int meterX, meterWidth;
        LevelMeter::Type meterType;
        int keyLevelIndex, reductionIndex; // in the selected channel's meter stream
        std::vector<Fader> faders;
        std::vector<Label> labels;
        const char* keySourceWords[3]; // self, channel prefix, bus prefix
    };

    static constexpr int presetCount = 4;

    DynamicsPage (MixerRoot& mixer, EditorState& local, QuestionBox& questions, Look look);
    ~DynamicsPage() override;

    void showChannel (int stripIndex) override;
    void refreshAll() override;

    int getStripIndex() const noexcept { return stripIndex; }
    const DynamicsSection& getSection() const noexcept { return section; }
    bool hasSection() const noexcept { return section.exists(); }
    DynamicsCurveView& getTransferCurve() noexcept { return transfer; }
    GainEnvelopeView& getEnvelope() noexcept { return envelope; }
    KeyFilterCurveView& getFilterCurve() noexcept { return filterCurve; }
    juce::TextButton& getPresetButton (int i) { return presets[(size_t) i]; }
    TextSwitch& getSwitch() noexcept { return onButton; }
    ValueSelector& getKeySource() noexcept { return keySource; }
    LinearFader& getFader (int i) { return *faders[(size_t) i]; }
    int faderCount() const noexcept { return (int) faders.size(); }
    ChannelEdgeFields& getFields() noexcept { return fields; }

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    /** The derived page binds its own selectors for the section shown. */
    virtual void bindSelectors (const DynamicsSection&) {}
    /** Whether the attack, hold and release faders are shown. */
    virtual bool showsTiming() const { return true; }
    /** Shows the timing faders and the envelope as showsTiming says. */
    void showTiming();
    void recordArrived (const ChangeMessage& m) override;
    /** Adds a control of the derived page: shown with the section. */
    void addSelector (juce::Component& c);

    MixerRoot& mixer;
    EditorState& local;

private:
    void loadPreset (int i);
    void setContentVisible (bool visible);

    QuestionBox& questions;
    const Look look;
    int stripIndex = -1;
    DynamicsSection section;

    DynamicsCurveView transfer;
    GainEnvelopeView envelope;
    KeyFilterCurveView filterCurve;
    TextSwitch onButton;
    std::array<juce::TextButton, presetCount> presets;
    ScaledFader threshold;
    ValueBox thresholdBox { "threshold" };
    LevelMeter reduction;
    std::vector<std::unique_ptr<LinearFader>> faders;
    std::vector<std::unique_ptr<FaderScale>> scales;
    std::vector<std::unique_ptr<ValueBox>> boxes;
    TextSwitch filterOn { "Filter", juce::Colour (Palette::accent) };
    ValueSelector keySource { "key source" };
    std::vector<juce::Component*> content;
    ChannelEdgeFields fields;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DynamicsPage)
};

} // namespace orva
