/*
 * Declares a page that keeps one fixed set of controls and binds it to whichever strip is
 * selected, instead of building controls per strip. showChannel() stores the index and calls the
 * bind methods, which attach parameters and hide what has none; recordArrived() then keeps the
 * result current. paint() and some of the bind methods read the visibility left behind, so the
 * controls' visible flags are shared state and not just looks.
 */
#pragma once

#include "graphs/EqCurveView.h"
#include "ChannelEdgeFields.h"
#include "graphs/DynamicsCurveView.h"

#include "controls/FaderScale.h"
#include "controls/Palette.h"
#include "controls/LevelMeter.h"
#include "controls/ScaledFader.h"
#include "controls/TickBox.h"
#include "controls/TextSwitch.h"
#include "controls/LinearFader.h"
#include "controls/ValueBox.h"
#include "controls/ValueSelector.h"
#include "surface/ChannelPage.h"

#include <array>

namespace orva
{

class Strip;
class EditorState;
class MixerRoot;
class QuestionBox;

/** The "Channel" tab: the whole processing of the selected strip on one
    screen, from the input switches and gain through gate, EQ and
    compressor pictures to the sends, the main assignment and the groups.
    What a strip does not have is hidden; an effect send shows nothing. */
class ChannelDetails : public ChannelPage
{
public:
    // Sends are numbered with the buses first and the effects after them, so 0 to 5 are buses and
    // 6 to 9 effects.
    static constexpr int busSends = 6, effectSends = 4, sendCount = busSends + effectSends;
    // The constructor, bindGroups() and resized() walk the dca and mute arrays in one loop up to
    // dcaButtons, so muteButtons must not be smaller.
    static constexpr int dcaButtons = 4, muteButtons = 4, automixButtons = 2;

    ChannelDetails (MixerRoot& mixer, EditorState& local, QuestionBox& questions);
    ~ChannelDetails() override;

    void showChannel (int stripIndex) override;
    void refreshAll() override;

    int getStripIndex() const noexcept { return stripIndex; }
    bool isContentShown() const noexcept { return contentShown; }
    // There is no range check: k runs from 0 to 9 here, the group switch below takes 0 to 5, and a
    // pan takes the number of the pair, 0 to 2.
    LinearFader& getSendFader (int k) { return sendFaders[(size_t) k]; }
    TickBox& getGroupSwitch (int k) { return groupSwitches[(size_t) k]; }
    LinearFader& getSendPan (int pair) { return sendPans[(size_t) pair]; }
    LinearFader& getGainFader() noexcept { return gain; }
    TickBox& getPhantomSwitch() noexcept { return phantom; }
    TextSwitch& getGateButton() noexcept { return gateOn; }
    TextSwitch& getCompressorButton() noexcept { return compOn; }
    TextSwitch& getEqButton() noexcept { return eqOn; }
    TickBox& getMainSwitch() noexcept { return mainOn; }
    ValueSelector& getInsertSelector() noexcept { return insertSelector; }
    TextSwitch& getDcaButton (int k) { return dca[(size_t) k]; }
    TextSwitch& getMuteButton (int k) { return mute[(size_t) k]; }
    TextSwitch& getAutomixButton (int k) { return automix[(size_t) k]; }
    DynamicsCurveView& getGatePicture() noexcept { return gatePicture; }
    DynamicsCurveView& getCompressorPicture() noexcept { return compPicture; }
    EqCurveView& getEqPicture() noexcept { return eqPicture; }
    ChannelEdgeFields& getFields() noexcept { return fields; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage& m) override;
    void bindInput (Strip& strip);
    void bindProcessing (Strip& strip);
    void bindSends (Strip& strip);
    void showSends();
    void bindGroups (Strip& strip);
    /** Fills the insert selector with the strip's positions and binds it. */
    void bindInsert (Strip& strip);
    void chooseInsert (int item);
    void setContentVisible (bool visible);
    Strip* shownStrip() const noexcept;
    bool isInput() const noexcept;
    bool isReturn() const noexcept;
    bool isSmallModel() const noexcept;

    MixerRoot& mixer;
    EditorState& local;
    QuestionBox& questions;
    // Stays -1 until the first showChannel(). It also holds the index of a strip that is not
    // shown, so test contentShown before using it.
    int stripIndex = -1;
    bool contentShown = false;
    // Set by showChannel() and read by paint() to choose between "Balance" and "Panorama".
    bool stereoStrip = false;

    // Input
    TickBox returnSwitch { "Return" }, phantom { "Phantom" }, polarity { "Polarity" }, link { "StereoLink" },
        insertOn { "insert" };
    LinearFader gain { LinearFader::FaderKind::vertical }, trim { LinearFader::FaderKind::vertical };
    // The microphone gain has a scale of its own; the line gain of head amps
    // 17 to 24 is shorter.
    FaderScale micScale { FaderScale::Style::micGain }, lineScale { FaderScale::Style::ownLabels }, trimScale { FaderScale::Style::trim },
        lowCutScale { FaderScale::Style::ownLabels };
    ValueSelector insertSelector { "insert selector" };
    juce::String gainLabel;

    // Gate, EQ, compressor
    DynamicsCurveView gatePicture, compPicture;
    EqCurveView eqPicture;
    ScaledFader gateThreshold { ScaledFader::Style::meter80 }, compThreshold { ScaledFader::Style::meter60 };
    LevelMeter gateReduction { LevelMeter::Type::reduction60 }, compReduction { LevelMeter::Type::reduction18 };
    TextSwitch gateOn { "Noise Gate", juce::Colour (Palette::accent) }, eqOn { "Equalizer", juce::Colour (Palette::accent) },
        compOn { "Compressor", juce::Colour (Palette::accent) };
    TickBox lowCutOn { "Low Cut" };
    LinearFader lowCut { LinearFader::FaderKind::vertical };

    // Sends
    std::array<LinearFader, sendCount> sendFaders;
    std::array<TickBox, busSends> groupSwitches;
    // One pan for each pair of buses, bound to the send with the even number.
    std::array<LinearFader, busSends / 2> sendPans;

    // Main and groups
    TickBox mainOn { "Main Stereo" };
    ValueBox panBox { "pan" };
    LinearFader pan { LinearFader::FaderKind::horizontal };
    std::array<TextSwitch, automixButtons> automix;
    std::array<TextSwitch, dcaButtons> dca;
    std::array<TextSwitch, muteButtons> mute;

    // Plain pointers to the control members above, for showing and hiding them together; the page
    // owns nothing through this list.
    std::vector<juce::Component*> content;
    // Gets the page itself while the page is still under construction, and adds its two fields to
    // it as children.
    ChannelEdgeFields fields;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelDetails)
};

} // namespace orva
