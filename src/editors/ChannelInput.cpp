/*
 * Shows and edits what feeds the selected channel, by switching parts of one fixed set of controls
 * on and off. showChannel first unbinds and hides everything, then showInput or showReturn binds
 * and reveals what the strip has. The channel number, contentShown and insertedType are the shared
 * state that paint, recordArrived and chooseInsert rely on afterwards. A changed input source
 * rebinds the head amp controls, and a changed insert or effect type renews the effect picture.
 * Insert choices go through InsertRule, which may ask the user before anything is taken.
 */
#include "ChannelInput.h"

#include "graphs/EqIcons.h"
#include "PageLabel.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "effects/EffectArt.h"
#include "model/EffectTypes.h"
#include "model/Strip.h"
#include "model/StripConfig.h"
#include "model/StripInsert.h"
#include "model/StripPreamp.h"
#include "model/EffectSlot.h"
#include "model/HeadAmp.h"
#include "model/SelectedStripState.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/InsertRule.h"
#include "model/NodeKind.h"
#include "model/QuestionBox.h"

namespace orva
{

namespace
{
    constexpr int sourceCount = 19;
    // The order is the order of the insert parameter's positions: position 0 is "Off" and position
    // 3 is "FX2 A".
    const char* const insertPositions[] = { "Off", "FX1 A", "FX1 B", "FX2 A", "FX2 B", "FX3 A", "FX3 B", "FX4 A", "FX4 B" };

    // This table and the icons below follow the order of the Switch enum, and the fader and box
    // tables that of Fader. A new enum entry needs a row at the same place.
    const juce::Rectangle<int> switchBounds[] = {
        { 244, 44, 24, 24 }, { 96, 106, 24, 24 }, { 96, 170, 24, 24 }, { 96, 234, 24, 24 },
        { 342, 44, 24, 24 }, { 454, 106, 24, 24 }, { 530, 106, 24, 24 },
    };
    const EqIcons::Icon switchIcons[] = {
        EqIcons::analogInput, EqIcons::phantom, EqIcons::polarity, EqIcons::linkEven,
        EqIcons::usbReturn, EqIcons::lowCut, EqIcons::insert,
    };
    const juce::Rectangle<int> faderBounds[] = { { 241, 160, 32, 114 }, { 338, 160, 32, 114 }, { 450, 160, 32, 114 } };
    const juce::Rectangle<int> boxBounds[] = { { 224, 142, 62, 17 }, { 322, 142, 62, 17 }, { 440, 142, 52, 17 } };

    /** A text of the page and when it shows. */
    struct Label
    {
        // The first three apply to input channels, with inputUsb also needing a USB model class
        // and inputPhantom a visible phantom switch. The value returns covers the aux return and
        // the effect returns alike.
        enum When { input, inputUsb, inputPhantom, aux, fxReturn, returns };
        PageLabel label;
        When when;
    };

    // "Channel Source" stands here three times, but its conditions exclude each other, so one at
    // most is drawn.
    const Label labels[] = {
        { { "Channel Source", 246, 16, 126, true, true }, Label::input },
        { { "Channel Insert", 540, 16, 126, true }, Label::input },
        { { "Low Cut", 442, 88, 80 }, Label::input },
        { { "Mic/Line", 186, 48, 100 }, Label::inputUsb },
        { { "USB Return", 320, 88, 100 }, Label::inputUsb },
        { { "Phantom", 128, 110, 100 }, Label::inputPhantom },
        { { "Polarity", 128, 174, 100 }, Label::input },
        { { "Stereo Link", 128, 238, 100 }, Label::input },
        { { "Analog Input", 218, 88, 100 }, Label::input },
        { { "Frequency", 440, 274, 80 }, Label::input },
        { { "Mic Gain", 230, 274, 56 }, Label::input },
        { { "USB Trim", 330, 274, 56 }, Label::inputUsb },
        { { "Channel Source", 246, 16, 126, true, true }, Label::aux },
        { { "Aux Input", 186, 48, 100 }, Label::aux },
        { { "Gain", 230, 274, 50, false, true }, Label::aux },
        { { "Channel Source", 296, 16, 126, true, true }, Label::fxReturn },
        { { "USB Return", 320, 88, 100 }, Label::returns },
        { { "USB Trim", 330, 274, 56 }, Label::returns },
    };

    void styleSelector (juce::ComboBox& c)
    {
        c.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::text));
        c.setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::text));
        c.setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outline));
        c.setColour (juce::ComboBox::backgroundColourId, juce::Colour (Palette::transparent));
    }

    void styleInsertSelector (juce::ComboBox& c)
    {
        styleSelector (c);
        for (auto id : { juce::ComboBox::focusedOutlineColourId, juce::ComboBox::buttonColourId })
            c.removeColour (id); // as the look and feel draws them
    }

    // Pads to two digits: 7 with the prefix "USB " gives "USB 07", and 12 gives "USB 12".
    juce::String numbered (const char* prefix, int n)
    {
        return prefix + juce::String (n).paddedLeft ('0', 2);
    }
}

ChannelInput::ChannelInput (MixerRoot& m, EditorState& l, QuestionBox& q)
    : ChannelPage ("ChannelInput"),
      mixer (m),
      local (l),
      questions (q),
      fields (m, l, *this)
{
    for (size_t i = 0; i < switches.size(); ++i)
    {
        auto& s = switches[i];
        // A switch is lit while its function is on; the A/D switch lights
        // while the USB return is off, so its pressed picture is the dark one.
        const bool litWhenOn = i != analogInput;
        // The first picture is for off and the second for on. As both source switches are bound to
        // the same parameter, swapping the pair for analogInput makes one light up when the other
        // goes dark.
        s.setImagePair (EqIcons::get (switchIcons[i], ! litWhenOn, 24), EqIcons::get (switchIcons[i], litWhenOn, 24));
        controls.add (s);
        // Whatever is listed in content is added to the page below and hidden by unbindAll, so a
        // control left out would never appear.
        content.push_back (&s);
    }
    // Phantom power can harm a source that is not made for it: it switches
    // on a whole click (pressed and released on the switch) only.
    switches[phantom].setTriggeredOnMouseDown (false);

    for (size_t i = 0; i < faders.size(); ++i)
    {
        faders[i].setColour (juce::Slider::trackColourId, juce::Colour (Palette::accent));
        boxes[i].setColour (juce::TextEditor::backgroundColourId, juce::Colour (Palette::transparent));
        boxes[i].setColour (juce::TextEditor::outlineColourId, juce::Colour (Palette::panelDarkest));
        controls.add (faders[i], boxes[i]);
        content.push_back (&faders[i]);
        content.push_back (&boxes[i]);
    }
    // The scales have no parameter of their own, so they join content but not controls.
    for (auto* s : { &micScale, &lineScale, &trimScale, &frequencyScale })
        content.push_back (s);

    for (int n = 1; n <= 18; ++n)
        usbSource.addItem (numbered ("USB ", n), n);
    // Pairs start at odd numbers: n = 1 gives "USB 01/02" with id 1, and n = 17 gives "USB 17/18"
    // with id 17 / 2 + 1 = 9.
    for (int n = 1; n <= 17; n += 2)
        returnSource.addItem (numbered ("USB ", n) + "/" + juce::String (n + 1).paddedLeft ('0', 2), n / 2 + 1);
    // Ids start at 1 because a combo box keeps 0 for "nothing selected".
    for (int k = 0; k < (int) std::size (insertPositions); ++k)
        insertSelector.addItem (insertPositions[k], k + 1);
    for (auto* c : { &source, &usbSource, &returnSource, &insertSelector })
    {
        if (c == &insertSelector)
            styleInsertSelector (*c);
        else
            styleSelector (*c);
        content.push_back (c);
    }
    controls.add (source, usbSource, returnSource, insertSelector);
    insertSelector.setChooser ([this] (int position) { chooseInsert (position); });

    // Added without being made visible, since nothing is bound until showChannel runs.
    for (auto* c : content)
        addChildComponent (c);
}

ChannelInput::~ChannelInput() = default;

bool ChannelInput::usbClass() const noexcept
{
    // Model classes 0 and 1 count as having the USB return. The value is loaded anew on each call,
    // so a changed model takes effect at the next showChannel.
    return mixer.modelClass.load() <= 1;
}

//==============================================================================
void ChannelInput::showChannel (int index)
{
    channel = index;
    // Comes before any binding, so no control keeps following the strip shown before.
    unbindAll();
    // Cleared here because only input channels set it again; a return would otherwise keep a stale
    // type.
    insertedType = -1;

    const bool isInput = index >= 0 && index < Strip::inputCount;
    // Covers the aux return and the effect returns up to the first bus. On other model classes
    // these show an empty page.
    const bool isReturn = index >= Strip::auxReturn && index < Strip::firstBus;
    contentShown = isInput || (isReturn && usbClass());
    if (! contentShown)
        fields.hide();
    else
    {
        fields.show (index);
        auto& strip = *mixer.channels[index];
        if (isInput)
            showInput (strip);
        else
            showReturn (strip);
        // Brings the controls to the values of the parameters just bound.
        controls.refreshAll();
    }
    repaint();
}

void ChannelInput::refreshAll()
{
    showChannel (local.chan->selidx->getIndex());
}

void ChannelInput::unbindAll()
{
    for (auto& s : switches)
        s.bind (nullptr);
    for (size_t i = 0; i < faders.size(); ++i)
    {
        faders[i].bind (nullptr);
        boxes[i].bind (nullptr);
    }
    for (auto* c : { &source, &usbSource, &returnSource, &insertSelector })
        c->bind (nullptr);
    for (auto* c : content)
        c->setVisible (false);
}

// Binds a fader and its value box as a pair. A null parameter unbinds and hides both, which is how
// a source without a head amp loses its gain.
void ChannelInput::showFader (Fader f, Parameter* p)
{
    faders[(size_t) f].bind (p);
    boxes[(size_t) f].bind (p);
    faders[(size_t) f].setVisible (p != nullptr);
    boxes[(size_t) f].setVisible (p != nullptr);
}

void ChannelInput::showReturn (Strip& strip)
{
    auto& pre = *strip.preamp;
    if (channel == Strip::auxReturn)
    {
        // The head amp of the aux return is found at the strip's own index, without going through
        // the source mapping.
        showFader (gain, mixer.headAmps[Strip::auxReturn]->gain);
        lineScale.setVisible (true);
        switches[analogInput].bind (pre.rtnsw);
    }
    showFader (trim, pre.rtntrim);
    trimScale.setVisible (true);
    switches[usbReturn].bind (pre.rtnsw);
    returnSource.bind (strip.config->rtnsrc);
    returnSource.setVisible (true);
}

// Maps the chosen source to a head amp and binds gain and phantom to it. A negative amp number
// means that the source has none, and then gain, both scales and phantom are hidden. Also called
// alone when the source changes, so it must set the visibility both ways.
void ChannelInput::showHeadAmp (Strip& strip)
{
    const int amp = MixerRoot::headAmpOf (mixer.modelClass.load(), strip.config->insrc->getIndex());
    auto* head = amp >= 0 ? mixer.headAmps[amp] : nullptr;
    showFader (gain, head != nullptr ? head->gain : nullptr);
    // Amps below microphoneCount get the microphone scale and the others the line scale; they
    // share one place, so never both.
    micScale.setVisible (head != nullptr && amp < HeadAmp::microphoneCount);
    lineScale.setVisible (head != nullptr && amp >= HeadAmp::microphoneCount);
    switches[phantom].bind (head != nullptr ? head->phantom : nullptr);
    // A head amp can lack phantom power, in which case its switch stays hidden.
    switches[phantom].setVisible (head != nullptr && head->phantom != nullptr);
}

void ChannelInput::showInput (Strip& strip)
{
    auto& pre = *strip.preamp;
    showHeadAmp (strip);

    if (usbClass())
    {
        showFader (trim, pre.rtntrim);
        trimScale.setVisible (true);
        // Both switches write the same parameter, so choosing one source drops the other.
        switches[analogInput].bind (pre.rtnsw);
        switches[usbReturn].bind (pre.rtnsw);
        usbSource.bind (strip.config->rtnsrc);
        usbSource.setVisible (true);
    }
    showFader (frequency, pre.hpf);
    frequencyScale.setVisible (true);

    // Channels count from 0, so the first of a pair is even: channels 0 and 1 get the two
    // different halves of the link picture.
    const auto linkIcon = channel % 2 == 0 ? EqIcons::linkEven : EqIcons::linkOdd;
    switches[stereoLink].setImagePair (EqIcons::get (linkIcon, false, 24), EqIcons::get (linkIcon, true, 24));
    switches[polarity].bind (pre.invert);
    switches[stereoLink].bind (strip.link);
    switches[lowCut].bind (pre.hpon);
    switches[insertOn].bind (strip.insert->on);

    // Emptying the list drops its selection, so it is filled before the bind and before the
    // refreshAll in showChannel.
    fillSources();
    source.bind (strip.config->insrc);
    source.setVisible (true);
    insertSelector.bind (strip.insert->sel);
    showInsertedEffect();
}

void ChannelInput::fillSources()
{
    const int modelClass = mixer.modelClass.load();
    // With 12 inputs, entries 13 to 16 read "[OFF]" instead of being left out, so the later
    // entries keep their ids: 17 and 18 for the line or USB pair and 19 for "OFF".
    const int inputs = modelClass == 3 ? 12 : 16;
    // Without a notification, the clearing cannot pass for a choice of the user.
    source.clear (juce::dontSendNotification);
    for (int n = 1; n <= 16; ++n)
        source.addItem (n <= inputs ? numbered ("INP ", n) : juce::String ("[OFF]"), n);
    source.addItem (modelClass <= 1 ? "LINE 17" : "USB L", 17);
    source.addItem (modelClass <= 1 ? "LINE 18" : "USB R", 18);
    source.addItem ("OFF", sourceCount);
}

// Finds the effect slot behind the insert position and stores its type for paint, or -1 when the
// position leads to no slot. It reads the strip's insert without a test, so callers must know that
// the strip has one.
void ChannelInput::showInsertedEffect()
{
    const int s = mixer.channels[channel]->insert->sel->getIndex();
    const int slot = InsertRule::slotOf (channel, s);
    insertedType = slot >= 0 ? mixer.fxUnits[slot]->type->getIndex() : -1;
    repaint();
}

//==============================================================================
void ChannelInput::recordArrived (const ChangeMessage& m)
{
    // Comes before the early return because the edge fields need the meter records too.
    fields.follow (m);
    // While nothing is shown, channel may be outside the strip array, so this must stay ahead of
    // the lookup below.
    if (m.type() == ChangeType::meters || ! contentShown)
        return;

    auto& strip = *mixer.channels[channel];
    auto* p = m.parameter();
    if (p == nullptr)
        return;
    if (p == strip.config->insrc)
    {
        // The gain and phantom power follow the head amp of the new source.
        showHeadAmp (strip);
        controls.refreshAll();
        repaint();
    }
    else if (strip.insert != nullptr && (p == strip.insert->sel || m.nodeKind() == NodeKind::effectUnit))
        showInsertedEffect(); // the name and picture follow the slot's type
}

//==============================================================================
void ChannelInput::chooseInsert (int position)
{
    // Only input channels offer an insert choice, so a call for any other strip does nothing.
    if (! contentShown || channel >= Strip::inputCount)
        return;
    // "Off" is the insert switch's job; the choice keeps showing what holds.
    if (position <= 0)
    {
        insertSelector.refresh();
        return;
    }

    // The answer may come after the page has moved on. If it was asked for channel 3 and the page
    // now shows 5, the selector is left alone.
    const int shown = channel;
    InsertRule::choose (mixer, questions, shown, position, [this, shown] (bool taken) {
        // Kept elsewhere: the choice shows what holds again.
        if (! taken && channel == shown)
            insertSelector.refresh();
    });
}

//==============================================================================
void ChannelInput::paint (juce::Graphics& g)
{
    // Painted even without content, so an empty page is a plain panel.
    g.fillAll (juce::Colour (Palette::panelLight));
    if (! contentShown)
        return;

    // Testing the upper bound is enough, since contentShown has ruled out negative numbers.
    const bool isInput = channel < Strip::inputCount;
    const bool isAux = channel == Strip::auxReturn;
    g.setColour (juce::Colour (Palette::panelDarkest));
    // The dark area fits the content: full width for inputs, x 180 to 430 for the aux return and
    // 280 to 430 for effect returns.
    if (isInput)
        g.fillRect (82, 3, 712, getHeight() - 6);
    else if (isAux)
        g.fillRect (180, 3, 250, getHeight() - 6);
    else
        g.fillRect (280, 3, 150, getHeight() - 6);

    for (const auto& l : labels)
    {
        const bool shown = l.when == Label::input ? isInput
                         : l.when == Label::inputUsb ? isInput && usbClass()
                         : l.when == Label::inputPhantom ? isInput && switches[phantom].isVisible()
                         : l.when == Label::aux ? isAux
                         : l.when == Label::fxReturn ? ! isInput && ! isAux
                         : ! isInput;
        if (shown)
            l.label.draw (g);
    }

    // A type of 0 or more means that an effect is inserted; its name goes above its picture.
    if (isInput && insertedType >= 0)
    {
        PageLabel { EffectTypes::displayName (insertedType), 640, 109, 200 }.draw (g);
        EffectArt::paintPicture (g, insertedType, { 530, 170, EffectArt::pictureWidth, EffectArt::pictureHeight });
    }
}

void ChannelInput::resized()
{
    for (size_t i = 0; i < switches.size(); ++i)
        switches[i].setBounds (switchBounds[i]);
    for (size_t i = 0; i < faders.size(); ++i)
    {
        faders[i].setBounds (faderBounds[i]);
        boxes[i].setBounds (boxBounds[i]);
    }
    // Some controls share a place because they are not shown together: the two gain scales here,
    // and below usbSource for inputs with returnSource for returns.
    micScale.setBounds (230, 164, 42, 106);
    lineScale.setBounds (230, 164, 42, 106);
    trimScale.setBounds (340, 164, 42, 106);
    frequencyScale.setBounds (450, 164, 60, 106);
    source.setBounds (215, 106, 78, 24);
    usbSource.setBounds (315, 106, 78, 24);
    returnSource.setBounds (315, 106, 98, 24);
    insertSelector.setBounds (560, 106, 68, 24);
    fields.place (ChannelEdgeFields::Placement::inset);
}

} // namespace orva
