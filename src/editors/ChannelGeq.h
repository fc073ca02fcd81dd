#pragma once

#include "ChannelEdgeFields.h"
#include "graphs/RtaCurve.h"

#include "AnalyserHold.h"
#include "controls/FxFader.h"
#include "controls/Page.h"
#include "controls/ViewWatcher.h"
#include "controls/Palette.h"
#include "controls/RadioButtonRow.h"
#include "controls/TickBox.h"
#include "controls/TextSwitch.h"
#include "model/StripGraphicEq.h"

#include <array>
#include <functional>

namespace orva
{

class Strip;
class EditorState;
class MixerRoot;
class QuestionBox;

/** The graphic EQ editor of a bus or the main LR: a fader for each of the
    31 bands, the EQ switch and mode, a reset to flat, and the analyser
    behind the faders. Other strips leave it as it is.

    It follows the records its owner (the EQ tab) hands it: the strip's
    bands, EQ switch and mode, the analyser settings of the editor's own
    tree and the analyser stream. */
class ChannelGeq : public Page,
                   public juce::Button::Listener
{
public:
    static constexpr int bands = StripGraphicEq::bandCount;
    static constexpr int bandPitch = 21;
    static constexpr int firstBandX = 106;
    static constexpr int faderTop = 40;
    static constexpr int faderHeight = 128;

    ChannelGeq (MixerRoot& mixer, EditorState& local, QuestionBox& questions, AnalyserHold holdAnalyser);
    ~ChannelGeq() override;

    /** Binds to a bus or the main LR; any other strip is ignored. */
    void showStrip (int stripIndex);
    void refreshAll() override;
    /** Takes or lets go of the analyser as the curve behind shows or not. */
    void followAnalyser();

    int getStripIndex() const noexcept { return stripIndex; }
    FxFader& getBandFader (int band) { return bandFaders[(size_t) band]; }
    juce::TextButton& getResetButton() noexcept { return resetButton; }
    TextSwitch& getEqButton() noexcept { return eqOn; }
    RadioButtonRow& getModeButtons() noexcept { return modeButtons; }
    TextSwitch& getAnalyserButton() noexcept { return analyserOn; }
    RtaCurve& getAnalyser() noexcept { return analyser; }
    ChannelEdgeFields& getFields() noexcept { return fields; }

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage& m) override;
    void askReset();
    void showAnalyser();
    void paintBandMarks (juce::Graphics&, int band) const;
    void paintScale (juce::Graphics&) const;

    MixerRoot& mixer;
    EditorState& local;
    QuestionBox& questions;
    AnalyserHold holdAnalyser;
    Strip* strip = nullptr;
    int stripIndex = -1;

    RtaCurve analyser;
    const int16_t* analyserValues = nullptr; // the meter store's, once the stream delivered
    std::array<FxFader, bands> bandFaders;
    TextSwitch eqOn { "EQ", juce::Colour (Palette::accent) };
    juce::TextButton resetButton { "RESET" };
    RadioButtonRow modeButtons { { "PEQ", "GEQ", "TEQ" }, true, 4 };
    TextSwitch analyserOn { "RTA", juce::Colour (Palette::accent) };
    TickBox analyserPost { "Post" }, analyserSpec { "Spec" };
    ChannelEdgeFields fields;

    // Declared last: it may call followAnalyser as the editor goes.
    ViewWatcher view { *this, [this] { followAnalyser(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelGeq)
};

} // namespace orva
