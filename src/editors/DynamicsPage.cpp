/*
 * Builds a gate or compressor tab from a table of positions, texts and parameter getters, and
 * points its controls at the selected strip. showChannel looks up the strip's section, switches
 * the content on or off, then binds the controls to the section's parameters and tells the graphs
 * which strip to draw; refreshAll repeats this for the strip index held in the local state. Change
 * records enter through recordArrived, which sends meter values to the threshold fader and
 * reduction meter and other records to the three graphs. A preset button only asks a question, and
 * the preset is applied when the answer comes.
 */
#include "DynamicsPage.h"

#include "PageButtons.h"

#include "controls/ControlLookAndFeel.h"
#include "model/Strip.h"
#include "model/SelectedStripState.h"
#include "model/StripCompressor.h"
#include "model/StripGate.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/SideChainFilter.h"
#include "model/QuestionBox.h"
#include "scenes/BuiltInPresets.h"

namespace orva
{

namespace
{
    constexpr int presetGroup = 4;
    constexpr int faderTop = 160, faderHeight = 114, faderWidth = 32;
    constexpr int boxTop = 144, boxHeight = 17;
    constexpr int captionHeight = 18;
    constexpr int bareTicks = 10;

    // Each frame lies two pixels outside its graph: the first starts at 213 and is 114 wide,
    // around a transfer curve at 215 that is 110 wide. paint leaves out entry 1 while the envelope
    // is hidden, so the order matters.
    const juce::Rectangle<int> graphFrames[] = { { 213, 30, 114, 80 }, { 430, 30, 160, 80 }, { 620, 30, 160, 80 } };

    using S = const DynamicsSection&;

    /** What the gate and the compressor share: their timing and key-filter
        faders after their own, and the titles and headings. */
    DynamicsPage::Look withSharedParts (DynamicsPage::Look look)
    {
        // The getters for type and frequency follow the filter pointer, so they may be called only
        // for a section that exists.
        const DynamicsPage::Fader faders[] = {
            { [] (S s) { return s.attack; }, 450, 32, 440, 52, "Attack", 440, 50, true },
            { [] (S s) { return s.hold; }, 500, 32, 492, 59, "Hold", 490, 50, true },
            { [] (S s) { return s.release; }, 550, 32, 550, 62, "Release", 540, 50, true },
            { [] (S s) { return s.filter->type; }, 650, 32, 648, 42, "Type", 640, 50, false },
            { [] (S s) { return s.filter->f; }, 700, 32, 695, 62, "Frequency", 680, 80, false },
        };
        // The key source's heading stands beside the filter switch, where
        // it is not hidden under it.
        const DynamicsPage::Label labels[] = {
            { "Gain", 256, 10, 116, true },
            { "Gain Envelope", 460, 10, 116, true },
            { "Side Chain Filter", 640, 10, 136, true },
            { "Presets", 110, 92, 95, false },
            { "KeySrc", 666, 118, 46, false },
        };
        // Appending keeps the page's own faders at the low indices, so the shared ones do not
        // shift what getFader returns for them.
        look.faders.insert (look.faders.end(), std::begin (faders), std::end (faders));
        look.labels.insert (look.labels.end(), std::begin (labels), std::end (labels));
        return look;
    }
}

// The base class reads the kind from newLook before its contents move into look; after that only
// look may be read. look is declared ahead of the graphs, the threshold and the reduction meter
// because their initialisers use it, and moving it below them would give them an unset kind.
DynamicsPage::DynamicsPage (MixerRoot& m, EditorState& l, QuestionBox& q, Look newLook)
    : ChannelPage (newLook.kind == DynamicsSection::gateKind ? "ChannelGate" : "ChannelCompressor"),
      mixer (m),
      local (l),
      questions (q),
      look (withSharedParts (std::move (newLook))),
      transfer (m, look.kind),
      envelope (m, look.kind),
      filterCurve (m, look.kind),
      onButton (look.switchName, juce::Colour (Palette::accent)),
      threshold (look.kind == DynamicsSection::gateKind ? ScaledFader::Style::meter80 : ScaledFader::Style::meter60),
      reduction (look.meterType),
      fields (m, l, *this)
{
    onButton.setButtonText (look.switchName);
    filterOn.setButtonText ("Filter");

    for (int i = 0; i < presetCount; ++i)
    {
        auto& b = presets[(size_t) i];
        b.setButtonText (look.presetNames[i]);
        b.setRadioGroupId (presetGroup);
        stylePageButton (b);
        // In a radio group a click lights a button but never puts it out, so clicking the lit
        // preset again still asks its question.
        b.setClickingTogglesState (true);
        b.addListener (this);
        content.push_back (&b);
    }

    keySource.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::text));
    keySource.setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outline));
    keySource.setColour (juce::ComboBox::backgroundColourId, juce::Colour (Palette::transparent));
    keySource.setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::text));
    // Ids start at 1 because a combo box keeps 0 for no selection. The first bus gets inputCount +
    // 2, directly after the last input, and the padding turns 3 into 03.
    keySource.addItem (look.keySourceWords[0], 1);
    for (int n = 1; n <= Strip::inputCount; ++n)
        keySource.addItem (look.keySourceWords[1] + juce::String (n).paddedLeft ('0', 2), n + 1);
    for (int n = 1; n <= Strip::busCount; ++n)
        keySource.addItem (look.keySourceWords[2] + juce::String (n).paddedLeft ('0', 2), Strip::inputCount + n + 1);

    // Entry i of faders, scales and boxes belongs to entry i of look.faders, and the binding,
    // layout and painting loops rely on it. The controls live on the heap, so the pointers kept in
    // content stay valid while the vectors grow.
    for (const auto& f : look.faders)
    {
        faders.push_back (std::make_unique<LinearFader> (LinearFader::FaderKind::vertical));
        scales.push_back (std::make_unique<FaderScale> (FaderScale::Style::bareTicks));
        boxes.push_back (std::make_unique<ValueBox> (f.label));
        controls.add (*faders.back(), *boxes.back());
        for (juce::Component* c : std::initializer_list<juce::Component*> { faders.back().get(), scales.back().get(), boxes.back().get() })
            content.push_back (c);
    }

    controls.add (onButton, threshold, thresholdBox, filterOn, keySource);
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &transfer, &envelope, &filterCurve, &onButton, &threshold, &thresholdBox, &reduction, &filterOn, &keySource })
        content.push_back (c);
    // Added hidden; showChannel makes them visible once it finds a section.
    for (auto* c : content)
        addChildComponent (c);
}

DynamicsPage::~DynamicsPage()
{
    for (auto& b : presets)
        b.removeListener (this);
}

// Being in content makes the control hide and show with the rest. Only its address is kept, so the
// derived page must keep it alive while the page is in use.
void DynamicsPage::addSelector (juce::Component& c)
{
    content.push_back (&c);
    addChildComponent (c);
}

//==============================================================================
void DynamicsPage::showChannel (int index)
{
    // Stored even when the strip has no section, because the answer to an open preset question is
    // checked against it.
    stripIndex = index;
    section = DynamicsSection::of (mixer, index, look.kind);
    // Shows the whole content at once. The key source and the timing faders may be hidden again
    // below, so those steps have to come after this one.
    setContentVisible (section.exists());
    if (! section.exists())
    {
        fields.hide();
        return;
    }
    fields.show (index);

    const bool gate = look.kind == DynamicsSection::gateKind;
    auto* thr = gate ? section.gate->thr : section.dyn->thr;
    auto* key = gate ? section.gate->keysrc : section.dyn->keysrc;
    onButton.bind (section.on);
    threshold.bindFader (thr);
    thresholdBox.bind (thr);
    filterOn.bind (section.filter->on);
    keySource.bind (key);
    // The key source parameter can be null; the selector is then bound to nothing and hidden.
    keySource.setVisible (key != nullptr);

    for (size_t i = 0; i < faders.size(); ++i)
    {
        auto* p = look.faders[i].parameter (section);
        faders[i]->bind (p);
        boxes[i]->bind (p);
    }

    // Runs before showTiming, so that a derived showsTiming can rest on selectors already bound to
    // the new strip.
    bindSelectors (section);
    showTiming();
    transfer.showStrip (index);
    envelope.showStrip (index);
    filterCurve.showStrip (index);
    reduction.reset();
    controls.refreshAll();
    repaint();
}

void DynamicsPage::refreshAll()
{
    showChannel (local.chan->selidx->getIndex());
}

void DynamicsPage::setContentVisible (bool visible)
{
    for (auto* c : content)
        c->setVisible (visible);
}

// A timing fader hides together with its scale and value box. paint reads the visibility of the
// envelope and the faders to decide on the frame and the captions, so the page has to be repainted
// after the switch. Without a section the group stays hidden whatever showsTiming says.
void DynamicsPage::showTiming()
{
    const bool shown = section.exists() && showsTiming();
    for (size_t i = 0; i < faders.size(); ++i)
        if (look.faders[i].timing)
            for (juce::Component* c : std::initializer_list<juce::Component*> { faders[i].get(), scales[i].get(), boxes[i].get() })
                c->setVisible (shown);
    envelope.setVisible (shown);
    repaint();
}

void DynamicsPage::recordArrived (const ChangeMessage& m)
{
    fields.follow (m);
    // Meter records end here, even those of another stream for which values is null, so the graphs
    // are not asked to check them.
    if (m.type() == ChangeType::meters)
    {
        const auto* values = m.meterValues (MeterStream::selectedStrip);
        if (values != nullptr && section.exists())
        {
            threshold.updateLevel (0, values[look.keyLevelIndex]);
            reduction.update (0, values[look.reductionIndex]);
        }
        return;
    }

    transfer.refreshFor (m);
    envelope.refreshFor (m);
    filterCurve.refreshFor (m);
}

//==============================================================================
void DynamicsPage::buttonClicked (juce::Button* b)
{
    // When a preset lights, the radio group puts out the former one, and that button reports a
    // click too. The toggle state check drops that call, so only the lit preset asks.
    for (int i = 0; i < presetCount; ++i)
        if (b == &presets[(size_t) i] && b->getToggleState())
            loadPreset (i);
}

void DynamicsPage::loadPreset (int i)
{
    // Captured by value because stripIndex can change while the question is open: asked on strip 3
    // and answered on strip 5, it loads nothing. Answer 0 is the first button, Ok.
    const int shownStrip = stripIndex;
    questions.ask (QuestionBox::Icon::question, look.presetQuestion, look.presetNames[i], { "Ok", "Cancel" },
                   [this, i, shownStrip] (int answer) {
                       // The answer may come after another strip was chosen.
                       if (answer != 0 || stripIndex != shownStrip || ! section.exists())
                           return;
                       auto& strip = *mixer.channels[stripIndex];
                       // The built-in presets count from 1, so button 0 loads preset 1.
                       if (look.kind == DynamicsSection::gateKind)
                           BuiltInPresets::applyGatePreset (strip, i + 1, &questions);
                       else
                           BuiltInPresets::applyDynPreset (strip, i + 1, &questions);
                   });
}

//==============================================================================
void DynamicsPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelLight));
    if (! section.exists())
        return;

    g.setColour (juce::Colour (Palette::panelDarkest));
    g.fillRect (82, 3, 712, getHeight() - 6);

    g.setColour (juce::Colour (Palette::outline));
    for (size_t k = 0; k < std::size (graphFrames); ++k)
        if (k != 1 || envelope.isVisible())
            g.drawRect (graphFrames[k]);

    g.setColour (juce::Colour (Palette::text));
    for (const auto& l : look.labels)
    {
        g.setFont (l.bold ? ControlLookAndFeel::arialBold (14.0f) : ControlLookAndFeel::arial (14.0f));
        g.drawText (l.text, l.x, l.y, l.width, captionHeight, juce::Justification::centredLeft);
    }

    g.setFont (ControlLookAndFeel::arial (14.0f));
    // The captions are painted rather than being child components, so they have to be left out
    // here when their fader is hidden.
    for (size_t i = 0; i < faders.size(); ++i)
        if (faders[i]->isVisible())
        {
            const auto& f = look.faders[i];
            g.drawText (f.label, f.labelX, 274, f.labelWidth, captionHeight, juce::Justification::centredLeft);
        }
}

void DynamicsPage::resized()
{
    transfer.setBounds (215, 32, 110, 76);
    envelope.setBounds (432, 32, 156, 76);
    filterCurve.setBounds (622, 32, 156, 76);
    onButton.setBounds (100, 30, 78, 26);
    for (int i = 0; i < presetCount; ++i)
        presets[(size_t) i].setBounds (100, 110 + 30 * i, 68, 24);

    threshold.setBounds (look.thresholdX, faderTop, 42, faderHeight);
    thresholdBox.setBounds (look.thresholdBoxX, boxTop, 62, boxHeight);
    reduction.setBounds (look.meterX, 169, look.meterWidth, 102);

    for (size_t i = 0; i < faders.size(); ++i)
    {
        const auto& f = look.faders[i];
        faders[i]->setBounds (f.x, faderTop, faderWidth, faderHeight);
        // The scale gets what the entry's width leaves beside the fader, but at least 14 pixels: a
        // width of 32 leaves 0 and gives 14, a width of 60 gives 28.
        scales[i]->setBounds (f.x + faderWidth, faderTop, juce::jmax (14, f.width - faderWidth), faderHeight);
        boxes[i]->setBounds (f.boxX, boxTop, f.boxWidth, boxHeight);
    }

    filterOn.setBounds (620, 114, 43, 24);
    keySource.setBounds (712, 114, 68, 24);
    fields.place (ChannelEdgeFields::Placement::inset);
}

} // namespace orva
