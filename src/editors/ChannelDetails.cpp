/*
 * Shows the selected strip's whole processing in six columns by binding one set of controls anew
 * for each strip. showChannel() makes everything visible, then the bind methods attach each
 * parameter or hide the control that has none, and paint() draws labels and frames from the
 * visibility that results. Records come in through recordArrived(): meter values go straight to
 * the meters, while changes of taps, links, sources or colours rerun part or all of that work.
 */
#include "ChannelDetails.h"

#include "PageButtons.h"

#include "controls/ControlLookAndFeel.h"
#include "model/Strip.h"
#include "model/SelectedStripState.h"
#include "model/StripAutomix.h"
#include "model/StripCompressor.h"
#include "model/StripConfig.h"
#include "model/StripGate.h"
#include "model/StripInsert.h"
#include "model/StripMix.h"
#include "model/StripEq.h"
#include "model/StripPreamp.h"
#include "model/StripSend.h"
#include "model/GroupMembership.h"
#include "model/HeadAmp.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/InsertRule.h"
#include "model/NodeKind.h"
#include "model/QuestionBox.h"

namespace orva
{

namespace
{
    // Column c starts at 82 + 119 * c, so the six start at 82, 201, 320, 439, 558 and 677 with
    // gaps of 3 pixels. The control bounds in resized() and the label places in paint() are
    // written out as numbers and do not follow a change here.
    constexpr int columnPitch = 119, firstColumn = 82, columnWidth = 116;
    const char* const headings[] = { "Input", "Gate", "Equalizer", "Compressor", "Bus Sends", "Main Stereo" };
    constexpr int firstLineHeadAmp = 16; // head amps 17 to 24: line inputs without phantom power
    // Equal to firstLineHeadAmp, so the gain of the aux return gets the line scale and not the
    // microphone one.
    constexpr int auxHeadAmp = 16;
    constexpr int gateKeyLevel = 6, gateReductionValue = 2, compKeyLevel = 7, compReductionValue = 3;
    constexpr int grpTap = 5;

    void setIfShown (juce::Component& c, bool shown) { c.setVisible (shown); }

    // Passes a null p on to bind() too, so that the control does not stay with the strip shown
    // before. Other methods later read isVisible() as the answer to whether the strip has the
    // thing at all.
    template <class Control>
    void bindOrHide (Control& c, Parameter* p)
    {
        c.bind (p);
        c.setVisible (p != nullptr);
    }

}

ChannelDetails::ChannelDetails (MixerRoot& m, EditorState& l, QuestionBox& q)
    : ChannelPage ("ChannelDetails"),
      mixer (m),
      local (l),
      questions (q),
      gatePicture (m, 0),
      compPicture (m, 1),
      eqPicture (m),
      fields (m, l, *this)
{
    for (auto* b : { &gateOn, &eqOn, &compOn })
        b->setButtonText (b->getName());
    eqPicture.setHandleCount (0);
    eqPicture.setStrokeColour (juce::Colour (Palette::accent));
    eqPicture.setFillColour (CurveView::fillOf (Palette::accent));
    eqPicture.setFillMode (CurveView::fillAndStroke);
    // The switches carry their names for tests and screen readers; their
    // labels are painted beside them where they fit the columns.
    for (auto* t : { &returnSwitch, &phantom, &polarity, &link, &insertOn, &lowCutOn, &mainOn })
    {
        // The name has to be taken before the next line empties the text.
        t->setName (t->getButtonText());
        t->setButtonText ({});
    }
    eqPicture.setInterceptsMouseClicks (false, false);

    lowCutScale.setLabels ({ "400", "200", "100", "50", "20" }, 22);
    lineScale.setLabels ({ "+20", "+12", "+4", "-4", "-12" }, 22);

    insertSelector.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::text));
    insertSelector.setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outline));
    insertSelector.setColour (juce::ComboBox::backgroundColourId, juce::Colour (Palette::transparent));
    insertSelector.setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::text));
    for (auto id : { juce::ComboBox::focusedOutlineColourId, juce::ComboBox::buttonColourId })
        insertSelector.removeColour (id); // as the look and feel draws them
    insertSelector.setChooser ([this] (int value) { chooseInsert (value); });

    for (auto& f : sendFaders)
        f.setSliderStyle (juce::Slider::LinearHorizontal);
    for (auto& f : sendPans)
        f.setSliderStyle (juce::Slider::LinearHorizontal);
    // The switch stands in for the fader of a send whose tap is "GRP".
    for (auto& s : groupSwitches)
        s.setTooltip ("GRP");

    // The groups' names, as the strips and the main section show them.
    // A strip belongs to one DCA at most on this page.
    for (int k = 0; k < automixButtons; ++k)
    {
        // X and Y share one parameter and stand for its values 1 and 2.
        automix[(size_t) k].setRule (SwitchRule::oneValue (k + 1));
        automix[(size_t) k].setButtonText (k == 0 ? "X" : "Y");
    }
    for (int k = 0; k < dcaButtons; ++k)
    {
        // The four buttons share one parameter too, each for one bit: the one labelled 3 has bit
        // 2.
        dca[(size_t) k].setRule (SwitchRule::bit (k, SwitchRule::Kind::soleBit));
        dca[(size_t) k].setButtonText (juce::String (k + 1));
        mute[(size_t) k].setRule (SwitchRule::bit (k));
        mute[(size_t) k].setButtonText (juce::String (k + 1));
    }
    std::vector<TextSwitch*> groupButtons;
    // The arrays differ in length, so the pointer tells which count applies: 2 for automix and 4
    // for the others, 10 buttons in all.
    for (auto* group : { automix.data(), dca.data(), mute.data() })
        for (int k = 0; k < (group == automix.data() ? automixButtons : dcaButtons); ++k)
            groupButtons.push_back (&group[k]);
    for (auto* b : groupButtons)
    {
        stylePageButton (*b);
        b->setTriggeredOnMouseDown (false); // these take a whole click
        content.push_back (b);
        controls.add (*b);
    }

    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &returnSwitch, &phantom, &polarity, &link, &insertOn, &gain, &trim, &micScale, &lineScale, &trimScale, &lowCutScale,
             &insertSelector, &gatePicture, &compPicture, &eqPicture, &gateThreshold, &compThreshold, &gateReduction,
             &compReduction, &gateOn, &eqOn, &compOn, &lowCutOn, &lowCut, &mainOn, &panBox, &pan })
        content.push_back (c);
    for (auto& f : sendFaders)
        content.push_back (&f);
    for (auto& s : groupSwitches)
        content.push_back (&s);
    for (auto& p : sendPans)
        content.push_back (&p);
    for (auto* c : content)
        addChildComponent (c);

    // Takes just the controls that are bound to a parameter; the scales, pictures and reduction
    // meters get their contents in other ways.
    controls.add (returnSwitch, phantom, polarity, link, insertOn, insertSelector, gain, trim, gateThreshold, compThreshold,
                  gateOn, eqOn, compOn, lowCutOn, lowCut, mainOn, panBox, pan);
    for (auto& f : sendFaders)
        controls.add (f);
    for (auto& s : groupSwitches)
        controls.add (s);
    for (auto& p : sendPans)
        controls.add (p);
}

ChannelDetails::~ChannelDetails() = default;

//==============================================================================
Strip* ChannelDetails::shownStrip() const noexcept
{
    // Null while no content shows, which keeps an index such as -1 from reaching the channel
    // array.
    return contentShown ? mixer.channels[stripIndex] : nullptr;
}

bool ChannelDetails::isInput() const noexcept { return stripIndex >= 0 && stripIndex < Strip::inputCount; }

bool ChannelDetails::isReturn() const noexcept
{
    return stripIndex >= Strip::auxReturn && stripIndex < Strip::firstBus;
}

bool ChannelDetails::isSmallModel() const noexcept { return mixer.modelClass.load() <= 1; }

void ChannelDetails::setContentVisible (bool visible)
{
    // Only the first step for a strip that shows: the bind methods must run afterwards to hide
    // what the strip lacks.
    contentShown = visible;
    for (auto* c : content)
        c->setVisible (visible);
}

void ChannelDetails::showChannel (int index)
{
    // Set first, because isInput(), isReturn() and the bind methods work from it.
    stripIndex = index;
    // Strips below the effect sends show, and mainLR is let in by name. An index of -1 or an
    // effect send leaves the page empty.
    const bool shown = index >= 0 && index < Strip::count
                    && (index < Strip::firstFxSend || index == Strip::mainLR);
    setContentVisible (shown);
    if (! shown)
        fields.hide();
    else
    {
        fields.show (index);
        auto& strip = *mixer.channels[index];
        // Returns and mainLR count as stereo in any case, other strips only while linked; the
        // label of pan depends on it.
        stereoStrip = isReturn() || index == Strip::mainLR || (strip.link != nullptr && strip.link->getIndex() == 1);
        bindInput (strip);
        bindProcessing (strip);
        bindSends (strip);
        bindGroups (strip);
        controls.refreshAll();
    }
    // The headings, frames and labels are painted by the page itself and depend on which controls
    // are visible now.
    repaint();
}

void ChannelDetails::refreshAll()
{
    showChannel (local.chan->selidx->getIndex());
}

void ChannelDetails::bindInput (Strip& strip)
{
    auto* pre = strip.preamp;
    const bool belowBuses = stripIndex < Strip::firstBus;
    bindOrHide (returnSwitch, belowBuses && isSmallModel() && pre != nullptr ? pre->rtnsw : nullptr);
    bindOrHide (trim, belowBuses && isSmallModel() && pre != nullptr ? pre->rtntrim : nullptr);
    setIfShown (trimScale, trim.isVisible());

    // -1 means no head amp. An input finds its amp through its source, so a new source can change
    // it. The aux return has a fixed one on small models, and other strips have none, which hides
    // gain and phantom.
    int headAmp = -1;
    if (isInput())
        headAmp = MixerRoot::headAmpOf (mixer.modelClass.load(), strip.config->insrc->getIndex());
    else if (stripIndex == Strip::auxReturn && isSmallModel())
        headAmp = auxHeadAmp;
    auto* amp = headAmp >= 0 ? mixer.headAmps[headAmp] : nullptr;
    bindOrHide (gain, amp != nullptr ? amp->gain : nullptr);
    bindOrHide (phantom, isInput() && amp != nullptr ? amp->phantom : nullptr);
    // One of the two scales shows with gain, never both: amp 15 gets micScale, amp 16 gets
    // lineScale.
    setIfShown (micScale, gain.isVisible() && headAmp < firstLineHeadAmp);
    setIfShown (lineScale, gain.isVisible() && headAmp >= firstLineHeadAmp);
    gainLabel = amp != nullptr && amp->phantom != nullptr ? "Mic Gain" : "Gain";

    bindOrHide (polarity, isInput() ? pre->invert : nullptr);
    bindOrHide (lowCutOn, isInput() ? pre->hpon : nullptr);
    bindOrHide (lowCut, isInput() ? pre->hpf : nullptr);
    setIfShown (lowCutScale, lowCut.isVisible());
    bindOrHide (link, isInput() || (stripIndex >= Strip::firstBus && stripIndex < Strip::firstFxSend) ? strip.link
                                                                                                          : nullptr);
    bindOrHide (insertOn, isReturn() || strip.insert == nullptr ? nullptr : strip.insert->on);
    // Must follow the binding of insertOn, whose visibility bindInsert() reads.
    bindInsert (strip);
    bindOrHide (mainOn, strip.mix->lr);
    bindOrHide (pan, strip.mix->pan);
    bindOrHide (panBox, strip.mix->pan);
}

void ChannelDetails::bindProcessing (Strip& strip)
{
    // The kind of strip is tested first, so a gate node on a strip that is not an input stays
    // unused.
    auto* gateNode = isInput() ? strip.gate : nullptr;
    auto* dynNode = isReturn() ? nullptr : strip.dyn;
    bindOrHide (gateOn, gateNode != nullptr ? gateNode->on : nullptr);
    bindOrHide (gateThreshold, gateNode != nullptr ? gateNode->thr : nullptr);
    for (juce::Component* c : std::initializer_list<juce::Component*> { &gatePicture, &gateReduction })
        c->setVisible (gateNode != nullptr);
    bindOrHide (compOn, dynNode != nullptr ? dynNode->on : nullptr);
    bindOrHide (compThreshold, dynNode != nullptr ? dynNode->thr : nullptr);
    for (juce::Component* c : std::initializer_list<juce::Component*> { &compPicture, &compReduction })
        c->setVisible (dynNode != nullptr);
    bindOrHide (eqOn, strip.eq != nullptr ? strip.eq->on : nullptr);
    eqPicture.setVisible (strip.eq != nullptr);

    // The pictures take a strip number instead of a parameter, with -1 for none.
    gatePicture.showStrip (gateNode != nullptr ? stripIndex : -1);
    compPicture.showStrip (dynNode != nullptr ? stripIndex : -1);
    eqPicture.showStrip (stripIndex);
    gateReduction.reset();
    compReduction.reset();
}

void ChannelDetails::bindSends (Strip& strip)
{
    for (int k = 0; k < sendCount; ++k)
    {
        auto* send = strip.mix->sends[k];
        sendFaders[(size_t) k].bind (send != nullptr ? send->level : nullptr);
        if (k < busSends)
            groupSwitches[(size_t) k].bind (send != nullptr ? send->grpon : nullptr);
        // One pan serves two sends: sends 0 and 1 use pan 0, bound to send 0, and sends 2 and 3
        // use pan 1, bound to send 2.
        if (k < busSends && k % 2 == 0)
            sendPans[(size_t) k / 2].bind (send != nullptr ? send->pan : nullptr);
    }
    // Visibility is left to showSends() because a tap or a bus link can change it without a new
    // binding.
    showSends();
}

void ChannelDetails::showSends()
{
    auto* strip = shownStrip();
    // The first send stands for all of them: if it exists, the loop reads the other bus sends
    // without a check.
    const bool hasSends = strip != nullptr && stripIndex < Strip::firstBus && strip->mix->sends[0] != nullptr;

    for (int k = 0; k < sendCount; ++k)
    {
        auto& fader = sendFaders[(size_t) k];
        // Sends 0 to 5 go to the buses and 6 to 9 to the effect sends, so k = 7 gives firstFxSend
        // + 1.
        const int destination = k < busSends ? Strip::firstBus + k : Strip::firstFxSend + k - busSends;
        // The remainder keeps the index within the first eight entries: colour 9 takes the same
        // entry as colour 1.
        const auto colour = juce::Colour (Palette::stripColours[mixer.channels[destination]->config->color->getIndex() % 8]);
        fader.setColour (juce::Slider::trackColourId, colour);
        fader.setColour (juce::Slider::thumbColourId, colour);

        bool faderShown = hasSends, switchShown = false;
        if (hasSends && k < busSends)
        {
            const bool grp = strip->mix->sends[k]->tap->getIndex() == grpTap;
            // k & ~1 clears the lowest bit, so sends 2 and 3 both look at the link of the third
            // bus.
            const bool pairLinked = mixer.channels[Strip::firstBus + (k & ~1)]->link->getIndex() == 1;
            // In a linked pair the odd send's fader and switch give up their row to the pan
            // slider.
            const bool hiddenBehindPan = pairLinked && k % 2 == 1;
            faderShown = ! grp && ! hiddenBehindPan;
            switchShown = grp && ! hiddenBehindPan;
            if (k % 2 == 0)
                sendPans[(size_t) k / 2].setVisible (pairLinked);
        }
        fader.setVisible (faderShown);
        if (k < busSends)
            groupSwitches[(size_t) k].setVisible (switchShown);
    }
    // The loop sets the pans only for a strip with sends, so for other strips they are hidden
    // here.
    if (! hasSends)
        for (auto& p : sendPans)
            p.setVisible (false);
}

void ChannelDetails::bindGroups (Strip& strip)
{
    auto* grp = strip.grp;
    for (int k = 0; k < dcaButtons; ++k)
    {
        bindOrHide (dca[(size_t) k], grp != nullptr ? grp->dca : nullptr);
        bindOrHide (mute[(size_t) k], grp != nullptr ? grp->mute : nullptr);
    }
    for (auto& b : automix)
        bindOrHide (b, strip.automix != nullptr ? strip.automix->group : nullptr);
}

void ChannelDetails::bindInsert (Strip& strip)
{
    auto* sel = insertOn.isVisible() ? strip.insert->sel : nullptr;
    // Unbound while the list is emptied and refilled, then bound again once the items are there to
    // show the present position.
    insertSelector.bind (nullptr);
    insertSelector.clear (juce::dontSendNotification);
    // Item ids start at 1 because a juce::ComboBox keeps 0 for no selection: position 0 gets id 1.
    if (sel != nullptr)
        for (int i = 0; i < sel->positionCount(); ++i)
            insertSelector.addItem (sel->word (i), i + 1);
    bindOrHide (insertSelector, sel);
}

//==============================================================================
void ChannelDetails::recordArrived (const ChangeMessage& m)
{
    // Comes before the early returns, so that the edge fields get every record, meters included;
    // they check for themselves whether they show.
    fields.follow (m);
    if (m.type() == ChangeType::meters)
    {
        const auto* values = m.meterValues (MeterStream::selectedStrip);
        if (values != nullptr && contentShown)
        {
            gateThreshold.updateLevel (0, values[gateKeyLevel]);
            gateReduction.update (0, values[gateReductionValue]);
            compThreshold.updateLevel (0, values[compKeyLevel]);
            compReduction.update (0, values[compReductionValue]);
        }
        return;
    }
    if (! contentShown || m.type() != ChangeType::localChange)
        return;

    gatePicture.refreshFor (m);
    compPicture.refreshFor (m);
    eqPicture.refreshFor (m);

    switch (m.nodeKind())
    {
        // Taps, the buses' colours and links, and the input source change
        // which controls show and what they are bound to.
        case NodeKind::send:
            // A new tap just swaps fader and switch, so nothing needs to be bound again.
            if (m.nodeId() == stripIndex)
                showSends();
            break;
        case NodeKind::channelConfig:
            // The strip's own source may have changed and with it the head amp, so everything is
            // bound anew. A change on another strip matters here just for the colours of the
            // sends.
            if (m.nodeId() == stripIndex)
                showChannel (stripIndex);
            else
                showSends();
            break;
        // A link can change the shown strip's own stereo state as well as the pans of the bus
        // pairs, so the whole page is redone.
        case NodeKind::stereoLinks: showChannel (stripIndex); break;
        case NodeKind::localPrefs:
            // Another model class has other head amps and USB returns.
            if (m.parameter() == mixer.localPrefs->xmodel)
                showChannel (stripIndex);
            break;
        default:
            break;
    }
}

//==============================================================================
void ChannelDetails::chooseInsert (int item)
{
    auto* strip = shownStrip();
    if (strip == nullptr)
        return;
    insertSelector.refresh(); // the choice shows once it is made, or not at all
    // Position 0 is set directly; any other goes through InsertRule, which gets the question box
    // and the strip number.
    if (item == 0)
        strip->insert->sel->setIndex (0);
    else
        InsertRule::choose (mixer, questions, stripIndex, item);
}

//==============================================================================
void ChannelDetails::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelLight));
    if (! contentShown)
        return;

    g.setColour (juce::Colour (Palette::panelDarkest));
    for (int c = 0; c < 6; ++c)
        g.fillRect (firstColumn + columnPitch * c, 2, columnWidth, getHeight() - 4);

    g.setColour (juce::Colour (Palette::outline));
    if (gatePicture.isVisible())
        g.drawRect (207, 28, 104, 104);
    if (eqPicture.isVisible())
        g.drawRect (326, 28, 104, 77);
    if (compPicture.isVisible())
        g.drawRect (445, 28, 104, 104);

    g.setColour (juce::Colour (Palette::text));
    g.setFont (ControlLookAndFeel::arialBold (14.0f));
    // Send 0 is never hidden behind a pan, so whenever the strip has sends one of these two is
    // visible, and the heading with it.
    for (int c = 0; c < 6; ++c)
        if (c != 4 || sendFaders[0].isVisible() || groupSwitches[0].isVisible())
            g.drawText (headings[c], firstColumn + columnPitch * c, 3, columnWidth, 18, juce::Justification::centred);

    g.setFont (ControlLookAndFeel::arial (13.0f));
    auto label = [&g] (const juce::Component& c, const juce::String& text, juce::Rectangle<int> r,
                       juce::Justification j = juce::Justification::centred) {
        if (c.isVisible())
            g.drawText (text, r, j);
    };
    label (returnSwitch, "Return", { 95, 31, 95, 18 }, juce::Justification::centredLeft);
    label (phantom, "Phantom", { 95, 58, 95, 18 }, juce::Justification::centredRight);
    label (polarity, "Polarity", { 95, 85, 95, 18 }, juce::Justification::centredRight);
    label (link, "StereoLink", { 95, 112, 95, 18 }, juce::Justification::centredRight);
    label (gain, gainLabel, { 82, 274, 56, 18 });
    label (trim, "USB Trim", { 138, 274, 60, 18 });
    label (gateThreshold, "Threshold", { 201, 274, 56, 18 });
    label (gateReduction, "GR", { 262, 274, 54, 18 });
    label (lowCutOn, "Low Cut", { 370, 137, 60, 18 }, juce::Justification::centredLeft);
    label (lowCut, "Frequency", { 320, 274, 72, 18 });
    label (compThreshold, "Threshold", { 437, 274, 56, 18 });
    label (compReduction, "GR", { 498, 274, 54, 18 });
    label (sendFaders[busSends], "Effect Sends", { 558, 176, columnWidth, 18 });
    label (pan, stereoStrip ? "Balance" : "Panorama", { 677, 66, columnWidth, 18 });
    label (automix[0], "Auto Mix", { 677, 150, columnWidth, 18 });
    label (dca[0], "DCA Groups", { 677, 200, columnWidth, 18 });
    label (mute[0], "Mute Groups", { 677, 250, columnWidth, 18 });
}

void ChannelDetails::resized()
{
    returnSwitch.setBounds (155, 28, 24, 24);
    // The rows are 27 pixels apart, at 53, 80, 107 and 134, the last one beside insertSelector.
    juce::Component* column[] = { &phantom, &polarity, &link, &insertOn };
    for (int i = 0; i < 4; ++i)
        column[i]->setBounds (98, 53 + 27 * i, 24, 24);
    gain.setBounds (94, 160, 32, 114);
    trim.setBounds (152, 160, 32, 114);
    insertSelector.setBounds (125, 134, 68, 24);
    // Both scales take the same place, as at most one of them shows.
    micScale.setBounds (82, 164, 42, 106);
    lineScale.setBounds (82, 164, 42, 106);
    trimScale.setBounds (154, 164, 42, 106);
    lowCutScale.setBounds (340, 164, 60, 106);

    gatePicture.setBounds (209, 30, 100, 100);
    gateThreshold.setBounds (208, 160, 42, 114);
    gateReduction.setBounds (268, 169, 42, 102);
    eqPicture.setBounds (328, 30, 100, 73);
    lowCutOn.setBounds (344, 134, 24, 24);
    lowCut.setBounds (340, 160, 32, 114);
    compPicture.setBounds (447, 30, 100, 100);
    compThreshold.setBounds (444, 160, 42, 114);
    compReduction.setBounds (504, 169, 42, 102);
    gateOn.setBounds (218, 134, 82, 24);
    eqOn.setBounds (337, 107, 82, 24);
    compOn.setBounds (456, 134, 82, 24);

    // Bus faders start at 26 and effect faders at 194, both 25 apart: k = 5 lies at 151 and k = 7
    // at 219.
    for (int k = 0; k < sendCount; ++k)
        sendFaders[(size_t) k].setBounds (560, k < busSends ? 26 + 25 * k : 194 + 25 * (k - busSends), 110, 24);
    // Centred on the fader it replaces: 560 + 55 and 603 + 12 both give 615.
    for (int k = 0; k < busSends; ++k)
        groupSwitches[(size_t) k].setBounds (603, 26 + 25 * k, 24, 24);
    // Pan 1 lies at 100, over the row of fader 3 at 101, which is hidden while that pan shows.
    for (int k = 0; k < busSends / 2; ++k)
        sendPans[(size_t) k].setBounds (569, 50 + 50 * k, 92, 22);

    mainOn.setBounds (688, 28, 24, 24);
    panBox.setBounds (714, 86, 43, 19);
    pan.setBounds (694, 110, 86, 32);
    for (int k = 0; k < automixButtons; ++k)
        automix[(size_t) k].setBounds (704 + 40 * k, 170, 34, 22);
    for (int k = 0; k < dcaButtons; ++k)
    {
        dca[(size_t) k].setBounds (684 + 26 * k, 220, 24, 22);
        mute[(size_t) k].setBounds (684 + 26 * k, 270, 24, 22);
    }
    fields.place (ChannelEdgeFields::Placement::inset);
}

} // namespace orva
