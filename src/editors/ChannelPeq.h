#pragma once

#include "graphs/EqCurveView.h"
#include "ChannelEdgeFields.h"
#include "graphs/RtaCurve.h"

#include "AnalyserHold.h"
#include "controls/Page.h"
#include "controls/ViewWatcher.h"
#include "controls/Palette.h"
#include "controls/ImageSwitch.h"
#include "controls/RadioButtonRow.h"
#include "controls/TickBox.h"
#include "controls/TextSwitch.h"
#include "controls/ValueSelector.h"
#include "controls/LinearFader.h"
#include "controls/ValueBox.h"

#include <array>
#include <functional>

namespace orva
{

class Strip;
class EditorState;
class QuestionBox;

/** The parametric EQ editor of one strip: the large response curve with a
    handle per band, and per band its type, gain, frequency and Q; the EQ
    switch, the low cut of input channels, the EQ mode of buses and the main
    LR, a reset to the default EQ, a per-band switch that parks the band's
    gain (the mixer has none), and the analyser behind the curve.

    It shows the strip it is given (showStrip) and follows the records its
    owner hands it: the strip's EQ and low cut, the selected band and the
    analyser settings of the editor's own tree, and the analyser stream.
*/
class ChannelPeq : public Page,
                   public juce::Button::Listener
{
public:
    static constexpr int bands = 6;

    /** holdAnalyser takes the mixer's analyser for the strip shown while the
        analyser behind the curve shows, and lets it go when it stops showing. */
    ChannelPeq (MixerRoot& mixer, EditorState& local, QuestionBox& questions, AnalyserHold holdAnalyser);
    ~ChannelPeq() override;

    /** Binds everything to the strip and shows it afresh; a strip without
        an EQ leaves the editor unbound. */
    void showStrip (int stripIndex);
    void refreshAll() override;
    /** Takes or lets go of the analyser as the curve behind shows or not. */
    void followAnalyser();

    int getStripIndex() const noexcept { return stripIndex; }
    int bandCount() const noexcept;
    bool isBandOn (int band) const;

    EqCurveView& getCurve() noexcept { return curve; }
    RtaCurve& getAnalyser() noexcept { return analyser; }
    juce::TextButton& getBandButton (int band) { return bandButtons[(size_t) band]; }
    juce::Button& getBandSwitch (int band) { return bandSwitches[(size_t) band]; }
    juce::TextButton& getResetButton() noexcept { return resetButton; }
    TextSwitch& getEqButton() noexcept { return eqOn; }
    TextSwitch& getAnalyserButton() noexcept { return analyserOn; }
    ValueSelector& getTypeBox (int band) { return typeBoxes[(size_t) band]; }
    ValueBox& getGainBox (int band) { return gainBoxes[(size_t) band]; }
    RadioButtonRow& getModeButtons() noexcept { return modeButtons; }
    ImageSwitch& getLowCutButton() noexcept { return lowCutOn; }
    ChannelEdgeFields& getFields() noexcept { return fields; }

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage& m) override;
    void bandChanged (int band);
    void selectBand();
    void toggleBand (int band);
    void askReset();
    void showAnalyser();
    bool isInput() const noexcept;
    bool hasModes() const noexcept;

    MixerRoot& mixer;
    EditorState& local;
    QuestionBox& questions;
    AnalyserHold holdAnalyser;
    Strip* strip = nullptr;
    int stripIndex = -1;
    int selectedBand = 0;

    RtaCurve analyser;
    const int16_t* analyserValues = nullptr; // the meter store's, once the stream delivered
    EqCurveView curve;
    TextSwitch eqOn { "EQ", juce::Colour (Palette::accent) };
    juce::TextButton resetButton { "RESET" };
    ImageSwitch lowCutOn { "low cut" };
    ValueBox lowCutFrequency { "low cut frequency" };
    RadioButtonRow modeButtons { { "PEQ", "GEQ", "TEQ" }, true, 2 };
    std::array<juce::TextButton, bands> bandButtons;
    std::array<juce::ImageButton, bands> bandSwitches;
    std::array<ValueSelector, bands> typeBoxes;
    std::array<ValueBox, bands> gainBoxes, frequencyBoxes, qBoxes;
    TextSwitch analyserOn { "RTA", juce::Colour (Palette::accent) };
    TickBox analyserPre { "Pre" }, analyserSpec { "Spec" };
    // Gain, frequency and Q of the selected band.
    LinearFader gainFader { LinearFader::FaderKind::horizontal }, frequencyFader { LinearFader::FaderKind::horizontal }, qFader { LinearFader::FaderKind::horizontal };
    ChannelEdgeFields fields;

    // Declared last: it may call followAnalyser as the editor goes.
    ViewWatcher view { *this, [this] { followAnalyser(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelPeq)
};

} // namespace orva
