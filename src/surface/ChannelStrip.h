#pragma once

#include "NameField.h"
#include "StripOwner.h"
#include "controls/SquareSwitch.h"
#include "controls/ScaledFader.h"
#include "controls/TextSwitch.h"
#include "controls/ValueBox.h"
#include "model/ChangeMessage.h"

namespace orva
{

class Strip;
class DcaGroup;
class Parameter;

/** One strip of the surface: name plate, solo, DCA and automix buttons,
    value box, fader with its meters, mute-group buttons and mute.

    It serves every channel-like index 0..31 and the four DCAs (32..35). On
    the main-mix layer (busmaster 10 and up) the fader is the strip's own;
    on a send layer 0..9 it is the strip's send to that bus or effect send,
    and the strip is framed in that bus's colour. Strips are rebound with
    setChannel, never rebuilt.
*/
class ChannelStrip : public juce::Component
{
public:
    static constexpr int width = 47, height = 370;
    static constexpr int mainLayer = 10;
    static constexpr int muteGroupCount = 4;

    ChannelStrip (StripOwner& owner, int index);
    ~ChannelStrip() override;

    /** Rebinds everything to a strip index and the current layer. */
    void setChannel (int index);
    /** Follows a change record ('N'); ignores what is not its own. */
    void handleMessage (const ChangeMessage& message);

    /** Meter values in 1/256 dB. */
    void updateLevel (int channel, int raw) { fader.updateLevel (channel, raw); }
    void updateReduction (int raw) { fader.updateReduction (raw); }
    void resetMeters() { fader.resetLevels(); }

    int getIndex() const noexcept { return index; }
    int getLayer() const noexcept { return layer; }
    bool isSelected() const noexcept { return selected; }
    bool isMutedByGroup() const noexcept { return mutedByGroup; }
    /** The bus (21..30) whose send the fader shows, or -1 on the main layer. */
    int sendTarget() const noexcept;

    NameField& getNameField() noexcept { return nameField; }
    TextSwitch& getSoloButton() noexcept { return solo; }
    SquareSwitch& getDcaButton() noexcept { return dca; }
    SquareSwitch& getAutomixButton() noexcept { return automix; }
    ValueBox& getValueBox() noexcept { return valueBox; }
    ScaledFader& getFader() noexcept { return fader; }
    TextSwitch& getMuteGroupButton (int k) noexcept { return muteGroups[k & 3]; }
    TextSwitch& getMuteButton() noexcept { return mute; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    Strip* channel() const noexcept;
    DcaGroup* dcaNode() const noexcept;
    Parameter* soloParameter() const noexcept;
    bool isChannelLike() const noexcept { return index >= 0 && index < 32; }

    void bindFaderAndMute();
    void refreshMute();
    void refreshDcaButton();
    void refreshAutomix();
    void refreshKnob();
    void refreshColour();
    void refreshSelected();
    void showNameFromConfig();

    void soloClicked();
    void dcaClicked();
    void automixClicked();

    StripOwner& owner;
    MixerRoot& mixer;
    EditorState& local;

    NameField nameField;
    TextSwitch solo;
    SquareSwitch dca { "dca" }, automix { "automix" };
    ValueBox valueBox;
    ScaledFader fader;
    TextSwitch muteGroups[muteGroupCount];
    TextSwitch mute;

    int index;
    int layer = mainLayer;
    bool selected = false;
    bool mutedByGroup = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelStrip)
};

} // namespace orva
