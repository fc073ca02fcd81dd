#pragma once

#include "CeqCurve.h"
#include "ChannelEdgeFields.h"
#include "EqAnalyser.h"

#include "controls/Page.h"
#include "controls/Palette.h"
#include "controls/iButton.h"
#include "controls/rButton.h"
#include "controls/tButton.h"
#include "controls/xButton.h"
#include "controls/xCombobox.h"
#include "controls/xFader.h"
#include "controls/xTextbox.h"

#include <array>
#include <functional>

namespace orva
{

class Cchannel;
class Clocal;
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
    static constexpr int analyserStream = 4;

    /** renewAnalyser asks the mixer for the analyser of the selected strip. */
    ChannelPeq (Croot& mixer, Clocal& local, QuestionBox& questions, std::function<void()> renewAnalyser);
    ~ChannelPeq() override;

    /** Binds everything to the strip and shows it afresh; a strip without
        an EQ leaves the editor unbound. */
    void showStrip (int stripIndex);
    void refreshAll() override;

    int getStripIndex() const noexcept { return stripIndex; }
    int bandCount() const noexcept;
    bool isBandOn (int band) const;

    CeqCurve& getCurve() noexcept { return curve; }
    EqAnalyser& getAnalyser() noexcept { return analyser; }
    juce::TextButton& getBandButton (int band) { return bandButtons[(size_t) band]; }
    juce::Button& getBandSwitch (int band) { return bandSwitches[(size_t) band]; }
    juce::TextButton& getResetButton() noexcept { return resetButton; }
    xButton& getEqButton() noexcept { return eqOn; }
    xCombobox& getTypeBox (int band) { return typeBoxes[(size_t) band]; }
    xTextbox& getGainBox (int band) { return gainBoxes[(size_t) band]; }
    rButton& getModeButtons() noexcept { return modeButtons; }
    iButton& getLowCutButton() noexcept { return lowCutOn; }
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

    Croot& mixer;
    Clocal& local;
    QuestionBox& questions;
    std::function<void()> renewAnalyser;
    Cchannel* strip = nullptr;
    int stripIndex = -1;
    int selectedBand = 0;

    EqAnalyser analyser;
    CeqCurve curve;
    xButton eqOn { "EQ", juce::Colour (Palette::accent) };
    juce::TextButton resetButton { "RESET" };
    iButton lowCutOn { "low cut" };
    xTextbox lowCutFrequency { "low cut frequency" };
    rButton modeButtons { { "PEQ", "GEQ", "TEQ" }, true, 2 };
    std::array<juce::TextButton, bands> bandButtons;
    std::array<juce::ImageButton, bands> bandSwitches;
    std::array<xCombobox, bands> typeBoxes;
    std::array<xTextbox, bands> gainBoxes, frequencyBoxes, qBoxes;
    xButton analyserOn { "RTA", juce::Colour (Palette::accent) };
    tButton analyserPre { "Pre" }, analyserSpec { "Spec" };
    // Gain, frequency and Q of the selected band.
    xFader gainFader { xFader::horizontal }, frequencyFader { xFader::horizontal }, qFader { xFader::horizontal };
    ChannelEdgeFields fields;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelPeq)
};

} // namespace orva
