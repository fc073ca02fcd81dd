/*
 * Binds one set of controls to whichever strip and layer are current, and redraws the parts that
 * depend on more than one parameter. setChannel stores index and layer, rebinds the controls and
 * refreshes everything; after that handleMessage picks the refresh a change record calls for.
 * Clicks write only to parameters, and the display follows from the records. Channels, DCAs and
 * the main strip have different nodes, so most lookups may give null and are checked before use.
 */
#include "ChannelStrip.h"

#include "StripColours.h"
#include "controls/BoundControlList.h"
#include "model/Strip.h"
#include "model/StripAutomix.h"
#include "model/StripConfig.h"
#include "model/StripMix.h"
#include "model/StripSend.h"
#include "model/MixerConfig.h"
#include "model/DcaGroup.h"
#include "model/GroupMembership.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/NodeKind.h"

namespace orva
{

namespace
{
    // Separate bits of the autosel preference, so both can be set at once.
    constexpr int followLastSolo = 1, exclusiveSolo = 4;
    constexpr int automixX = 1, automixY = 2;
    // The busmaster value of the first DCA layer: 11 stands for DCA 1, 12 for DCA 2 and so on.
    constexpr int firstDcaLayer = 11;


    /** Stereo strips (returns and main) show two level meters. */
    int meterCountOf (int index) noexcept
    {
        return (index >= Strip::auxReturn && index < Strip::firstBus) || index == Strip::mainLR ? 2 : 1;
    }
}

// The meter count comes from the parameter because index is declared after fader and is not yet
// set at that point. The fader receives the address of selected, which therefore has to stay a
// member.
ChannelStrip::ChannelStrip (StripOwner& o, int stripIndex)
    : owner (o),
      mixer (o.getMixer()),
      local (o.getLocal()),
      nameField (mixer, local),
      solo ("Solo", juce::Colour (Palette::stripSoloOn)),
      fader (ScaledFader::Style::channel, meterCountOf (stripIndex), &selected),
      index (stripIndex)
{
    addAndMakeVisible (nameField);

    solo.setButtonText ("Solo");
    addAndMakeVisible (solo);
    // Only the left button switches "Mute" and "Solo", and a click leaves
    // them without the keyboard, where Return would click them again.
    for (auto* b : { &solo, &mute })
    {
        b->setSwitchedByLeftButtonOnly (true);
        b->setWantsKeyboardFocus (false);
    }

    for (auto* b : { &dca, &automix })
    {
        b->setTriggeredOnMouseDown (true);
        // Added hidden; setChannel decides which strips show these two.
        addChildComponent (b);
    }
    solo.setClickAction ([this] { soloClicked(); });
    dca.setClickAction ([this] { dcaClicked(); });
    automix.setClickAction ([this] { automixClicked(); });
    owner.getStripControls().add (solo, dca, automix);

    valueBox.setFont (juce::Font (14.0f));
    valueBox.setJustification (juce::Justification::centred);
    addAndMakeVisible (valueBox);

    addAndMakeVisible (fader);

    for (int k = 0; k < muteGroupCount; ++k)
    {
        auto& b = muteGroups[k];
        // The four buttons share one mask parameter, and each stands for bit k of it.
        b.setRule (SwitchRule::bit (k));
        owner.getStripControls().add (b);
        b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (Palette::stripMuteText));
        b.setColour (juce::TextButton::textColourOnId, juce::Colour (Palette::stripMuteText));
        addChildComponent (b);
    }

    addAndMakeVisible (mute);
    owner.getStripControls().add (fader, valueBox, mute);

    setSize (width, height);
    // Comes last because it binds and refreshes the children set up above.
    setChannel (index);
}

ChannelStrip::~ChannelStrip() = default;

//==============================================================================
Strip* ChannelStrip::channel() const noexcept
{
    // Null for the DCA strips, so callers have to check.
    return isChannelLike() ? mixer.channels[index] : nullptr;
}

DcaGroup* ChannelStrip::dcaNode() const noexcept
{
    // Strip 32 gives DCA 0 and strip 35 gives DCA 3; an index outside the group gives null.
    const int k = index - DcaGroup::firstStrip;
    return k >= 0 && k < DcaGroup::count ? mixer.dcas[k] : nullptr;
}

Parameter* ChannelStrip::soloParameter() const noexcept
{
    return mixer.stat->soloSwitchOf (index);
}

int ChannelStrip::sendTarget() const noexcept
{
    auto* c = channel();
    // A strip may lack a send for this layer, as buses do; it then counts as showing its own
    // fader.
    if (c == nullptr || layer >= mainLayer || c->mix->sends[layer] == nullptr)
        return -1;
    // Layer 3, for example, gives bus strip 24.
    return Strip::firstBus + layer;
}

//==============================================================================
void ChannelStrip::setChannel (int newIndex)
{
    index = newIndex;
    // The layer is read only here, so a change of busmaster takes effect on the strip when
    // setChannel is called again, even with the same index.
    layer = local.busmaster->getIndex();
    fader.setMeterCount (meterCountOf (index));

    nameField.setStrip (index);
    refreshSelected();

    // Starts the buttons from off, so that none stays lit from the previous strip when the new one
    // has no mask.
    for (auto& b : muteGroups)
        b.setToggleState (false, juce::dontSendNotification);

    bindFaderAndMute();

    // The main strip and the DCAs after it take no DCA or mute-group assignment.
    const bool belowMain = index < Strip::mainLR;
    dca.setVisible (belowMain);
    automix.setVisible (index < Strip::inputCount);
    for (auto& b : muteGroups)
        b.setVisible (belowMain);

    refreshColour();
    refreshDcaButton();
    refreshAutomix();
    refreshMute();
    // Clears the levels of the strip shown before.
    fader.resetLevels();
    repaint();
}

void ChannelStrip::bindFaderAndMute()
{
    Parameter* level = nullptr;
    Parameter* on = nullptr;

    if (auto* c = channel())
    {
        level = c->mix->fader;
        // Buses, effect sends and LR have no sends: on a send layer they
        // keep their own fader (the master strip shows the layer's bus).
        if (layer < mainLayer && c->mix->sends[layer] != nullptr)
            level = c->mix->sends[layer]->level;
        // The mute stays the strip's own on a send layer: for strip 3 on layer 2 the fader moves
        // the send to the third bus, while the button still switches channel 3 itself.
        on = c->mix->on;
    }
    else if (auto* d = dcaNode())
    {
        level = d->fader;
        on = d->on;
    }

    fader.bindFader (level);
    valueBox.bind (level);
    mute.bind (on);
    solo.bind (soloParameter());
    // With no solo switch bound there is no value to show, so the button is put out by hand.
    if (solo.getParameter() == nullptr)
        solo.setToggleState (false, juce::dontSendNotification);
    auto* c = channel();
    for (auto& b : muteGroups)
        b.bind (c != nullptr && c->grp != nullptr ? c->grp->mute : nullptr);
    dca.bind (c != nullptr && c->grp != nullptr ? c->grp->dca : nullptr);
    automix.bind (c != nullptr && c->automix != nullptr ? c->automix->group : nullptr);
    // The knob depends on the layer as well as on the strip, so it is decided anew with each
    // binding.
    refreshKnob();
}

//==============================================================================
void ChannelStrip::refreshSelected()
{
    selected = index == local.chan->selidx->getIndex();
    valueBox.setColour (juce::TextEditor::textColourId, juce::Colour (selected ? Palette::accent : Palette::text));
    // In a TextEditor a new text colour applies only to text entered later; this recolours what is
    // already there.
    valueBox.applyColourToAllText (valueBox.findColour (juce::TextEditor::textColourId));
    fader.repaint();
    repaint();
}

void ChannelStrip::refreshMute()
{
    // Worked out afresh each time from the strip's masks and the state of its groups. It affects
    // only the look of the button, not the strip's own on switch.
    mutedByGroup = false;
    auto* c = channel();

    if (c != nullptr && c->grp != nullptr)
    {
        // Counts only while hardmute is on. A mask of 5 puts the strip in mute groups 1 and 3, and
        // one of them being on is enough.
        if (isOn (mixer.prefs->hardmute) && c->grp->mute != nullptr)
            for (int k = 0; k < muteGroupCount; ++k)
                if (((c->grp->mute->getIndex() >> k) & 1) != 0 && isOn (mixer.config->muteGroups[k]))
                    mutedByGroup = true;

        // The sense is reversed here: a DCA mutes its members when its on switch is off.
        if (isOn (mixer.prefs->dcamute) && index < Strip::mainLR && c->grp->dca != nullptr)
            for (int k = 0; k < DcaGroup::count; ++k)
                if (((c->grp->dca->getIndex() >> k) & 1) != 0 && ! isOn (mixer.dcas[k]->on))
                    mutedByGroup = true;
    }

    using B = juce::TextButton;
    const auto colour = [] (juce::uint32 argb) { return juce::Colour (argb); };

    // The button is bound to the strip's on switch under both labels; only text and colours
    // change. A group mute alters a single colour of the toggled-on state: the body under "On",
    // the label under "Mute".
    if (isOn (mixer.localPrefs->invertmutes))
    {
        mute.setButtonText ("On");
        mute.setColour (B::buttonColourId, colour (Palette::stripMuteBody));
        mute.setColour (B::buttonOnColourId, colour (mutedByGroup ? Palette::stripMuteBody : Palette::stripGreenText));
        mute.setColour (B::textColourOnId, colour (Palette::stripGreenText));
        mute.setColour (B::textColourOffId, colour (Palette::sectionFrame));
    }
    else
    {
        mute.setButtonText ("Mute");
        mute.setColour (B::buttonColourId, colour (Palette::stripMuteText));
        mute.setColour (B::buttonOnColourId, colour (Palette::stripMuteBody));
        mute.setColour (B::textColourOnId, colour (mutedByGroup ? Palette::stripMuteText : Palette::sectionFrame));
        mute.setColour (B::textColourOffId, colour (Palette::stripMuteText));
    }

    mute.refresh();
    mute.repaint();
}

void ChannelStrip::refreshDcaButton()
{
    auto* c = channel();
    if (c == nullptr || c->grp == nullptr || c->grp->dca == nullptr)
        return;

    const int mask = c->grp->dca->getIndex();
    // A strip can belong to several DCAs but the button has room for one, so the lowest is shown:
    // mask 6 means DCAs 2 and 3 and gives "2" in the colour of DCA 2.
    int lowest = -1;
    for (int k = 0; k < DcaGroup::count && lowest < 0; ++k)
        if (((mask >> k) & 1) != 0)
            lowest = k;

    dca.setToggleState (mask != 0, juce::dontSendNotification);
    dca.setButtonText (lowest < 0 ? " " : juce::String (lowest + 1));

    // Without a DCA the old colours can stay, as they apply only to the toggled-on state.
    if (lowest >= 0)
    {
        const int colourIndex = mixer.dcas[lowest]->config->color->getIndex();
        dca.setColour (juce::TextButton::buttonOnColourId, StripColours::background (colourIndex));
        dca.setColour (juce::TextButton::textColourOnId, StripColours::text (colourIndex));
    }

    dca.repaint();
}

void ChannelStrip::refreshAutomix()
{
    auto* c = channel();
    if (c == nullptr || c->automix == nullptr)
        return;

    const int group = c->automix->group->getIndex();
    automix.setToggleState (group > 0, juce::dontSendNotification);
    automix.setButtonText (group == automixX ? "X" : group == automixY ? "Y" : " ");
    automix.repaint();
}

void ChannelStrip::refreshKnob()
{
    auto* c = channel();
    bool shown = false;

    // The weight knob belongs to the main mix and is hidden on send layers. It also needs the
    // strip's group to be enabled: a strip in Y shows no knob while only X is enabled.
    if (c != nullptr && c->automix != nullptr && layer >= mainLayer)
    {
        const int group = c->automix->group->getIndex();
        shown = (group == automixX && isOn (mixer.config->amixEnableX))
             || (group == automixY && isOn (mixer.config->amixEnableY));
    }

    // Bound again even if the knob stays visible, because after setChannel the weight belongs to
    // another strip.
    fader.bindKnob (shown ? c->automix->weight : nullptr);
    if (shown != fader.isKnobShown())
        fader.setKnobShown (shown);
}

void ChannelStrip::refreshColour()
{
    if (auto* config = NameField::configOf (mixer, index))
        fader.getFaderSlider().setColour (juce::Slider::thumbColourId, StripColours::base (config->color->getIndex()));
}

void ChannelStrip::showNameFromConfig()
{
    // The stored name is UTF-8, which the plain juce::String constructor would not decode.
    if (auto* config = NameField::configOf (mixer, index))
        nameField.showName (juce::String::fromUTF8 (config->name->textCopy().c_str()));
}

//==============================================================================
void ChannelStrip::handleMessage (const ChangeMessage& m)
{
    if (m.type() != ChangeType::localChange)
        return;

    auto* p = m.parameter();
    auto* c = channel();
    auto* prefs = mixer.localPrefs;
    const bool own = m.nodeId() == index;

    // Group mutes arise outside the strip, so these records count whatever their node id. The test
    // stands before the null check and so also serves records without a parameter.
    if (m.nodeKind() == NodeKind::dca || m.nodeKind() == NodeKind::muteGroups || m.nodeKind() == NodeKind::prefs
        || p == prefs->invertmutes || (c != nullptr && c->grp != nullptr && p == c->grp->mute))
        refreshMute();

    if (p == nullptr)
        return;

    // The preference changes the fader's inner layout but not its bounds, so resized is called
    // directly.
    if (p == prefs->fdrfine)
        fader.resized();

    if (m.nodeKind() == NodeKind::channelConfig)
    {
        auto* config = NameField::configOf (mixer, index);
        if (own && config != nullptr && p == config->name)
            showNameFromConfig();
        else if (own && config != nullptr && p == config->color)
        {
            nameField.showColour (p->getIndex());
            refreshColour();
        }
        // A DCA's colour shows on its members' DCA buttons, a bus's colour
        // frames the strips while its sends are on the faders.
        if (m.nodeId() >= DcaGroup::firstStrip)
            refreshDcaButton();
        // Repaints the frame when the bus on the faders changes colour; on layer 0 that is strip
        // 21.
        if (m.nodeId() == sendTarget())
            repaint();
    }

    if (c != nullptr && c->grp != nullptr && p == c->grp->dca)
        refreshDcaButton();

    if (c != nullptr && c->automix != nullptr)
    {
        // The group decides both the letter on the button and whether the knob shows.
        if (p == c->automix->group)
        {
            refreshAutomix();
            refreshKnob();
        }
    }

    if (m.nodeKind() == NodeKind::automixConfig)
        refreshKnob();

    // Every strip reacts, not just the new selection, since the one selected before has to lose
    // its highlight.
    if (p == local.chan->selidx)
        refreshSelected();

    if (p == prefs->newdcacolor)
        refreshDcaButton();
}

//==============================================================================
void ChannelStrip::soloClicked()
{
    auto* p = soloParameter();
    if (p == nullptr)
        return;

    const int flags = mixer.localPrefs->autosel->getIndex();

    if ((flags & exclusiveSolo) != 0)
    {
        // Read before the loop, which clears this strip's switch too. With 2 and 5 soloed, a click
        // on 5 leaves none on, and a click on 7 leaves only 7.
        const int v = p->getIndex();
        for (auto* s : mixer.stat->soloSwitches)
            s->setIndex (0);
        p->setIndex (v == 0 ? 1 : 0);
    }
    else
    {
        p->toggle();
    }

    // Selects the strip even when the click has just switched its solo off; DCAs can't be selected
    // this way.
    if ((flags & followLastSolo) != 0 && isChannelLike())
        local.chan->selidx->setIndex (index);
}

void ChannelStrip::dcaClicked()
{
    auto* c = channel();
    if (c == nullptr || c->grp == nullptr || c->grp->dca == nullptr)
        return;

    // A click on an assigned strip removes it from all its DCAs. An unassigned one joins a DCA
    // only while that DCA's layer is chosen: layer 13 sets 1 << 2, the bit of DCA 3. On other
    // layers nothing happens.
    const int layerNow = local.busmaster->getIndex();
    if (c->grp->dca->getIndex() != 0)
        c->grp->dca->setIndex (0);
    else if (layerNow >= firstDcaLayer && layerNow < firstDcaLayer + DcaGroup::count)
        c->grp->dca->setIndex (1 << (layerNow - firstDcaLayer));
}

void ChannelStrip::automixClicked()
{
    auto* c = channel();
    if (c == nullptr || c->automix == nullptr)
        return;

    auto* group = c->automix->group;
    // X takes precedence when both groups are enabled. A strip already in either group is taken
    // out, so moving from Y to X needs two clicks. With neither enabled, a click can only clear
    // the group.
    if (isOn (mixer.config->amixEnableX))
        group->setIndex (group->getIndex() == 0 ? automixX : 0);
    else if (isOn (mixer.config->amixEnableY))
        group->setIndex (group->getIndex() == 0 ? automixY : 0);
    else
        group->setIndex (0);
}

//==============================================================================
void ChannelStrip::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds();
    g.setColour (juce::Colour (selected ? Palette::panelLight : Palette::panel));
    g.fillRect (area.reduced (1));

    const int target = sendTarget();
    if (target >= 0)
    {
        g.setColour (StripColours::base (mixer.channels[target]->config->color->getIndex()));
        // Encloses the value box and the fader and ends at 314, just above the mute-group buttons
        // at 315.
        g.drawRect (1, 66, 45, 248, 1);
    }

    const auto labelColour = selected ? Palette::accent : dcaNode() != nullptr ? Palette::stripDcaLabel : Palette::text;
    g.setColour (juce::Colour (labelColour));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.drawText (NameField::defaultLabel (index), area.withTop (getHeight() - 18), juce::Justification::centred, false);

    // Drawn last so that the outline lies over the panel and the label.
    if (selected)
    {
        g.setColour (juce::Colour (Palette::accent));
        g.drawRect (area, 1);
    }
}

void ChannelStrip::resized()
{
    nameField.setBounds (1, 4, 45, 30);
    solo.setBounds (2, 39, 43, 24);
    valueBox.setBounds (2, 67, 43, 19);
    dca.setBounds (6, 88, 16, 16);
    automix.setBounds (25, 88, 16, 16);
    fader.setBounds (4, 107, 40, 200);

    for (int k = 0; k < muteGroupCount; ++k)
        muteGroups[k].setBounds (3 + 11 * k, 315, 9, 9);

    // Placed from the bottom: at a height of 370 it covers 326 to 350 and leaves the last 18
    // pixels to the label.
    mute.setBounds (3, getHeight() - 44, 42, 24);
}

} // namespace orva
