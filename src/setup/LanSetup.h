#pragma once

#include "SetupContext.h"
#include "controls/DelayedCall.h"
#include "controls/Page.h"
#include "controls/TextSwitch.h"
#include "controls/ValueBox.h"
#include "controls/ValueSelector.h"

namespace orva
{

class MixerPreferences;
class NetworkSetupState;
class Parameter;

/** One of the mixer's three network interfaces: the wired LAN, the WLAN
    client or the mixer's own access point.

    The page edits the editor's working copy of the mixer's preferences and
    hands it over only on "APPLY"; "CANCEL" takes the mixer's values back.
    What reaches the mixer has been checked first: the wireless name and
    key, addresses that read as addresses, a mask and a gateway that make a
    network, and a question before the mixer the editor talks to is given a
    new address. The key box never shows the key unless asked to. */
class LanSetup : public Page,
                 private juce::Button::Listener
{
public:
    enum Mode { lan = 0, wlan = 1, accessPoint = 2 };

    LanSetup (const SetupContext& context, Mode mode);
    ~LanSetup() override;

    /** Lays the page out for the working copy's values. */
    void refreshAll() override;
    void paint (juce::Graphics&) override;

private:
    void recordArrived (const ChangeMessage& m) override;
    void buttonClicked (juce::Button*) override;

    void buildAddressBoxes();
    void buildWirelessBoxes();
    void buildSwitches();
    void layOut();
    void showKeyRow();

    void cancel();
    void apply();
    bool checkWireless();
    bool checkAddresses();
    /** The page's mode or address texts differ from what the mixer holds. */
    bool addressingChanged() const;
    bool needsUpdate() const;
    bool movesConnectedMixer() const;
    void sendToMixer (bool update);

    void followMixer (const Parameter& p);
    void updateApplyButtons();
    bool differsFromMixer() const;
    bool addressTextsDiffer() const;

    Parameter* security() const;
    Parameter* ssid() const;
    Parameter* key() const;
    Parameter* const* addressTexts() const;

    SetupContext context;
    const Mode mode;
    MixerPreferences& copy;
    MixerPreferences& mixer;
    NetworkSetupState& network;

    TextSwitch modeButtons[3];
    TextSwitch securityButtons[4];
    ValueBox addressBoxes[3];
    ValueBox ssidBox { "SSID" }, keyBox { "KEY" };
    juce::ToggleButton showPassword { "Show password" };
    juce::TextButton cancelButton { "CANCEL" }, applyButton { "APPLY" };
    ValueSelector channelBox { "WLAN Channel" };
    /** The mixer's "update network" action, sent a moment after the values. */
    DelayedCall updateCall;

    JUCE_DECLARE_WEAK_REFERENCEABLE (LanSetup)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LanSetup)
};

} // namespace orva
