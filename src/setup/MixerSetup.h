#pragma once

#include "SetupContext.h"
#include "controls/Page.h"
#include "controls/RadioButtonRow.h"
#include "controls/TickBox.h"

#include "model/SetupPageState.h"

namespace orva
{


/** The "Audio/Midi" tab: the mixer's clock, power-on mute, link and mute
    preferences, USB interface and MIDI switches, each edited on the mixer at
    once. The seven MIDI switches are the bits of one mixer value; the page
    keeps the two in step both ways. */
class MixerSetup : public Page
{
public:
    explicit MixerSetup (const SetupContext& context);

    void refreshAll() override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage& m) override;
    void addSwitch (TickBox& box, const char* text, Parameter* p, juce::Rectangle<int> bounds);
    void applyEnablingRules();

    SetupContext context;
    RadioButtonRow clockRate { { "48 kHz", "44.1 kHz" }, false, 11 };
    RadioButtonRow usbInterface { { "18/18 ch", "2/2 ch" }, false, 12 };
    TickBox powerOnMute, linkPreamp, linkEq, linkDyn, linkFaderMute, hardMutes, dcaMutes, channelOn;
    TickBox midi[SetupPageState::midiSwitches];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixerSetup)
};

} // namespace orva
