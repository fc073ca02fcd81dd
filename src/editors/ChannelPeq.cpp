/*
 * Runs the parametric EQ page by binding its controls straight to the parameters of the strip
 * shown, so edits and mixer changes meet in those parameters. showStrip does the binding, and
 * refreshAll calls it again with the selected strip. Clicks mostly just write a parameter; the
 * record that comes back through recordArrived then updates selection, curve and analyser. The
 * band switches are the exception: their on/off state exists only here, with the parked gain held
 * in the editor's own tree. Whatever changes the strip or the analyser's visibility ends in
 * followAnalyser, which keeps the mixer's analyser on the right strip.
 */
#include "ChannelPeq.h"

#include "graphs/EqIcons.h"
#include "PageButtons.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/Strip.h"
#include "model/SelectedStripState.h"
#include "model/StripEq.h"
#include "model/StripPreamp.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/EqBand.h"
#include "model/MixerRoot.h"
#include "model/AnalyserPageState.h"
#include "model/AnalyserPreferences.h"
#include "model/MixerPreferences.h"
#include "model/NodeKind.h"
#include "model/QuestionBox.h"
#include "scenes/BuiltInPresets.h"

#include <cmath>

namespace orva
{

namespace
{
    const char* const bandNames[ChannelPeq::bands] = { "Low", "Low2", "LoMid", "HiMid", "High2", "High" };
    const char* const rowLabels[] = { "Mode", "Gain", "Freq", "Qual" };

    // Left edge of a band's column: band 0 starts at 220, band 5 at 220 + 82 * 5 = 630. With its
    // button (50) and switch (20) the last column ends at 700, just before the faders at 703.
    constexpr int bandColumn (int band) noexcept { return 220 + 82 * band; }
    constexpr int rowY[] = { 220, 239, 258, 277 };
    constexpr int labelHeight = 17;
    constexpr int bandGroup = 3;

    // Compares with a tolerance because the value is a float: 0.0004 counts as zero, while 0.25
    // and -0.25 do not.
    bool isZeroDb (const Parameter& gain) { return std::abs (gain.realValue()) < 0.001f; }

    // False for the two cut types. For those, bandChanged does not take a gain of zero as a sign
    // that the band is parked.
    bool isGainType (const Parameter& type)
    {
        const int t = type.getIndex();
        return t != EqSection::lowCut && t != EqSection::highCut;
    }

    // Both calls are needed: setColour applies to text entered later, applyColourToAllText
    // recolours what the box already holds.
    void colourBox (ValueBox& box, juce::uint32 colour)
    {
        box.setColour (juce::TextEditor::textColourId, juce::Colour (colour));
        box.applyColourToAllText (juce::Colour (colour));
    }
}

ChannelPeq::ChannelPeq (MixerRoot& m, EditorState& l, QuestionBox& q, AnalyserHold hold)
    : Page ("ChannelPeq"),
      mixer (m),
      local (l),
      questions (q),
      holdAnalyser (std::move (hold)),
      curve (m, l.chan),
      fields (m, l, *this)
{
    // Added before the curve so that it lies behind it, and added hidden because showAnalyser
    // decides its visibility.
    addChildComponent (analyser);
    // Reads the pointer at the time of the call, so it yields null until recordArrived has stored
    // the first analyser values.
    analyser.dataSource = [this] { return analyserValues; };
    analyser.peakHoldSeconds = [&m] { return m.prefs->rta->peakhold->getIndex(); };
    analyser.configure (RtaCurve::overlayRangeDb, true, 0.0, false);
    curve.setFillMode (CurveView::fillAndStroke);
    addAndMakeVisible (curve);

    for (auto* b : { &eqOn, &analyserOn })
        addAndMakeVisible (*b);
    for (auto* t : { &analyserPre, &analyserSpec })
        addAndMakeVisible (*t);
    eqOn.setButtonText ("EQ");
    analyserOn.setButtonText ("RTA");
    analyserOn.bind (l.rta->oneq);
    analyserPre.bind (l.rta->preeq);
    analyserSpec.bind (l.rta->modeeq);
    controls.add (eqOn, analyserOn, analyserPre, analyserSpec);

    stylePageButton (resetButton);
    resetButton.addListener (this);
    addAndMakeVisible (resetButton);

    lowCutOn.setImagePair (EqIcons::get (EqIcons::lowCut, false, 24), EqIcons::get (EqIcons::lowCut, true, 24));
    addChildComponent (lowCutOn);
    addChildComponent (lowCutFrequency);
    addChildComponent (modeButtons);
    controls.add (lowCutOn, lowCutFrequency, modeButtons);

    const auto switchOff = EqIcons::get (EqIcons::bandSwitch, false, 20);
    const auto switchOn = EqIcons::get (EqIcons::bandSwitch, true, 20);
    for (int j = 0; j < bands; ++j)
    {
        auto& button = bandButtons[(size_t) j];
        button.setButtonText (bandNames[j]);
        button.setRadioGroupId (bandGroup);
        // A click must not flip the button by itself. It writes the selected band, and selectBand
        // sets the toggle states from that parameter.
        button.setClickingTogglesState (false);
        stylePageButton (button, Palette::eqBands[j]);
        button.addListener (this);

        auto& onOff = bandSwitches[(size_t) j];
        onOff.setName ("band switch " + juce::String (j + 1));
        // toggleBand decides the state from the gain as well, so a click on a band already at 0 dB
        // can leave the switch on.
        onOff.setClickingTogglesState (false);
        // JUCE draws the third image both while the button is pressed and while it is toggled on,
        // so the "on" picture goes there. The dimmed "off" picture is the hover state.
        onOff.setImages (false, true, true,
                         switchOff, 1.0f, juce::Colour (Palette::transparent),
                         switchOff, 0.8f, juce::Colour (Palette::transparent),
                         switchOn, 1.0f, juce::Colour (Palette::transparent));
        onOff.addListener (this);

        auto& type = typeBoxes[(size_t) j];
        type.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::text));
        type.setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outline));
        type.setColour (juce::ComboBox::backgroundColourId, juce::Colour (Palette::transparent));

        // Added hidden; showStrip reveals as many columns as the strip has bands.
        for (juce::Component* c : std::initializer_list<juce::Component*> {
                 &button, &onOff, &type, &gainBoxes[(size_t) j], &frequencyBoxes[(size_t) j], &qBoxes[(size_t) j] })
            addChildComponent (c);
        controls.add (type, gainBoxes[(size_t) j], frequencyBoxes[(size_t) j], qBoxes[(size_t) j]);
    }

    for (auto* f : { &gainFader, &frequencyFader, &qFader })
    {
        addAndMakeVisible (*f);
        controls.add (*f);
    }
}

ChannelPeq::~ChannelPeq()
{
    resetButton.removeListener (this);
    for (int j = 0; j < bands; ++j)
    {
        bandButtons[(size_t) j].removeListener (this);
        bandSwitches[(size_t) j].removeListener (this);
    }
}

//==============================================================================
bool ChannelPeq::isInput() const noexcept
{
    return stripIndex >= 0 && stripIndex < Strip::inputCount;
}

// Also the null check for showStrip, which reads eq->mode only when this is true.
bool ChannelPeq::hasModes() const noexcept
{
    return strip != nullptr && strip->eq != nullptr && strip->eq->mode != nullptr;
}

// Zero without a strip, so loops up to this count may use strip->eq without a check of their own.
int ChannelPeq::bandCount() const noexcept
{
    return strip != nullptr && strip->eq != nullptr ? strip->eq->bandCount : 0;
}

// Reports the local switch, not a mixer value. Out-of-range bands are clamped: -1 reads band 0 and
// 9 reads band 5.
bool ChannelPeq::isBandOn (int band) const
{
    return bandSwitches[(size_t) juce::jlimit (0, bands - 1, band)].getToggleState();
}

void ChannelPeq::showStrip (int index)
{
    auto* candidate = index >= 0 && index < Strip::count ? mixer.channels[index] : nullptr;
    // From here on a non-null strip implies a non-null EQ, which toggleBand, bandChanged and
    // selectBand rely on.
    strip = candidate != nullptr && candidate->eq != nullptr ? candidate : nullptr;
    // Parked gains belong to the strip they were parked on: another strip
    // forgets them, a look at another tab of the same strip does not.
    const bool otherStrip = (strip != nullptr ? index : -1) != stripIndex;
    // Must come after the comparison above, and before isInput() and the calls below that read the
    // new index.
    stripIndex = strip != nullptr ? index : -1;
    if (strip != nullptr)
        fields.show (index);
    else
        fields.hide();

    auto* eq = strip != nullptr ? strip->eq : nullptr;
    auto* preamp = strip != nullptr && isInput() ? strip->preamp : nullptr;
    const int count = bandCount();

    eqOn.bind (eq != nullptr ? eq->on : nullptr);
    lowCutOn.bind (preamp != nullptr ? preamp->hpon : nullptr);
    lowCutFrequency.bind (preamp != nullptr ? preamp->hpf : nullptr);
    lowCutOn.setVisible (preamp != nullptr);
    lowCutFrequency.setVisible (preamp != nullptr);
    modeButtons.bind (hasModes() ? eq->mode : nullptr);
    modeButtons.setVisible (hasModes());

    for (int j = 0; j < bands; ++j)
    {
        auto* band = j < count ? eq->bands[j] : nullptr;
        auto& type = typeBoxes[(size_t) j];
        // The type words are filled in once, from the first band bound to this box, and before
        // bind so that the box has its entries when it gets its parameter.
        if (band != nullptr && type.getNumItems() == 0)
            type.addParameterWords (*band->type);
        type.bind (band != nullptr ? band->type : nullptr);
        gainBoxes[(size_t) j].bind (band != nullptr ? band->g : nullptr);
        frequencyBoxes[(size_t) j].bind (band != nullptr ? band->f : nullptr);
        qBoxes[(size_t) j].bind (band != nullptr ? band->q : nullptr);

        for (juce::Component* c : std::initializer_list<juce::Component*> {
                 &bandButtons[(size_t) j], &bandSwitches[(size_t) j], &type,
                 &gainBoxes[(size_t) j], &frequencyBoxes[(size_t) j], &qBoxes[(size_t) j] })
            c->setVisible (band != nullptr);

        // On input channels the low cut takes one handle slot, which gets its own colour instead
        // of a band colour.
        curve.setHandleColour (j, juce::Colour (isInput() && j == EqResponse::lowCutSlot ? Palette::lowCutHandle
                                                                                       : Palette::eqBands[j]));
        // Starts all six slots clean, including those the new strip does not use. Example: going
        // from strip 3 to 4 clears the parked gains, while showing 3 again keeps them and the
        // switch states.
        if (otherStrip)
        {
            local.chan->cheqgain[j]->setReal (0.0f);
            bandSwitches[(size_t) j].setToggleState (true, juce::dontSendNotification);
        }
    }

    // Inputs get one handle more than they have bands, for the low cut: 4 bands give 5 handles.
    curve.setHandleCount (strip == nullptr ? 0 : isInput() ? count + 1 : count);
    curve.showStrip (stripIndex);
    // Runs after strip and bindings are in place, since it rebinds the three faders to a band of
    // the new strip. showAnalyser then moves the analyser hold to the new index.
    selectBand();
    showAnalyser();
    controls.refreshAll();
    repaint();
}

void ChannelPeq::refreshAll()
{
    showStrip (local.chan->selidx->getIndex());
}

//==============================================================================
void ChannelPeq::recordArrived (const ChangeMessage& m)
{
    fields.follow (m);
    // Meter records end here, whether or not they carry analyser values, and never reach the
    // parameter checks.
    if (m.type() == ChangeType::meters)
    {
        if (const auto* values = m.meterValues (MeterStream::analyser))
        {
            // Only the pointer is kept; the values stay in the meter store, and the curve reads
            // them through dataSource.
            analyserValues = values;
            analyser.setNewData();
            analyser.repaint();
        }
        return;
    }

    auto* p = m.parameter();
    if (p == nullptr)
        return;

    if (p == local.chan->eqband)
        selectBand();
    else if (p == local.rta->oneq || p == local.rta->modeeq)
        showAnalyser();
    else if (strip != nullptr && curve.refreshFor (m) && m.nodeKind() == NodeKind::eqBand)
        for (int j = 0; j < bandCount(); ++j)
        {
            const auto& b = *strip->eq->bands[j];
            if (p == b.type || p == b.f || p == b.g || p == b.q)
                bandChanged (j);
        }
}

// Turns a switch back on when the band is audibly in use again, for example after its gain moves
// from 0 to 3 dB. It never turns one off: a gain-type band at 0 dB keeps its state, so a parked
// band stays parked.
void ChannelPeq::bandChanged (int j)
{
    const auto& b = *strip->eq->bands[j];
    if (! (isZeroDb (*b.g) && isGainType (*b.type)))
        bandSwitches[(size_t) j].setToggleState (true, juce::dontSendNotification);
}

void ChannelPeq::selectBand()
{
    const int count = bandCount();
    const int wanted = local.chan->eqband->getIndex();
    // The stored selection may exceed what this strip has: 5 on a strip with 4 bands becomes 3.
    // Without bands it falls back to 0, which still serves as a colour index below.
    selectedBand = count > 0 ? juce::jmin (wanted, count - 1) : 0;

    for (int j = 0; j < bands; ++j)
    {
        const bool selected = j == selectedBand && j < count;
        bandButtons[(size_t) j].setToggleState (selected, juce::dontSendNotification);
        const auto colour = selected ? Palette::accent : Palette::text;
        for (auto* box : { &gainBoxes[(size_t) j], &frequencyBoxes[(size_t) j], &qBoxes[(size_t) j] })
            colourBox (*box, colour);
    }

    auto* band = count > 0 ? strip->eq->bands[selectedBand] : nullptr;
    gainFader.bind (band != nullptr ? band->g : nullptr);
    frequencyFader.bind (band != nullptr ? band->f : nullptr);
    qFader.bind (band != nullptr ? band->q : nullptr);
    for (auto* f : { &gainFader, &frequencyFader, &qFader })
    {
        f->setColour (juce::Slider::trackColourId, juce::Colour (Palette::eqBands[selectedBand]));
        f->setColour (juce::Slider::thumbColourId, juce::Colour (Palette::eqBands[selectedBand]));
    }

    if (count > 0)
    {
        curve.touchBand (selectedBand);
        // Writes the clamped band back so that the tree agrees with the page. The record of this
        // write finds both equal and writes nothing more, which ends the cycle.
        if (wanted != selectedBand)
            local.chan->eqband->setIndex (selectedBand);
    }
}

// Applies the analyser settings to the view, then passes the new visibility on to the hold.
void ChannelPeq::showAnalyser()
{
    const bool on = local.rta->oneq->getIndex() == 1;
    analyser.setVisible (on);
    analyser.setSpectrograph (local.rta->modeeq->getIndex() == 1);
    // The analyser shows through the curve only while it is on.
    curve.setBackgroundColour (juce::Colour (on ? Palette::transparent : Palette::curveBackground));
    followAnalyser();
}

void ChannelPeq::followAnalyser()
{
    // Only a curve the user can see holds the mixer's analyser, and it
    // listens to the strip that curve is drawn for; a page taken out of its
    // window shows nothing.
    const bool shows = local.rta->oneq->getIndex() == 1 && strip != nullptr && view.isInView()
                       && getTopLevelComponent()->isOnDesktop();
    // -1 lets the analyser go. The callback may be empty, in which case nothing is held.
    if (holdAnalyser != nullptr)
        holdAnalyser (this, shows ? stripIndex : -1);
}

//==============================================================================
void ChannelPeq::buttonClicked (juce::Button* b)
{
    if (b == &resetButton)
    {
        askReset();
        return;
    }

    // Stops at the strip's own bands, so toggleBand is called only with a strip present and a
    // valid band.
    for (int j = 0; j < bandCount(); ++j)
    {
        if (b == &bandButtons[(size_t) j])
            local.chan->eqband->setIndex (j);
        else if (b == &bandSwitches[(size_t) j])
            toggleBand (j);
    }
}

// Emulates a band switch through the gain. Example: at 6 dB a click parks 6, sets the gain to 0
// and turns the switch off; the next click restores 6 and empties the parking place.
void ChannelPeq::toggleBand (int j)
{
    auto& gain = *strip->eq->bands[j]->g;
    auto& parked = *local.chan->cheqgain[j];
    auto& onOff = bandSwitches[(size_t) j];
    const bool zero = isZeroDb (gain);

    if (onOff.getToggleState())
    {
        // A band already at 0 dB has nothing to park, so it clears the old value and stays on.
        parked.setReal (zero ? 0.0f : gain.realValue());
        if (! zero)
        {
            gain.setReal (0.0f);
            onOff.setToggleState (false, juce::dontSendNotification);
        }
    }
    else if (zero)
    {
        // Read before the parking place is cleared, otherwise the restored gain would be 0.
        const float restored = parked.realValue();
        parked.setReal (0.0f);
        onOff.setToggleState (true, juce::dontSendNotification);
        gain.setReal (restored);
    }
    else
    {
        // The switch is off but the gain is not zero: the gain is flattened, and the parked value
        // is kept for the next click.
        gain.setReal (0.0f);
    }
}

void ChannelPeq::askReset()
{
    if (strip == nullptr)
        return;

    // Captured by value, to compare with the strip on show when the answer arrives; answer 0 is
    // the first button, "Ok".
    const int shownStrip = stripIndex;
    questions.ask (QuestionBox::Icon::question, "Reset all bands and ", "lose current settings?", { "Ok", "Cancel" },
                   [this, shownStrip] (int answer) {
                       // The answer may come after another strip was chosen.
                       if (answer == 0 && strip != nullptr && stripIndex == shownStrip)
                           BuiltInPresets::applyEqInit (*strip, bandCount(), &questions);
                   });
}

//==============================================================================
void ChannelPeq::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelLight));
    g.setColour (juce::Colour (Palette::panelDarkest));
    g.fillRect (81, 2, 720, getHeight() - 4);
    g.setColour (juce::Colour (Palette::outline));
    // The frame leaves a margin of 2 pixels around the curve, whose bounds are set in resized.
    g.drawRect (88, 8, 704, 184);

    const int count = bandCount();
    for (int j = 0; j < count; ++j)
    {
        g.setColour (juce::Colour (Palette::eqBands[j]));
        // A coloured rule 4 pixels left of each band column, so its 82 pixel pitch has to match
        // bandColumn.
        g.fillRect (216 + 82 * j, 196, 2, 98);
    }

    g.setColour (juce::Colour (Palette::text));
    g.setFont (ControlLookAndFeel::arial (14.0f));
    if (count > 0)
        for (int r = 0; r < 4; ++r)
            g.drawText (rowLabels[r], 180, rowY[r], 36, labelHeight, juce::Justification::centredLeft);

    for (int j = 0; j < count; ++j)
    {
        g.drawText ("dB", 272 + 82 * j, rowY[1], 24, labelHeight, juce::Justification::centredLeft);
        g.drawText ("Hz", 272 + 82 * j, rowY[2], 24, labelHeight, juce::Justification::centredLeft);
    }

    if (isInput())
    {
        g.drawText ("Low Cut", 92, rowY[3], 60, labelHeight, juce::Justification::centredLeft);
        g.drawText ("Hz", 142, rowY[2], 24, labelHeight, juce::Justification::centredLeft);
    }
}

void ChannelPeq::resized()
{
    // Analyser and curve share the same bounds, so the spectrum lines up behind the response.
    analyser.setBounds (90, 10, 700, 180);
    curve.setBounds (90, 10, 700, 180);
    eqOn.setBounds (90, 196, 50, 20);
    resetButton.setBounds (150, 196, 50, 20);
    lowCutOn.setBounds (102, 230, 24, 24);
    lowCutFrequency.setBounds (90, 258, 50, 17);
    // Overlaps the place of the low cut controls; input channels show those, while strips with an
    // EQ mode show these buttons.
    modeButtons.setBounds (100, 240, 50, 58);

    for (int j = 0; j < bands; ++j)
    {
        const int x = bandColumn (j);
        bandButtons[(size_t) j].setBounds (x, 196, 50, 20);
        bandSwitches[(size_t) j].setBounds (x + 50, 196, 20, 20);
        typeBoxes[(size_t) j].setBounds (x, 218, 60, 19);
        // The tops of the gain, frequency and Q boxes equal rowY[1] to rowY[3], which places the
        // labels and units drawn in paint. Change them together, along with the faders below.
        gainBoxes[(size_t) j].setBounds (x, 239, 50, 17);
        frequencyBoxes[(size_t) j].setBounds (x, 258, 50, 17);
        qBoxes[(size_t) j].setBounds (x, 277, 50, 17);
    }

    analyserOn.setBounds (742, 196, 50, 20);
    analyserPre.setBounds (702, 218, 40, 20);
    analyserSpec.setBounds (744, 218, 50, 20);
    gainFader.setBounds (703, 239, 89, 17);
    frequencyFader.setBounds (703, 258, 89, 17);
    qFader.setBounds (703, 277, 89, 17);
    fields.place (ChannelEdgeFields::Placement::flush);
}

} // namespace orva
