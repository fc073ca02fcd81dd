#pragma once

#include "CeqCurve.h"
#include "ChannelEdgeFields.h"
#include "Cdyngraph.h"

#include "controls/Cfaderscale.h"
#include "controls/Palette.h"
#include "controls/gMeter.h"
#include "controls/mFader.h"
#include "controls/tButton.h"
#include "controls/xButton.h"
#include "controls/xFader.h"
#include "controls/xTextbox.h"
#include "surface/ChannelPage.h"

#include <array>

namespace orva
{

class Cchannel;
class Clocal;
class Croot;
class QuestionBox;

/** The "Channel" tab: the whole processing of the selected strip on one
    screen, from the input switches and gain through gate, EQ and
    compressor pictures to the sends, the main assignment and the groups.
    What a strip does not have is hidden; an effect send shows nothing. */
class ChannelDetails : public ChannelPage,
                       public juce::ComboBox::Listener,
                       public juce::Button::Listener
{
public:
    static constexpr int busSends = 6, effectSends = 4, sendCount = busSends + effectSends;
    static constexpr int dcaButtons = 4, muteButtons = 4, automixButtons = 2;
    static constexpr int selectedChannelStream = 0;

    ChannelDetails (Croot& mixer, Clocal& local, QuestionBox& questions);
    ~ChannelDetails() override;

    void showChannel (int stripIndex) override;
    void refreshAll() override;

    int getStripIndex() const noexcept { return stripIndex; }
    bool isContentShown() const noexcept { return contentShown; }
    xFader& getSendFader (int k) { return sendFaders[(size_t) k]; }
    tButton& getGroupSwitch (int k) { return groupSwitches[(size_t) k]; }
    xFader& getSendPan (int pair) { return sendPans[(size_t) pair]; }
    xFader& getGainFader() noexcept { return gain; }
    tButton& getPhantomSwitch() noexcept { return phantom; }
    xButton& getGateButton() noexcept { return gateOn; }
    xButton& getCompressorButton() noexcept { return compOn; }
    xButton& getEqButton() noexcept { return eqOn; }
    tButton& getMainSwitch() noexcept { return mainOn; }
    juce::ComboBox& getInsertSelector() noexcept { return insertSelector; }
    juce::TextButton& getDcaButton (int k) { return dca[(size_t) k]; }
    juce::TextButton& getMuteButton (int k) { return mute[(size_t) k]; }
    juce::TextButton& getAutomixButton (int k) { return automix[(size_t) k]; }
    Cdyngraph& getGatePicture() noexcept { return gatePicture; }
    Cdyngraph& getCompressorPicture() noexcept { return compPicture; }
    CeqCurve& getEqPicture() noexcept { return eqPicture; }
    ChannelEdgeFields& getFields() noexcept { return fields; }

    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage& m) override;
    void bindInput (Cchannel& strip);
    void bindProcessing (Cchannel& strip);
    void bindSends (Cchannel& strip);
    void showSends();
    void showGroups();
    /** Fills the insert selector with the strip's choice. A refresh for a
        record leaves a choice the user has just made alone until its
        (asynchronous) notification has taken it (keepChoiceInFlight). */
    void showInsert (bool keepChoiceInFlight = false);
    void chooseInsert (int item);
    void setContentVisible (bool visible);
    Cchannel* shownStrip() const noexcept;
    bool isInput() const noexcept;
    bool isReturn() const noexcept;
    bool isSmallModel() const noexcept;

    Croot& mixer;
    Clocal& local;
    QuestionBox& questions;
    int stripIndex = -1;
    bool contentShown = false;
    bool stereoStrip = false;

    // Input
    tButton returnSwitch { "Return" }, phantom { "Phantom" }, polarity { "Polarity" }, link { "StereoLink" },
        insertOn { "insert" };
    xFader gain { xFader::vertical }, trim { xFader::vertical };
    // The microphone gain has a scale of its own; the line gain of head amps
    // 17 to 24 is shorter.
    Cfaderscale micScale { 0 }, lineScale { 9 }, trimScale { 2 }, lowCutScale { 9 };
    juce::ComboBox insertSelector { "insert selector" };
    int shownInsertId = 0;
    juce::String gainLabel;

    // Gate, EQ, compressor
    Cdyngraph gatePicture, compPicture;
    CeqCurve eqPicture;
    mFader gateThreshold { 1 }, compThreshold { 2 };
    gMeter gateReduction { gMeter::reduction60 }, compReduction { gMeter::reduction18 };
    xButton gateOn { "Noise Gate", juce::Colour (Palette::accent) }, eqOn { "Equalizer", juce::Colour (Palette::accent) },
        compOn { "Compressor", juce::Colour (Palette::accent) };
    tButton lowCutOn { "Low Cut" };
    xFader lowCut { xFader::vertical };

    // Sends
    std::array<xFader, sendCount> sendFaders;
    std::array<tButton, busSends> groupSwitches;
    std::array<xFader, busSends / 2> sendPans;

    // Main and groups
    tButton mainOn { "Main Stereo" };
    xTextbox panBox { "pan" };
    xFader pan { xFader::horizontal };
    std::array<juce::TextButton, automixButtons> automix;
    std::array<juce::TextButton, dcaButtons> dca;
    std::array<juce::TextButton, muteButtons> mute;

    std::vector<juce::Component*> content;
    ChannelEdgeFields fields;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelDetails)
};

} // namespace orva
