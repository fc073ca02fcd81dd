/*
 * Shows one strip's gain, input switches, sends, dynamics, EQ and pan as a narrow column of small
 * controls. The index given at construction settles through sectionsOf which sections the strip
 * can have; refreshStrip then binds each control to its parameter, or hides it where there is
 * none. handleMessage repeats that full binding when a parameter changes which controls show, and
 * otherwise refreshes only the thumbnails of its own strip. Clicks work the other way round from
 * the master column: a plain click opens a tab and selects the strip, an alternate click toggles
 * the switch.
 */
#include "MixerStrip.h"
#include "controls/ControlRule.h"

#include "FaderSection.h"
#include "MainSection.h"
#include "StripColours.h"

#include "controls/BoundControlList.h"
#include "controls/Palette.h"
#include "graphs/EqIcons.h"
#include "model/Strip.h"
#include "model/SelectedStripState.h"
#include "model/StripCompressor.h"
#include "model/StripConfig.h"
#include "model/StripGate.h"
#include "model/StripMix.h"
#include "model/StripEq.h"
#include "model/StripPreamp.h"
#include "model/StripSend.h"
#include "model/MixerConfig.h"
#include "model/HeadAmp.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/NodeKind.h"

namespace orva
{

namespace
{
    // grpTap is the tap choice for which refreshSends shows a send as an on/off switch instead of
    // a level bar. peqMode is the EQ mode drawn as a curve; any other mode is drawn as bars.
    constexpr int grpTap = 5, peqMode = 0;
    constexpr int auxHeadAmp = 16; // /headamp/17
    constexpr int inset = 2, barWidth = 43;
    // A thumbnail and the 4-pixel meter beside it fill the width of a bar: 39 + 4 = 43.
    constexpr int gateTop = 178, thumbnailHeight = 32, thumbnailWidth = 39;

    /** Where the rows that every layout has begin. */
    struct RowTops
    {
        int eq, comp, pan;
    };
    // The full rows go on from gateTop in steps of 36, a thumbnail of 32 and a gap of 4: 178, 214,
    // 250, 286. The bus column has none of the rows above these, so it begins near its top.
    constexpr RowTops fullRows { 214, 250, 286 }, busColumnRows { 4, 39, 75 };
    // Meter stream 6: gate reductions of the inputs, then their compressors,
    // then the buses' and the main's compressors.
    constexpr int compValues = 16, busCompValues = 11, mainCompValue = 38;

    // Indexed by the same numbers as inputButtons, so the order must stay polarity, phantom, link.
    // The constructor swaps the last one for strips with an odd index.
    constexpr EqIcons::Icon inputIcons[] = { EqIcons::polarity, EqIcons::phantom, EqIcons::linkEven };
    // buttonClicked looks a tab up by the overlay's own index, so the order here must match that
    // of the overlays.
    constexpr int overlayTabs[] = { FaderSection::gateTab, FaderSection::compTab, FaderSection::eqTab };

    // Rows are 11 apart, with 4 more before the first effect send. With six bus sends the last of
    // them stands at 115 and the first effect send at 130.
    int sendTop (int s) noexcept { return s < MixerStrip::busSends ? 60 + 11 * s : 64 + 11 * s; }


    bool isInputIndex (int n) noexcept { return n >= 0 && n < Strip::inputCount; }
    // The effect sends lie between the buses and the main in the index order, so one range cannot
    // cover both.
    bool isBusOrMain (int n) noexcept
    {
        return (n >= Strip::firstBus && n < Strip::firstFxSend) || n == Strip::mainLR;
    }

    /** A bar: a filled length shows the value, in the colour given. */
    void makeBar (LinearFader& bar, juce::uint32 colour)
    {
        bar.setSliderStyle (juce::Slider::LinearBar);
        bar.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (colour));
    }

    /** A pan bar: transparent behind, outlined, double click to the centre. */
    void makePanBar (LinearFader& bar)
    {
        makeBar (bar, Palette::accent);
        bar.setColour (juce::Slider::backgroundColourId, juce::Colour (Palette::transparent));
        bar.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (Palette::outline));
    }

    void bindPan (LinearFader& bar, Parameter* p)
    {
        bar.bind (p);
        bar.setVisible (p != nullptr);
        // The bar counts in positions, so the centre is half their number: 101 positions give 50.
        // A null parameter has no count to ask for, hence the test.
        if (p != nullptr)
            bar.setDoubleClickReturnValue (true, (double) (p->positionCount() / 2));
    }

    /** A switch laid over a thumbnail: no body, only the lit frame of its on state. */
    void makeBareOverlay (TextSwitch& b)
    {
        b.setButtonText ({});
        b.setColour (juce::TextButton::buttonColourId, juce::Colour (Palette::transparent));
        b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (Palette::transparent));
        b.setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::transparent));
        b.setColour (juce::TextButton::textColourOnId, juce::Colour (Palette::accent));
    }

    template <class Control>
    void bindOrHide (Control& c, Parameter* p)
    {
        // Null means the strip has no such parameter. The control then loses its old binding and
        // disappears, so callers state the condition once, in the argument.
        c.bind (p);
        c.setVisible (p != nullptr);
    }
}

// The opposite of the master column's switches: only an alternate click may toggle, because the
// plain click is taken by buttonClicked to open a tab.
bool MixerStrip::AlternateSwitch::mayToggle (const Parameter&) const { return MainSection::isAlternateClick(); }
bool MixerStrip::AlternateOverlay::mayToggle (const Parameter&) const { return MainSection::isAlternateClick(); }

// An input has every section. The aux return has gain, sends, EQ and pan, the other returns the
// same without gain, and buses and main have EQ, compressor and pan. An effect send matches none
// of the groups and gets nothing. Later code relies on these flags before it follows a strip's
// pointers, so a flag must not be true for a kind of strip that lacks the part.
MixerStrip::Sections MixerStrip::sectionsOf (int n) noexcept
{
    const bool input = isInputIndex (n);
    const bool returns = n >= Strip::auxReturn && n < Strip::firstBus;
    const bool busOrMain = isBusOrMain (n);
    return { .gain = input || n == Strip::auxReturn,
             .inputButtons = input,
             .gate = input,
             .sends = input || returns,
             .eq = input || returns || busOrMain,
             .comp = input || busOrMain,
             .pan = input || returns || busOrMain };
}

MixerStrip::MixerStrip (MixerRoot& m, EditorState& l, BoundControlList& controls, int n, std::function<void (int)> tabOpener,
                        Layout shape)
    : juce::Component ("Mixer-Channelstrip"),
      mixer (m),
      local (l),
      index (n),
      has (sectionsOf (n)),
      layout (shape),
      openTab (std::move (tabOpener)),
      eqThumbnail (m),
      geqThumbnail (m),
      gateThumbnail (m, DynamicsSection::gateKind, 100),
      compThumbnail (m, DynamicsSection::compressorKind, 100)
{
    // The value box shows the gain: the bar needs no pop-up of its own.
    makeBar (gain, Palette::headAmpGain);
    gain.setPopupDisplayEnabled (false, false, nullptr);
    valueBox.setColour (juce::TextEditor::backgroundColourId, juce::Colour (Palette::transparent));
    valueBox.setColour (juce::TextEditor::outlineColourId, juce::Colour (Palette::panelDarkest));

    for (auto& s : sends)
        makeBar (s, Palette::accent);
    for (auto& s : sendSwitches)
    {
        s.setButtonText ("On");
        s.setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::text));
        s.setTooltip ("GRP");
    }
    for (auto& p : pans)
        makePanBar (p);
    makePanBar (pan);

    for (int b = 0; b < inputButtonCount; ++b)
    {
        auto icon = inputIcons[b];
        // A strip with an odd index has its link switch on the left and an even one on the right,
        // as resized places them, so the two get different icons.
        if (b == link && n % 2 == 1)
            icon = EqIcons::linkOdd;
        // The three switches fill a bar's width without a gap: 14 + 15 + 14 = 43.
        const int w = b == phantom ? 15 : 14;
        inputButtons[(size_t) b].setImagePair (EqIcons::get (icon, false, w), EqIcons::get (icon, true, w));
        inputButtons[(size_t) b].addListener (this);
        ControlRule::allowRightClick (inputButtons[(size_t) b], "switches the input setting; a plain click opens the Input tab");
    }
    // Phantom power can harm a source not made for it: a whole click (press
    // and release on the switch) only, never a press dragged across it.
    inputButtons[phantom].setTriggeredOnMouseDown (false);

    for (auto& o : overlays)
    {
        makeBareOverlay (o);
        o.addListener (this);
        ControlRule::allowRightClick (o, "switches the section; a plain click opens its tab");
    }

    eqThumbnail.setHandleCount (0);
    eqThumbnail.setStrokeColour (juce::Colour (Palette::accent));
    eqThumbnail.setFillColour (juce::Colour (Palette::accent));
    eqThumbnail.setFillMode (CurveView::fillOnly);
    // The mixer strip shows a channel's EQ as it would sound switched on; the
    // bus section's column greys the curve of an EQ that is off.
    eqThumbnail.setEqAlwaysOn (layout == Layout::full);
    const DynamicsCurveView::Look on { juce::Colour (Palette::accent), 2.2f }, off { juce::Colour (Palette::inactive), 1.0f };
    for (auto* t : { &gateThumbnail, &compThumbnail })
        t->setLooks (on, off);
    for (juce::Component* c : std::initializer_list<juce::Component*> { &eqThumbnail, &gateThumbnail, &compThumbnail,
                                                                          &gateMeter, &compMeter })
        c->setInterceptsMouseClicks (false, false);

    // Thumbnails below their overlays, pans over the send bars they replace.
    for (juce::Component* c : std::initializer_list<juce::Component*> { &valueBox, &gain, &gateThumbnail, &gateMeter,
                                                                          &eqThumbnail, &geqThumbnail, &compThumbnail,
                                                                          &compMeter, &pan })
        addChildComponent (c);
    for (auto& s : sends)
        addChildComponent (s);
    for (auto& s : sendSwitches)
        addChildComponent (s);
    for (auto& p : pans)
        addChildComponent (p);
    for (auto& b : inputButtons)
        addChildComponent (b);
    for (auto& o : overlays)
        addChildComponent (o);

    // Each control is added once, whether it is going to be shown or not. A later refresh changes
    // only what it is bound to, so the list need not be touched again.
    controls.add (valueBox, gain, pan);
    for (int s = 0; s < sendCount; ++s)
        controls.add (sends[(size_t) s]);
    for (auto& s : sendSwitches)
        controls.add (s);
    for (auto& p : pans)
        controls.add (p);
    for (auto& b : inputButtons)
        controls.add (b);
    for (auto& o : overlays)
        controls.add (o);

    const bool full = layout == Layout::full;
    // paint draws nothing in the short layout, so that one must not claim to be opaque, or the
    // area between its controls would be left undrawn.
    setOpaque (full);
    // Between its thumbnails the short column is the section's background.
    setInterceptsMouseClicks (full, true);
    setSize (width, full ? height : busColumnHeight);
    // Last, since it binds and shows the controls made above. Until this call they are hidden and
    // unbound.
    refreshStrip();
}

MixerStrip::~MixerStrip()
{
    for (auto& b : inputButtons)
        b.removeListener (this);
    for (auto& o : overlays)
        o.removeListener (this);
}

Strip* MixerStrip::channel() const noexcept
{
    // The range test comes before the array is read, so an index outside it gives null.
    return index >= 0 && index < Strip::count ? mixer.channels[index] : nullptr;
}

bool MixerStrip::isSelected() const noexcept
{
    return local.chan->selidx->getIndex() == index;
}

//==============================================================================
void MixerStrip::refreshStrip()
{
    auto* strip = channel();
    // The helpers called below follow the strip's pointer without testing it again, so they may
    // run only behind this check, or for a strip already known to have the section in question.
    if (strip == nullptr)
        return;

    refreshGain();

    // Not every strip need have a preamp, as the test in dependsOn shows, so pre is followed only
    // where has.inputButtons is true.
    auto* pre = strip->preamp;
    bindOrHide (inputButtons[polarity], has.inputButtons ? pre->invert : nullptr);
    bindOrHide (inputButtons[link], has.inputButtons ? strip->link : nullptr);

    bindOrHide (overlays[gateOverlay], has.gate ? strip->gate->on : nullptr);
    bindOrHide (overlays[compOverlay], has.comp ? strip->dyn->on : nullptr);
    bindOrHide (overlays[eqOverlay], has.eq ? strip->eq->on : nullptr);
    gateThumbnail.setVisible (has.gate);
    gateMeter.setVisible (has.gate);
    compThumbnail.setVisible (has.comp);
    compMeter.setVisible (has.comp);
    // An index of -1 tells the thumbnail that it has no strip to draw.
    gateThumbnail.showStrip (has.gate ? index : -1);
    compThumbnail.showStrip (has.comp ? index : -1);

    bindPan (pan, has.pan ? strip->mix->pan : nullptr);

    refreshSends();
    refreshEqThumbnails();
    repaint();
}

void MixerStrip::refreshGain()
{
    auto* strip = channel();
    const int modelClass = mixer.modelClass.load();
    const bool usbClass = modelClass <= 1;
    // The aux return's gain is head amp 17's, on the models that have it.
    int amp = -1;
    // An input's head amp follows from its chosen source and the model class, so a new source can
    // move the gain to another amp or leave the strip with none.
    if (isInputIndex (index))
        amp = MixerRoot::headAmpOf (modelClass, strip->config->insrc->getIndex());
    else if (has.gain && usbClass)
        amp = auxHeadAmp;
    // A number outside the array means there is no head amp. For the aux return, index 16 is the
    // seventeenth.
    auto* head = amp >= 0 && amp < HeadAmp::count ? mixer.headAmps[amp] : nullptr;

    Parameter* gainParam = head != nullptr ? head->gain : nullptr;
    // On model classes 0 and 1 a strip switched to its USB return shows the return's trim in place
    // of the head amp's gain, in the accent colour. Take input 0 on class 1 with rtnsw on: the bar
    // edits rtntrim, while the phantom switch below stays with the head amp. On class 2 rtnsw has
    // no effect, and the aux return, left without a head amp, shows no gain at all.
    const bool usbTrim = has.gain && usbClass && isOn (strip->preamp->rtnsw);
    if (usbTrim)
        gainParam = strip->preamp->rtntrim;
    if (! has.gain)
        gainParam = nullptr;

    gain.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (usbTrim ? Palette::accent : Palette::headAmpGain));
    bindOrHide (gain, gainParam);
    bindOrHide (valueBox, gainParam);
    // Line inputs and sources without a head amp have no phantom power.
    bindOrHide (inputButtons[phantom], has.inputButtons && head != nullptr ? head->phantom : nullptr);
}

void MixerStrip::refreshSends()
{
    auto* strip = channel();
    for (int s = 0; s < sendCount; ++s)
    {
        auto* send = has.sends ? strip->mix->sends[s] : nullptr;
        // The strip this send feeds. With six bus sends, s = 2 is the third bus and s = 7 is the
        // second effect send.
        const int target = s < busSends ? Strip::firstBus + s : Strip::firstFxSend + s - busSends;
        // A send wears the colour of its target, not of its own strip, so dependsOn has to watch
        // the colours of other strips.
        const auto colour = StripColours::base (mixer.channels[target]->config->color->getIndex());
        auto& bar = sends[(size_t) s];
        bar.setColour (juce::Slider::rotarySliderFillColourId, colour);

        // Only bus sends can be group sends. For them the level bar gives way to the on switch in
        // the same row, so the two are never shown together.
        const bool grp = send != nullptr && s < busSends && send->tap->getIndex() == grpTap;
        bindOrHide (bar, send != nullptr && ! grp ? send->level : nullptr);
        // There are switches for the bus sends only, so an effect send must not index this array.
        if (s < busSends)
        {
            auto& sw = sendSwitches[(size_t) s];
            sw.setColour (juce::TextButton::buttonOnColourId, colour);
            sw.setColour (juce::TextButton::textColourOnId, colour);
            bindOrHide (sw, grp ? send->grpon : nullptr);
        }
    }

    // A linked pair of buses keeps one level and gains a pan. For k = 1 that is the level of send
    // 2, with the pan, also taken from send 2, lying over the row of send 3. This loop has to
    // follow the one above, which would make the hidden controls of send 3 visible again.
    for (int k = 0; k < sendPans; ++k)
    {
        const bool linked = has.sends && isOn (mixer.config->buslinks[k]);
        bindPan (pans[(size_t) k], linked ? strip->mix->sends[2 * k]->pan : nullptr);
        if (linked)
        {
            sends[(size_t) (2 * k + 1)].setVisible (false);
            sendSwitches[(size_t) (2 * k + 1)].setVisible (false);
        }
    }
}

void MixerStrip::refreshEqThumbnails()
{
    auto* strip = channel();
    // The mode pointer is tested because it can be null; such a strip is drawn as a curve. A bus
    // with any mode but peqMode shows bars instead, greyed while its EQ is off.
    const bool graphic = has.eq && isBusOrMain (index) && strip->eq->mode != nullptr
                      && strip->eq->mode->getIndex() != peqMode;
    eqThumbnail.setVisible (has.eq && ! graphic);
    geqThumbnail.setVisible (graphic);
    // Without an EQ, null is passed to isOn, which gives the inactive colour; the bars are hidden
    // then.
    geqThumbnail.setBarColour (juce::Colour (isOn (has.eq ? strip->eq->on : nullptr) ? Palette::accent : Palette::inactive));
    geqThumbnail.showStrip (graphic ? index : -1);
    refreshEq();
}

void MixerStrip::refreshEq()
{
    eqThumbnail.showStrip (has.eq ? index : -1);
}

//==============================================================================
bool MixerStrip::dependsOn (const Parameter& p) const noexcept
{
    // Which controls show, and what they are bound to, follows these.
    for (auto* link : mixer.config->buslinks)
        if (&p == link)
            return true;
    // The model class decides between head amp, USB trim and no gain at all, so a change of model
    // can alter the binding of any strip that has a gain.
    if (&p == mixer.localPrefs->xmodel)
        return true;
    // The possible targets of the sends. Main LR is not one of them, so its colour is left out.
    for (int t = Strip::firstBus; t < Strip::mainLR; ++t)
        if (&p == mixer.channels[t]->config->color)
            return true;
    auto* strip = channel();
    if (strip == nullptr)
        return false;
    // This is asked of every kind of strip, so each part is tested for null before it is followed.
    if (strip->config != nullptr && &p == strip->config->insrc)
        return true;
    if (strip->preamp != nullptr && &p == strip->preamp->rtnsw)
        return true;
    if (strip->eq != nullptr && &p == strip->eq->mode)
        return true;
    // A new tap can turn a level bar into an on switch or back. Only this strip's own sends count.
    if (has.sends)
        for (auto* send : strip->mix->sends)
            if (send != nullptr && &p == send->tap)
                return true;
    return false;
}

void MixerStrip::handleMessage (const ChangeMessage& m)
{
    auto* changed = m.type() == ChangeType::localChange ? m.parameter() : nullptr;
    if (changed == nullptr)
        return;
    auto& p = *changed;
    // Asked before the strip number is compared, because bus links, the model and the send colours
    // belong to other nodes and still change this strip. The full refresh covers the thumbnails
    // too, so nothing remains to do after it.
    if (dependsOn (p))
    {
        refreshStrip();
        return;
    }
    if (m.nodeId() != index)
        return;

    gateThumbnail.refreshFor (m);
    compThumbnail.refreshFor (m);
    eqThumbnail.refreshFor (m);
    geqThumbnail.refreshFor (m);
    // Switching the EQ on or off changes the colour of the graphic bars. has.eq comes before the
    // pointers, since a strip without an EQ has nothing to compare. A change of mode has already
    // been dealt with by dependsOn.
    if (m.nodeKind() == NodeKind::eq && has.eq && &p == channel()->eq->on)
        refreshEqThumbnails();
}

// values must be the gain reduction stream and, for main LR, reach at least to entry 38. Input 3
// reads its gate from 3 and its compressor from 16 + 3 = 19; the first bus, index 21, reads 21 +
// 11 = 32. Main LR does not fit that sum and has its own constant. A strip with neither section
// reads nothing.
void MixerStrip::updateMeters (const int16_t* values)
{
    if (has.gate)
    {
        gateMeter.update (0, values[index]);
        compMeter.update (0, values[compValues + index]);
    }
    else if (has.comp)
        compMeter.update (0, values[index == Strip::mainLR ? mainCompValue : index + busCompValues]);
}

//==============================================================================
void MixerStrip::buttonClicked (juce::Button* b)
{
    // The switch itself took an alternate click.
    if (MainSection::isAlternateClick())
        return;

    // Stays -1 for a button that is neither an input switch nor an overlay, and the click then
    // does nothing.
    int tab = -1;
    for (auto& i : inputButtons)
        if (b == &i)
            tab = FaderSection::inputTab;
    for (int o = 0; o < overlayCount; ++o)
        if (b == &overlays[(size_t) o])
            tab = overlayTabs[o];
    if (tab < 0)
        return;

    if (openTab != nullptr)
        openTab (tab);
    // The strip is selected even when no tab opener was given.
    local.chan->selidx->setIndex (index);
}

//==============================================================================
void MixerStrip::paint (juce::Graphics& g)
{
    // The short column leaves its background to the component behind it.
    if (layout != Layout::full)
        return;
    g.fillAll (juce::Colour (Palette::black));
    const bool selected = isSelected();
    g.setColour (juce::Colour (selected ? Palette::panelLight : Palette::panel));
    // One pixel is left free all round, so the black shows as an outline when the strip is not
    // selected.
    g.fillRect (getLocalBounds().reduced (1));
    if (selected)
    {
        g.setColour (juce::Colour (Palette::accent));
        // One pixel taller than the strip, so the lower edge is clipped away and the frame is open
        // at the bottom.
        g.drawRect (0, 0, getWidth(), getHeight() + 1);
    }
}

void MixerStrip::resized()
{
    valueBox.setBounds (inset, 1, barWidth, 19);
    gain.setBounds (inset, 19, barWidth, 17);

    // Even strips run polarity, phantom, link from left to right, odd ones the reverse. The link
    // switches of strips 0 and 1 therefore face each other when the two stand side by side.
    const bool even = index % 2 == 0;
    inputButtons[polarity].setBounds (even ? 2 : 31, 41, 14, 14);
    inputButtons[phantom].setBounds (16, 41, 15, 14);
    inputButtons[link].setBounds (even ? 31 : 2, 41, 14, 14);

    for (int s = 0; s < sendCount; ++s)
        sends[(size_t) s].setBounds (inset, sendTop (s), barWidth, 12);
    for (int s = 0; s < busSends; ++s)
        sendSwitches[(size_t) s].setBounds (inset, sendTop (s), barWidth, 11);
    for (int k = 0; k < sendPans; ++k)
        pans[(size_t) k].setBounds (inset, sendTop (2 * k + 1), barWidth, 11);

    gateThumbnail.setBounds (inset, gateTop, thumbnailWidth, thumbnailHeight);
    gateMeter.setBounds (inset + thumbnailWidth, gateTop, 4, thumbnailHeight);
    overlays[gateOverlay].setBounds (inset, gateTop, barWidth, thumbnailHeight);

    const auto rows = layout == Layout::full ? fullRows : busColumnRows;
    eqThumbnail.setBounds (inset, rows.eq, barWidth, thumbnailHeight);
    geqThumbnail.setBounds (inset, rows.eq, barWidth, thumbnailHeight);
    // Exactly the area of the two EQ thumbnails, so the lit frame surrounds whichever of them is
    // showing.
    overlays[eqOverlay].setBounds (inset, rows.eq, barWidth, thumbnailHeight);
    compThumbnail.setBounds (inset, rows.comp, thumbnailWidth, thumbnailHeight);
    compMeter.setBounds (inset + thumbnailWidth, rows.comp, 4, thumbnailHeight);
    // Spans the thumbnail and its meter together, 39 + 4 pixels, so a click on the meter reaches
    // the switch as well.
    overlays[compOverlay].setBounds (inset, rows.comp, barWidth, thumbnailHeight);
    pan.setBounds (inset, rows.pan, barWidth, 19);
}

} // namespace orva
