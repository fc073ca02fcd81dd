/*
 * Edits the graphic EQ of a bus or the main LR with one fader per band, and draws the analyser's
 * curve faintly over the faders. showStrip binds the faders and EQ switches to a strip; the
 * analyser switches belong to the local state and stay bound from construction. Meter records feed
 * the curve, and changes to its settings lead through showAnalyser to followAnalyser, which takes
 * or releases the mixer's analyser. Painting and layout share bandX and faderTop, so that marks
 * and faders move together.
 */
#include "ChannelGeq.h"

#include "ChannelPeq.h"
#include "PageButtons.h"

#include "controls/ControlLookAndFeel.h"
#include "model/Strip.h"
#include "model/StripEq.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/AnalyserPageState.h"
#include "model/AnalyserPreferences.h"
#include "model/MixerPreferences.h"
#include "model/QuestionBox.h"

namespace orva
{

namespace
{
    constexpr int bandX (int band) noexcept { return ChannelGeq::firstBandX + ChannelGeq::bandPitch * band; }
    constexpr float overlayStep = 0.0625f;

    bool hasGraphicEq (int index) noexcept
    {
        return (index >= Strip::firstBus && index < Strip::firstBus + Strip::busCount)
            || index == Strip::mainLR;
    }
}

ChannelGeq::ChannelGeq (MixerRoot& m, EditorState& l, QuestionBox& q, AnalyserHold hold)
    : Page ("ChannelGeq"),
      mixer (m),
      local (l),
      questions (q),
      holdAnalyser (std::move (hold)),
      fields (m, l, *this)
{
    analyser.setInterceptsMouseClicks (false, false);
    addChildComponent (analyser);
    analyser.dataSource = [this] { return analyserValues; };
    // Read from the preference at each call, so a changed hold time needs no new configure; the
    // mixer, held by reference, must outlive the analyser.
    analyser.peakHoldSeconds = [&m] { return m.prefs->rta->peakhold->getIndex(); };
    analyser.configure (RtaCurve::overlayRangeDb, true, 0.0, false);

    for (int k = 0; k < bands; ++k)
    {
        auto& fader = bandFaders[(size_t) k];
        fader.setName ("geq band " + juce::String (k + 1));
        addAndMakeVisible (fader);
        controls.add (fader);
    }
    // The analyser lies over the faders, drawn faintly, and lets clicks through.
    analyser.toFront (false);

    eqOn.setButtonText ("EQ");
    analyserOn.setButtonText ("RTA");
    analyserOn.bind (l.rta->rtaongeq);
    analyserPost.bind (l.rta->geqpost);
    analyserSpec.bind (l.rta->modegeq);
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &eqOn, &modeButtons, &analyserOn, &analyserPost, &analyserSpec })
        addAndMakeVisible (c);
    controls.add (eqOn, modeButtons, analyserOn, analyserPost, analyserSpec);

    stylePageButton (resetButton);
    resetButton.addListener (this);
    addAndMakeVisible (resetButton);
}

ChannelGeq::~ChannelGeq()
{
    resetButton.removeListener (this);
}

// A strip without a graphic EQ is ignored, so the page keeps the last bus or main LR it showed.
// The strip and its index are set before showAnalyser, which uses both to decide what the analyser
// listens to.
void ChannelGeq::showStrip (int index)
{
    if (! hasGraphicEq (index))
        return;

    stripIndex = index;
    strip = mixer.channels[index];
    fields.show (index);
    for (int k = 0; k < bands; ++k)
        bandFaders[(size_t) k].bind (strip->geq->bands[k]);
    eqOn.bind (strip->eq->on);
    modeButtons.bind (strip->eq->mode);
    showAnalyser();
    controls.refreshAll();
    repaint();
}

void ChannelGeq::refreshAll()
{
    showStrip (local.chan->selidx->getIndex());
}

void ChannelGeq::recordArrived (const ChangeMessage& m)
{
    fields.follow (m);
    if (m.type() == ChangeType::meters)
    {
        const auto* values = m.meterValues (MeterStream::analyser);
        // Values that arrive for a hidden curve are dropped; once shown, it takes new ones from
        // the next meter record.
        if (values != nullptr && analyser.isVisible())
        {
            analyserValues = values;
            analyser.setNewData();
            analyser.repaint();
        }
        return;
    }

    auto* p = m.parameter();
    if (p == local.rta->rtaongeq || p == local.rta->visibility || p == local.rta->modegeq)
        showAnalyser();
}

void ChannelGeq::showAnalyser()
{
    const bool on = local.rta->rtaongeq->getIndex() == 1;
    // A visibility of 8 gives 8 * 0.0625 = 0.5, and 16 or more gives full opacity.
    analyser.setAlpha (juce::jlimit (0.0f, 1.0f, (float) local.rta->visibility->getIndex() * overlayStep));
    analyser.setVisible (on);
    analyser.setSpectrograph (local.rta->modegeq->getIndex() == 1);
    followAnalyser();
}

void ChannelGeq::followAnalyser()
{
    // Only a curve the user can see holds the mixer's analyser, and it
    // listens to the strip that curve is drawn for; a page taken out of its
    // window shows nothing.
    const bool shows = local.rta->rtaongeq->getIndex() == 1 && strip != nullptr && view.isInView()
                       && getTopLevelComponent()->isOnDesktop();
    // The page's own address names the holder, and -1 gives the hold up, as it does before a first
    // strip is shown.
    if (holdAnalyser != nullptr)
        holdAnalyser (this, shows ? stripIndex : -1);
}

void ChannelGeq::buttonClicked (juce::Button* b)
{
    if (b == &resetButton)
        askReset();
}

void ChannelGeq::askReset()
{
    if (strip == nullptr)
        return;

    // The answer may come after another strip has been selected. It captures this pointer and not
    // the page, so it resets the strip that was shown when the question was asked.
    auto* geq = strip->geq;
    questions.ask (QuestionBox::Icon::question, "Reset GEQ and lose", "current settings?", { "Ok", "Cancel" },
                   [geq] (int answer) {
                       // Answer 0 is the first button, Ok.
                       if (answer != 0)
                           return;
                       // The setter sends only what changes.
                       for (auto* band : geq->bands)
                           band->setIndex (band->positionCount() / 2);
                   });
}

//==============================================================================
void ChannelGeq::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelLight));
    g.setColour (juce::Colour (Palette::panelDarkest));
    g.fillRect (81, 2, 700, getHeight() - 4);
    g.setColour (juce::Colour (Palette::geqFaderArea));
    g.fillRect (100, 30, 660, 180);

    for (int k = 0; k < bands; ++k)
        paintBandMarks (g, k);
    paintScale (g);
}

void ChannelGeq::paintBandMarks (juce::Graphics& g, int band) const
{
    const int x = bandX (band);
    const int centre = x + 9;
    // Marks every 3 dB, the 0 dB mark longer.
    g.setColour (juce::Colour (Palette::outline));
    for (int step = 0; step <= 10; ++step)
    {
        // The fader itself tells where its cap would stand, so a mark meets the cap: step 0 is the
        // top at 1.0, step 5 the middle at 0.5 and step 10 the bottom at 0.0.
        const int y = faderTop + (int) bandFaders[(size_t) band].capCentreY (1.0 - step / 10.0);
        const int half = step == 5 ? 9 : 5;
        g.fillRect (centre - half, y, 2 * half + 1, 1);
    }

    g.setColour (juce::Colour (Palette::text));
    g.setFont (ControlLookAndFeel::arial (9.0f));
    // The names come from the main LR whatever strip is shown, so painting does not depend on
    // showStrip having set one.
    g.drawText (mixer.channels[Strip::mainLR]->geq->bands[band]->name, x - 2, 172, bandPitch + 2, 12,
                juce::Justification::centred, false);
}

void ChannelGeq::paintScale (juce::Graphics& g) const
{
    g.setColour (juce::Colour (Palette::text));
    g.setFont (ControlLookAndFeel::arial (10.0f));
    const char* const marks[] = { "+15", "+9", "+3", "-3", "-9", "-15" };
    for (int i = 0; i < 6; ++i)
    {
        // Every second band mark has a label: i = 1 gives 0.8, which is step 2 or +9 dB, while 0
        // dB at step 5 has none. Band 0 stands for all, since resized gives the faders one top and
        // height.
        const int y = faderTop + (int) bandFaders[0].capCentreY (1.0 - (2 * i) / 10.0);
        g.drawText (marks[i], 752, y - 6, 28, 12, juce::Justification::centredLeft, false);
    }
}

void ChannelGeq::resized()
{
    // Two pixels of each pitch stay free as a gap between neighbouring faders.
    for (int k = 0; k < bands; ++k)
        bandFaders[(size_t) k].setBounds (bandX (k), faderTop, bandPitch - 2, faderHeight);
    analyser.setBounds (firstBandX, 32, 651, faderHeight);
    eqOn.setBounds (100, 216, 50, 20);
    resetButton.setBounds (160, 216, 50, 20);
    modeButtons.setBounds (100, 240, 50, 58);
    analyserOn.setBounds (710, 216, 50, 20);
    analyserPost.setBounds (710, 240, 50, 20);
    analyserSpec.setBounds (710, 264, 50, 20);
    fields.place (ChannelEdgeFields::Placement::flush);
}

} // namespace orva
