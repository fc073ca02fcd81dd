/*
 * Shows the selected strip's main mix, group and auto-mix settings by binding one fixed set of
 * controls to whichever strip is chosen. refreshAll reads the selected index and hands it to
 * showChannel, which hides the content, then rebinds and reveals what the strip has. After that,
 * recordArrived keeps the DCA button colours and the auto-mix gain meter up to date. The flag
 * contentShown guards painting and message handling, since channel may hold an index for which the
 * page has nothing to show.
 */
#include "ChannelOutput.h"

#include "graphs/EqIcons.h"
#include "PageLabel.h"

#include "model/Strip.h"
#include "model/SelectedStripState.h"
#include "model/StripAutomix.h"
#include "model/StripConfig.h"
#include "model/StripMix.h"
#include "model/MixerConfig.h"
#include "model/DcaGroup.h"
#include "model/GroupMembership.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "surface/StripColours.h"

namespace orva
{

namespace
{
    // The range is half-open, so firstFxSend counts and mainLR does not.
    bool isEffectSend (int b) noexcept { return b >= Strip::firstFxSend && b < Strip::mainLR; }

    // For the DCA buttons the two on colours set here are replaced later by colourDcaButton.
    void styleGroupButton (SquareSwitch& b, juce::uint32 onText)
    {
        b.setColour (juce::TextButton::buttonColourId, juce::Colour (Palette::SquareSwitchOff));
        b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (Palette::accent));
        b.setColour (juce::TextButton::textColourOnId, juce::Colour (onText));
        b.setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::text));
    }

    const PageLabel groupHeadings[] = {
        { "DCA", 452, 70, 60, true, true },
        { "Group", 452, 84, 60, true, true },
        { "Mute", 522, 70, 60, true, true },
        { "Group", 522, 84, 60, true, true },
    };
    const PageLabel automixLabels[] = {
        { "Auto Mix", 662, 70, 80, true, true },
        { "Assign", 662, 98, 80, false, true },
        { "Weight", 650, 274, 60 },
        { "GR", 728, 274, 40 },
    };
}

ChannelOutput::ChannelOutput (MixerRoot& m, EditorState& l)
    : ChannelPage ("ChannelOutput"),
      mixer (m),
      local (l),
      fields (m, l, *this)
{
    mainStereo.setImagePair (EqIcons::get (EqIcons::mainStereo, false, 24), EqIcons::get (EqIcons::mainStereo, true, 24));
    pan.setColour (juce::Slider::backgroundColourId, juce::Colour (Palette::transparent));
    pan.setColour (juce::Slider::trackColourId, juce::Colour (Palette::accent));
    pan.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (Palette::outline));
    weight.setColour (juce::Slider::trackColourId, juce::Colour (Palette::accent));
    for (auto* box : { &panBox, &weightBox })
    {
        box->setColour (juce::TextEditor::backgroundColourId, juce::Colour (Palette::transparent));
        box->setColour (juce::TextEditor::outlineColourId, juce::Colour (Palette::panelDarkest));
    }
    weightScale.setBright (true);
    controls.add (mainStereo, pan, panBox, weight, weightBox);

    for (auto& b : automixButtons)
        styleGroupButton (b, Palette::panelDarkest);
    for (auto& b : dcaButtons)
        styleGroupButton (b, Palette::panelDarkest);
    for (auto& b : muteButtons)
        styleGroupButton (b, Palette::stripMuteText);
    // Through this page a strip belongs to one DCA at most.
    for (int i = 0; i < 2; ++i)
        automixButtons[(size_t) i].setRule (SwitchRule::oneValue (i + 1));
    // Button k works on bit k, so the third button stands for bit 2, value 4. The mute buttons
    // take the plain bit rule, as the limit to one group concerns the DCAs alone.
    for (int k = 0; k < groupCount; ++k)
    {
        dcaButtons[(size_t) k].setRule (SwitchRule::bit (k, SwitchRule::Kind::soleBit));
        muteButtons[(size_t) k].setRule (SwitchRule::bit (k));
    }
    // The arrays are walked through raw pointers, so the length has to be chosen for each: two for
    // auto-mix, groupCount for the others.
    for (auto* group : { automixButtons.data(), dcaButtons.data(), muteButtons.data() })
        for (int k = 0; k < (group == automixButtons.data() ? 2 : groupCount); ++k)
        {
            controls.add (group[k]);
            content.push_back (&group[k]);
        }

    // The list type is spelled out because the elements are of different classes and no common
    // type could be deduced.
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &mainStereo, &pan, &panBox, &weight, &weightScale, &weightBox, &automixMeter })
        content.push_back (c);
    // Added hidden, so nothing appears before showChannel has chosen a strip. The pointers stay
    // valid because they point at members of this page.
    for (auto* c : content)
        addChildComponent (c);
}

ChannelOutput::~ChannelOutput() = default;

//==============================================================================
void ChannelOutput::showChannel (int b)
{
    channel = b;
    // Starting with everything hidden keeps controls of the previous strip from staying on screen
    // when this call returns early.
    for (auto* c : content)
        c->setVisible (false);
    // The index is stored even when it is out of range, so code that looks up a strip by channel
    // must test contentShown first.
    contentShown = b >= 0 && b <= Strip::mainLR;
    if (! contentShown)
    {
        fields.hide();
        repaint();
        return;
    }

    // Used without a null test: each index from 0 to mainLR needs a strip with a mix node.
    auto& strip = *mixer.channels[b];
    fields.show (b);

    const bool fxSend = isEffectSend (b);
    // Effect sends pass null instead of skipping the call, so the control is not left on the
    // parameter of the strip shown before. Other strips may lack lr too, and then the switch stays
    // hidden.
    mainStereo.bind (fxSend ? nullptr : strip.mix->lr);
    mainStereo.setVisible (! fxSend && strip.mix->lr != nullptr);
    pan.bind (fxSend ? nullptr : strip.mix->pan);
    panBox.bind (fxSend ? nullptr : strip.mix->pan);
    pan.setVisible (! fxSend);
    panBox.setVisible (! fxSend);
    // A double click returns to the middle position: with 101 positions, 101 / 2 gives 50. The
    // parameter is read directly here, so every shown strip that is not an effect send must have a
    // pan.
    if (! fxSend)
        pan.setDoubleClickReturnValue (true, (double) (strip.mix->pan->positionCount() / 2)); // the centre

    const bool input = b < Strip::inputCount;
    for (auto& button : automixButtons)
    {
        button.bind (input ? strip.automix->group : nullptr);
        button.setVisible (input);
    }
    for (juce::Component* c : std::initializer_list<juce::Component*> { &weight, &weightScale, &weightBox, &automixMeter })
        c->setVisible (input);
    weight.bind (input ? strip.automix->weight : nullptr);
    weightBox.bind (input ? strip.automix->weight : nullptr);
    // Drops the reading of the previous strip until the next meter message arrives.
    automixMeter.reset();

    for (int k = 0; k < groupCount; ++k)
    {
        // The binding depends on the strip having a group node, the visibility below only on its
        // index.
        dcaButtons[(size_t) k].bind (strip.grp != nullptr ? strip.grp->dca : nullptr);
        muteButtons[(size_t) k].bind (strip.grp != nullptr ? strip.grp->mute : nullptr);
        dcaButtons[(size_t) k].setVisible (b < Strip::mainLR);
        muteButtons[(size_t) k].setVisible (b < Strip::mainLR);
        // The colour belongs to the DCA, not the strip. It is read again here because
        // recordArrived ignores colour changes while no content is shown.
        colourDcaButton (k);
    }
    controls.refreshAll();
    repaint();
}

void ChannelOutput::refreshAll()
{
    showChannel (local.chan->selidx->getIndex());
}

// Gives button k the colours of DCA k for its on state; the off state keeps the neutral colours
// from styleGroupButton.
void ChannelOutput::colourDcaButton (int k)
{
    const int c = mixer.dcas[k]->config->color->getIndex();
    auto& b = dcaButtons[(size_t) k];
    b.setColour (juce::TextButton::buttonOnColourId, StripColours::background (c));
    b.setColour (juce::TextButton::textColourOnId, StripColours::text (c));
    b.repaint();
}

//==============================================================================
void ChannelOutput::recordArrived (const ChangeMessage& m)
{
    // Comes before the early returns, so the edge fields receive every message, also while this
    // page shows no content.
    fields.follow (m);
    if (m.type() == ChangeType::meters)
    {
        const auto* values = m.meterValues (MeterStream::automixGains);
        if (! contentShown || values == nullptr)
            return;
        // Only input strips have an auto-mix gain to show, and showAutomixMeter relies on this
        // test.
        if (channel < Strip::inputCount)
            showAutomixMeter (values);
        return;
    }
    if (! contentShown)
        return;

    auto* p = m.parameter();
    if (p == nullptr)
        return;
    // The sender is recognised by comparing parameter pointers.
    for (int k = 0; k < groupCount; ++k)
        if (p == mixer.dcas[k]->config->color)
            colourDcaButton (k);
}

// Expects channel to be an input, whose gain is the value at its own index. Group 1 is X and group
// 2 is Y, as in the rules of the two buttons. With another group, or while the group's enable is
// off, the meter is reset rather than updated.
void ChannelOutput::showAutomixMeter (const int16_t* values)
{
    const int g = mixer.channels[channel]->automix->group->getIndex();
    auto* enabled = g == 1 ? mixer.config->amixEnableX : g == 2 ? mixer.config->amixEnableY : nullptr;
    if (enabled != nullptr && enabled->getIndex() == 1)
        automixMeter.update (0, values[channel]);
    else
        automixMeter.reset();
}

//==============================================================================
void ChannelOutput::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelLight));
    if (! contentShown)
        return;

    const int b = channel;
    g.setColour (juce::Colour (Palette::panelDarkest));
    // Effect sends have no main output controls, so the left panel is left out along with its
    // title.
    if (! isEffectSend (b))
        g.fillRect (82, 3, 354, getHeight() - 6);
    g.fillRect (440, 3, 354, getHeight() - 6);

    if (! isEffectSend (b))
        PageLabel { "Main Output", 206, 16, 122, true, true }.draw (g);
    PageLabel { "Group Assignments", 546, 16, 140, true, true }.draw (g);
    if (b != Strip::mainLR)
        for (const auto& l : groupHeadings)
            l.draw (g);
    if (b < Strip::inputCount)
        for (const auto& l : automixLabels)
            l.draw (g);
    // Main LR has a balance where other strips have a panorama. Effect sends match neither branch,
    // since their indices lie between firstFxSend and mainLR.
    if (b == Strip::mainLR)
        PageLabel { "Balance", 236, 124, 100 }.draw (g);
    else if (b < Strip::firstFxSend)
    {
        PageLabel { "Main Stereo", 232, 56, 120 }.draw (g);
        PageLabel { "Panorama", 236, 124, 100 }.draw (g);
    }
}

void ChannelOutput::resized()
{
    mainStereo.setBounds (250, 78, 24, 24);
    pan.setBounds (154, 174, 215, 60);
    panBox.setBounds (240, 150, 43, 19);
    for (int i = 0; i < 2; ++i)
        automixButtons[(size_t) i].setBounds (656 + 68 * i, 110, 24, 24);
    // Rows are 34 apart, so the buttons start at y 110, 144, 178 and 212.
    for (int k = 0; k < groupCount; ++k)
    {
        dcaButtons[(size_t) k].setBounds (470, 110 + 34 * k, 24, 24);
        muteButtons[(size_t) k].setBounds (540, 110 + 34 * k, 24, 24);
    }
    weight.setBounds (652, 160, 32, 114);
    // The scale is inset by 4 at both ends of the fader: 164 to 270 against 160 to 274.
    weightScale.setBounds (652, 164, 47, 106);
    weightBox.setBounds (642, 144, 62, 17);
    automixMeter.setBounds (720, 168, 42, 102);
    fields.place (ChannelEdgeFields::Placement::inset);
}

} // namespace orva
