/*
 * Declares a page that keeps one set of controls and rebinds it to each strip selected.
 * showChannel and refreshAll choose the strip, recordArrived follows incoming changes, and the
 * getters hand out the controls themselves. The fields channel and contentShown together tell what
 * is on display.
 */
#pragma once

#include "ChannelEdgeFields.h"

#include "controls/FaderScale.h"
#include "controls/SquareSwitch.h"
#include "controls/LevelMeter.h"
#include "controls/ImageSwitch.h"
#include "controls/LinearFader.h"
#include "controls/ValueBox.h"
#include "surface/ChannelPage.h"

#include <array>
#include <vector>

namespace orva
{

class Strip;
class EditorState;
class MixerRoot;

/** The "Main" tab: the selected strip's main stereo assignment and pan or
    balance, its DCA and mute-group memberships and, for input channels,
    its auto-mix group and weight. What a strip does not have is hidden:
    effect sends show only the groups, main LR only its balance. */
class ChannelOutput : public ChannelPage
{
public:
    // Has to agree with the number of switches listed in dcaButtons and muteButtons below.
    static constexpr int groupCount = 4;

    ChannelOutput (MixerRoot& mixer, EditorState& local);
    ~ChannelOutput() override;

    void showChannel (int index) override;
    void refreshAll() override;

    // May be an index without content, so ask showsContent() as well.
    int getChannel() const noexcept { return channel; }
    bool showsContent() const noexcept { return contentShown; }
    ImageSwitch& getMainStereo() noexcept { return mainStereo; }
    LinearFader& getPan() noexcept { return pan; }
    // The index is not checked here: k must lie in 0 to groupCount - 1.
    SquareSwitch& getDcaButton (int k) noexcept { return dcaButtons[(size_t) k]; }
    SquareSwitch& getMuteButton (int k) noexcept { return muteButtons[(size_t) k]; }
    SquareSwitch& getAutomixButton (int i) noexcept { return automixButtons[(size_t) i]; }
    LevelMeter& getAutomixMeter() noexcept { return automixMeter; }
    LinearFader& getWeight() noexcept { return weight; }
    ChannelEdgeFields& getFields() noexcept { return fields; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage& m) override;
    void colourDcaButton (int k);
    void showAutomixMeter (const int16_t* values);

    // Both are held by reference and must outlive the page.
    MixerRoot& mixer;
    EditorState& local;

    ImageSwitch mainStereo { "main stereo" };
    LinearFader pan { LinearFader::FaderKind::horizontal };
    ValueBox panBox { "pan" };
    std::array<SquareSwitch, 2> automixButtons { SquareSwitch ("X"), SquareSwitch ("Y") };
    std::array<SquareSwitch, groupCount> dcaButtons { SquareSwitch ("1"), SquareSwitch ("2"), SquareSwitch ("3"), SquareSwitch ("4") };
    std::array<SquareSwitch, groupCount> muteButtons { SquareSwitch ("1"), SquareSwitch ("2"), SquareSwitch ("3"), SquareSwitch ("4") };
    LinearFader weight;
    FaderScale weightScale { FaderScale::Style::weight };
    ValueBox weightBox { "weight" };
    LevelMeter automixMeter { LevelMeter::Type::reduction12 };
    ChannelEdgeFields fields;
    // Controls that showChannel shows and hides, not owned through these pointers. The edge fields
    // are not among them, as they have their own show and hide.
    std::vector<juce::Component*> content;

    int channel = 0;
    // True while channel lies between 0 and Strip::mainLR.
    bool contentShown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelOutput)
};

} // namespace orva
