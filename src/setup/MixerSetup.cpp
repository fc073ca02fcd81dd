/*
 * Shows the mixer's clock, mute, link, USB and MIDI settings and writes edits straight into the
 * parameters its controls are bound to. The MIDI switches are the exception: they are bound to
 * parameters of the editor's own setup state, and recordArrived carries their values to and from
 * the one mixer value that holds them as bits. Which controls can be used depends on the model
 * class and on the pass-through switch, so applyEnablingRules runs again when either of them
 * changes, as well as on layout and refresh.
 */
#include "MixerSetup.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/MixerConfig.h"
#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"

namespace orva
{

namespace
{
    using LF = ControlLookAndFeel;
    // Index of "USB-DIN Pass Thru" in the MIDI arrays, and so also its bit in the mixer's value: 1
    // << 6 = 64.
    constexpr int passThru = 6;

    const char* const mixerRowLabels[] = { "Clock Rate", "Safe Levels", "Link Pref.", "Mute System", "USB Interface", "MIDI Config" };
    // The order is the bit order of the mixer's MIDI value. Moving a name here without its bounds
    // and its bit would make a switch edit another setting.
    const char* const midiNames[] = { "DIN Rx", "DIN Tx", "DIN X-OSC", "USB Rx", "USB Tx", "USB/OSC", "USB-DIN Pass Thru" };
    const juce::Rectangle<int> midiBounds[] = { { 150, 200, 80, 26 }, { 230, 200, 80, 26 }, { 310, 200, 100, 26 },
                                                { 150, 230, 80, 26 }, { 230, 230, 80, 26 }, { 310, 230, 80, 26 },
                                                { 400, 230, 160, 26 } };
}

MixerSetup::MixerSetup (const SetupContext& s)
    : Page ("MixerSetup"), context (s)
{
    auto& prefs = *s.mixer.prefs;
    auto& config = *s.mixer.config;

    clockRate.bind (prefs.clockrate);
    usbInterface.bind (prefs.usbifcmode);
    controls.add (clockRate, usbInterface);
    addAndMakeVisible (clockRate);
    addAndMakeVisible (usbInterface);

    addSwitch (powerOnMute, "Mute outputs at power cycle", prefs.ponmute, { 150, 80, 200, 26 });
    addSwitch (linkPreamp, "Preamp", config.linkPreamp, { 150, 110, 80, 26 });
    addSwitch (linkEq, "EQ", config.linkEq, { 230, 110, 80, 26 });
    addSwitch (linkDyn, "Dyn", config.linkDyn, { 310, 110, 80, 26 });
    addSwitch (linkFaderMute, "Fader, Mute", config.linkFdrmute, { 390, 110, 160, 26 });
    addSwitch (hardMutes, "Hard Mutes", prefs.hardmute, { 150, 140, 160, 26 });
    addSwitch (dcaMutes, "DCA Groups", prefs.dcamute, { 270, 140, 160, 26 });
    addSwitch (channelOn, "Channel ON buttons", s.mixer.localPrefs->invertmutes, { 390, 140, 160, 26 });

    auto& setup = *s.local.setup;
    for (int i = 0; i < SetupPageState::midiSwitches; ++i)
        addSwitch (midi[i], midiNames[i], setup.midicfg[i], midiBounds[i]);
}

// The bounds are fixed here, once, which is why resized() places only the two button rows.
void MixerSetup::addSwitch (TickBox& box, const char* text, Parameter* p, juce::Rectangle<int> bounds)
{
    box.setButtonText (text);
    box.setComponentID (text);
    box.bind (p);
    box.setBounds (bounds);
    controls.add (box);
    addAndMakeVisible (box);
}

void MixerSetup::refreshAll()
{
    Page::refreshAll();
    applyEnablingRules();
}

void MixerSetup::resized()
{
    clockRate.setBounds (150, 50, 200, 26);
    usbInterface.setBounds (150, 170, 160, 26);
    applyEnablingRules();
}

// Pass-through takes over the MIDI ports, so while it is on the other six switches are disabled.
// The USB switches and pass-through itself also need a model class of 0 or 1; with class 2 and
// pass-through off, just the three DIN switches stay usable.
void MixerSetup::applyEnablingRules()
{
    const bool usbModel = context.mixer.modelClass.load() <= 1;
    const bool passing = context.local.setup->midicfg[passThru]->getIndex() != 0;

    usbInterface.setEnabled (usbModel);
    for (int i = 0; i < 3; ++i)
        midi[i].setEnabled (! passing);
    for (int i = 3; i < 6; ++i)
        midi[i].setEnabled (! passing && usbModel);
    midi[passThru].setEnabled (usbModel);
}

void MixerSetup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
    g.setColour (juce::Colour (Palette::text));
    g.setFont (LF::arialBold (16.0f));
    g.drawText ("Audio and Midi Settings:", 30, 15, 240, 30, juce::Justification::centredLeft);

    g.setFont (LF::arial (14.0f));
    // Label rows are 30 apart and start at 48, two above the controls: row 3 is drawn at 138,
    // beside the mute switches at 140.
    for (int row = 0; row < 6; ++row)
        g.drawText (mixerRowLabels[row], 50, 48 + 30 * row, 160, 30, juce::Justification::centredLeft);
}

// Handles both directions of the MIDI settings: a switch that changed updates its bit in the
// mixer's value, and a changed mixer value is spread over the switches.
void MixerSetup::recordArrived (const ChangeMessage& m)
{
    auto* p = m.parameter();
    if (p == nullptr)
        return;

    auto& setup = *context.local.setup;
    auto& midiconfig = *context.mixer.prefs->midiconfig;

    for (int i = 0; i < SetupPageState::midiSwitches; ++i)
    {
        if (p != setup.midicfg[i])
            continue;
        const int bit = 1 << i;
        const int field = midiconfig.getIndex();
        // Only this switch's bit changes. With a field of 5, turning switch 1 on gives 5 | 2 = 7;
        // turning switch 0 off then gives 7 & ~1 = 6.
        midiconfig.setIndex (p->getIndex() != 0 ? field | bit : field & ~bit);
        if (i == passThru)
            applyEnablingRules();
        return;
    }

    // Takes the bits apart again: 65 is 64 + 1, so switches 0 and 6 go on and the other five off.
    if (p == &midiconfig)
        for (int i = 0; i < SetupPageState::midiSwitches; ++i)
            setup.midicfg[i]->setIndex ((midiconfig.getIndex() >> i) & 1);
    else if (p == context.mixer.localPrefs->xmodel)
        applyEnablingRules(); // a mixer of another class was connected, or chosen offline
}

} // namespace orva
