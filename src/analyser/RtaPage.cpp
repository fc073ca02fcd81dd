/*
 * Draws the spectrum of one mixer source and keeps the editor's own settings (local.rta) in step
 * with the mixer's status (mixer.stat->rta). A bound control changes its parameter;
 * recordArrived() then sees that parameter and reconfigures the curve, rebinds the gain fader or
 * copies source and position into the status. Meter records take a shorter path: they are copied
 * into values, which the curve reads through its dataSource callback. windowOpened() empties that
 * buffer and sets up the curve before it subscribes to the stream. resized() decides which groups
 * of controls fit, and paint() follows the same flags for the headings.
 */
#include "RtaPage.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/AnalyserPageState.h"
#include "model/AnalyserPreferences.h"
#include "model/AnalyserSource.h"
#include "model/EditorState.h"
#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/Parameter.h"
#include "model/SelectedStripState.h"

#include <cmath>
#include <vector>

namespace orva
{

namespace
{
    // Index in the mixer's own source numbering, which is the position in sourceNames() less one:
    // "Monitor" is entry 33 there, so 32 here.
    constexpr int monitorSource = 32;
    constexpr float pageBrightness = 0.7f;
    constexpr int curveX = 20, curveY = 10;
    constexpr int rightColumn = 220, bottomRows = 80, axisHeight = 30;
    constexpr int faderTop = 220, leastFaderHeight = 40;
    // The page sizes below which parts of the layout no longer fit.
    constexpr int minimumColumnPageWidth = 480, columnHeight = 200, overlayRowsPageHeight = 300;
    // "EQ Overlay" and its list end the second overlay row.
    constexpr int overlayX = 378, overlayHeadingWidth = 72, overlayRowsRight = overlayX + overlayHeadingWidth + 80;

    // Label text and the frequency in Hz it stands at. "Hz  " is the unit, placed near the right
    // end at 18000; paintAxisLabels() trims its trailing blanks before measuring it.
    constexpr std::pair<const char*, double> axisLabels[] = {
        { "20", 20 }, { "40", 40 }, { "60", 60 }, { "80", 80 }, { "100", 100 }, { "200", 200 }, { "400", 400 },
        { "600", 600 }, { "800", 800 }, { "1k", 1000 }, { "2k", 2000 }, { "3k", 3000 }, { "4k", 4000 },
        { "5k", 5000 }, { "6k", 6000 }, { "8k", 8000 }, { "10k", 10000 }, { "Hz  ", 18000 },
    };

    const juce::StringArray labels30 { "30", "25", "20", "15", "10", "5" };
    const juce::StringArray labels60 { "60", "50", "40", "30", "20", "10" };

    // Draws in the font and colour the caller has set; text wider than w is not shortened with an
    // ellipsis.
    void heading (juce::Graphics& g, const juce::String& text, int x, int y, int w)
    {
        g.drawText (text, x, y, w, 18, juce::Justification::centredLeft, false);
    }
}

// The order is binding: an entry's position is the value of local.rta->source, and the position
// less one is the mixer's source index. The list is built on the first call and the reference
// stays valid afterwards.
const juce::StringArray& RtaPage::sourceNames()
{
    static const juce::StringArray names = [] {
        juce::StringArray n { "Selected Ch" };
        for (int k = 1; k <= 16; ++k)
            n.add ("Chan " + juce::String (k).paddedLeft ('0', 2));
        n.add ("Aux");
        for (int k = 1; k <= 4; ++k)
            n.add ("FX " + juce::String (k));
        for (int k = 1; k <= 6; ++k)
            n.add ("Bus " + juce::String (k).paddedLeft ('0', 2));
        for (int k = 1; k <= 4; ++k)
            n.add ("Send " + juce::String (k));
        n.add ("Main LR");
        n.add ("Monitor");
        return n;
    }();
    return names;
}

// The callbacks given to curve and sourceList capture this, which holds because both are members
// and go away with the page.
RtaPage::RtaPage (MixerRoot& m, EditorState& l, Links lk)
    : Page ("RtaPage"),
      mixer (m),
      local (l),
      links (std::move (lk))
{
    // The lowest 16-bit value marks every band as empty until the first meter record arrives.
    values.fill (-32768);
    curve.dataSource = [this] { return values.data(); };
    curve.peakHoldSeconds = [this] { return mixer.prefs->rta->peakhold->getIndex(); };
    curve.onGainChanged = [this] (double db) { takeGain (db); };
    curve.setBrightness (pageBrightness);
    addAndMakeVisible (curve);

    const auto& names = sourceNames();
    // Item ids are the position plus one, since a ComboBox uses id 0 for "nothing selected". The
    // onChange handler takes the one off again, so "Chan 05" at position 5 has id 6 and sets the
    // source to 5.
    for (int k = 0; k < names.size(); ++k)
        sourceList.addItem (names[k], k + 1);
    sourceList.onChange = [this] {
        // Only a choice of the user's own: the list shows the mixer's source
        // without notification.
        if (const int id = sourceList.getSelectedId(); id > 0)
            local.rta->source->setIndex (id - 1);
    };
    addAndMakeVisible (sourceList);

    position.bind (local.rta->pos);
    detector.bind (mixer.prefs->rta->det);
    range.bind (local.rta->range);
    decay.bind (mixer.prefs->rta->decay);
    peakHold.bind (mixer.prefs->rta->peakhold);
    autoGain.bind (local.rta->autogain);
    spectrograph.bind (local.rta->mode);
    soloPriority.bind (local.rta->soloprio);
    eqOverlay.bind (local.rta->oneq);
    eqSpectrograph.bind (local.rta->modeeq);
    eqPre.bind (local.rta->preeq);
    eqSource.bind (local.rta->srceq);
    geqOverlay.bind (local.rta->rtaongeq);
    geqSpectrograph.bind (local.rta->modegeq);
    geqPost.bind (local.rta->geqpost);
    visibility.addParameterWords (*local.rta->visibility);
    visibility.bind (local.rta->visibility);
    bindGainFader();

    decay.setName ("Decay");
    peakHold.setName ("Peak Hold");
    gainFader.setName ("RTA Gain");
    decayScale.setLabels ({ "16s", "8s", "4s", "2s", "1s", "0.5s" }, 30);
    holdScale.setLabels ({ "8s", "7s", "6s", "5s", "4s", "3s", "2s", "1s" }, 30);

    controls.add (position, detector, range, decay, peakHold, gainFader, autoGain, spectrograph, soloPriority);
    controls.add (eqOverlay, eqSpectrograph, eqPre, eqSource, geqOverlay, geqSpectrograph, geqPost, visibility);
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &position, &detector, &range, &decay, &peakHold, &gainFader, &decayScale, &holdScale, &gainScale,
             &autoGain, &spectrograph, &soloPriority, &eqOverlay, &eqSpectrograph, &eqPre, &eqSource, &geqOverlay,
             &geqSpectrograph, &geqPost, &visibility })
        addAndMakeVisible (c);

    // Comes last because it calls resized(), which places the children and sets their visibility
    // over what addAndMakeVisible() did.
    setSize (windowWidth, windowHeight);
}

// Index 1 is the "60 dB" button of the range row.
bool RtaPage::rangeIs60() const
{
    return local.rta->range->getIndex() == 1;
}

// Converts the local setting to the mixer's numbering. Position 0, "Selected Ch", gives the index
// of the selected strip; any other loses that first entry, so 5 ("Chan 05") gives 4.
int RtaPage::wantedSource() const
{
    const int s = local.rta->source->getIndex();
    return s < 1 ? local.chan->selidx->getIndex() : s - 1;
}

//==============================================================================
void RtaPage::windowOpened()
{
    values.fill (-32768);
    curve.setSpectrograph (local.rta->mode->getIndex() == 1);
    configureCurve();
    refreshAll();
    applySource();

    // The links may be left empty, so each is tested before it is called. While disconnected the
    // page still opens, only without asking for the stream.
    if (links.isConnected != nullptr && links.isConnected() && links.subscribe != nullptr)
        links.subscribe (MeterStream::analyser);
}

void RtaPage::windowClosed()
{
    // Given back while disconnected too: the stream is shared with the EQ
    // curves, and a hold kept by a closed window would outlast it.
    if (links.unsubscribe != nullptr)
        links.unsubscribe (MeterStream::analyser);
}

// The fader is bound to the gain of the current range first, so that the base class's refresh
// already finds it on the right parameter.
void RtaPage::refreshAll()
{
    bindGainFader();
    Page::refreshAll();
    showSource();
    showLabel();
}

// Gives the curve its range, automatic gain switch and gain together. Mind the names: gain30 is
// the gain used with the 60 dB range, gain the one used with 30 dB. bindGainFader() makes the same
// choice, and the two must agree or the fader would move a gain the curve does not use.
void RtaPage::configureCurve()
{
    const auto* gain = rangeIs60() ? local.rta->gain30 : local.rta->gain;
    curve.configure (rangeIs60() ? 60 : 30, local.rta->autogain->getIndex() == 1, gain->realValue(), true);
}

void RtaPage::bindGainFader()
{
    gainFader.bind (rangeIs60() ? local.rta->gain30 : local.rta->gain);
    gainScale.setLabels (rangeIs60() ? labels60 : labels30, 30);
}

void RtaPage::takeGain (double db)
{
    // The automatic gain shows on the fader of either range.
    local.rta->gain->setReal ((float) db);
    // Both writes come back through recordArrived(), which leaves the curve alone while automatic
    // gain is on.
    local.rta->gain30->setReal ((float) db);
}

// Pushes the editor's choice into the mixer's status. The source list and the curve's label are
// not touched here; they follow when the status change reaches recordArrived().
void RtaPage::applySource()
{
    mixer.stat->rta->source->setIndex (wantedSource());
    mixer.stat->rta->pos->setIndex (local.rta->pos->getIndex());
}

// Shows what the mixer really analyses, not what was asked for. "Selected Ch" appears only if the
// editor follows the selection and the mixer is on that strip; otherwise the source is named
// itself.
void RtaPage::showSource()
{
    const int mixerSource = mixer.stat->rta->source->getIndex();
    const bool following = local.rta->source->getIndex() < 1 && mixerSource == local.chan->selidx->getIndex();
    // Mixer index to item id: one for the "Selected Ch" entry and one because ids start at 1, so
    // mixer source 4 ("Chan 05") is id 6. With a notification, onChange would store this as the
    // user's choice and end the following of the selection.
    sourceList.setSelectedId (following ? 1 : mixerSource + 2, juce::dontSendNotification);
}

// The monitor source is labelled without "Pre" or "Post"; the others take their name from the
// parameter's word list.
void RtaPage::showLabel()
{
    const int s = mixer.stat->rta->source->getIndex();
    const auto* p = mixer.stat->rta->source;
    if (s == monitorSource)
        curve.setLabel ("Monitor", {});
    else
        curve.setLabel (p->word (s), mixer.stat->rta->pos->getIndex() == 0 ? "Pre" : "Post");
}

//==============================================================================
void RtaPage::recordArrived (const ChangeMessage& m)
{
    // Meter values are copied since the curve reads values whenever it draws, after this message
    // is gone. The record must hold at least bandCount values.
    if (const auto* v = m.meterValues (MeterStream::analyser))
    {
        std::copy (v, v + RtaCurve::bandCount, values.begin());
        curve.setNewData();
        curve.repaint();
        return;
    }

    const auto* p = m.parameter();
    if (p == nullptr)
        return;

    const auto& rta = *local.rta;
    const bool autoOn = rta.autogain->getIndex() == 1;

    // Parameters are told apart by address. A change to the gain of the range not in use matches
    // no branch and ends at the return below, so the copy made to it in the next branch does not
    // bounce back and forth.
    if (p == rta.autogain)
        configureCurve();
    else if ((p == rta.gain && ! rangeIs60()) || (p == rta.gain30 && rangeIs60()))
    {
        // The fader of the range in use speaks for both; the automatic gain
        // writes both itself and is not configured over.
        (p == rta.gain ? rta.gain30 : rta.gain)->setReal (p->realValue());
        if (! autoOn)
            configureCurve();
    }
    else if (p == rta.range)
    {
        // The other range has its own gain parameter and scale labels, so the fader is rebound as
        // well as the curve configured.
        bindGainFader();
        configureCurve();
    }
    else if (p == rta.mode)
        curve.setSpectrograph (rta.mode->getIndex() == 1);
    else if (p == rta.pos)
        mixer.stat->rta->pos->setIndex (rta.pos->getIndex());
    else if (p == rta.source || p == local.chan->selidx)
        applySource();
    else if (p == mixer.stat->rta->source || p == mixer.stat->rta->pos)
    {
        showSource();
        showLabel();
    }
    else
        return;

    curve.repaint();
}

//==============================================================================
void RtaPage::paintAxisLabels (juce::Graphics& g, juce::Rectangle<int> c) const
{
    const auto font = ControlLookAndFeel::arial (12.0f);
    g.setFont (font);

    // On a narrow curve the labels of 5k, 6k and 8k would run into each
    // other: the decades and the unit come first, and any other label only
    // where it keeps a gap to those already drawn.
    constexpr int gap = 4;
    // The areas taken so far, each widened by half the gap on both sides, so two labels that do
    // not intersect are at least 4 pixels apart.
    std::vector<juce::Rectangle<int>> drawn;
    const auto draw = [&] (const char* text, double hz) {
        // Logarithmic position: 2.9957323 is ln 20 and 0.14476483 is 1 / ln 1000, so 20 Hz maps to
        // 0 and 20 kHz to the full width. At a width of 520, 1 kHz falls at 294 and its 30-pixel
        // box starts 9 pixels before that, at 285. The lowest label has a fixed offset instead.
        const int x = hz <= 20 ? -4 : (int) ((std::log (hz) - 2.9957323) * 0.14476483 * c.getWidth()) - 9;
        const juce::Rectangle<int> box (c.getX() + x, c.getBottom() + 2, 30, 18);
        const int inkWidth = font.getStringWidth (juce::String (text).trimEnd());
        const auto ink = box.withSizeKeepingCentre (inkWidth, box.getHeight()).expanded (gap / 2, 0);
        for (const auto& other : drawn)
            if (ink.intersects (other))
                return;
        drawn.push_back (ink);
        g.drawText (text, box, juce::Justification::centred, false);
    };

    // Comparing doubles with == is sound here because the values are the same whole-number
    // literals as in axisLabels. A new key label has to be added in both places.
    const auto isKey = [] (double hz) { return hz == 20 || hz == 100 || hz == 1000 || hz == 10000 || hz == 18000; };
    for (const auto& [text, hz] : axisLabels)
        if (isKey (hz))
            draw (text, hz);
    // Runs in ascending order, so of two labels competing for the same room the lower frequency is
    // kept.
    for (const auto& [text, hz] : axisLabels)
        if (! isKey (hz))
            draw (text, hz);
}

void RtaPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelLight));
    const auto c = curve.getBounds();
    g.setColour (juce::Colour (Palette::curveBackground));
    g.fillRect (c);

    g.setColour (juce::Colour (Palette::text));
    paintAxisLabels (g, c);

    // Must match the positions worked out in resized(). There rx and by take other values when the
    // column or the overlay rows are hidden, but then the headings that use them are not drawn
    // either.
    const int rx = getWidth() - rightColumn, by = getHeight() - bottomRows;
    g.setFont (ControlLookAndFeel::arial (14.0f));
    if (showsColumn)
    {
        heading (g, "RTA Source", rx, 8, 120);
        heading (g, "Range:", rx, 112, 60);
    }
    if (showsFaders)
    {
        heading (g, "Decay", rx, 200, 60);
        heading (g, "Peak Hold", rx + 70, 200, 70);
        heading (g, "RTA Gain", rx + 145, 200, 70);
    }
    if (showsOverlayRows)
    {
        heading (g, "Channel EQ:", 20, by, 90);
        heading (g, "Graphic EQ:", 20, by + 30, 90);
        heading (g, "EQ Overlay", overlayX, by + 30, overlayHeadingWidth);
    }
}

void RtaPage::resized()
{
    // What does not fit beside the curve at a small window size stays
    // hidden until the window is large enough again, rather than being
    // drawn over: first the EQ overlay rows, then the three faders, and in
    // a window as small as the compact one everything but the curve.
    const int w = getWidth(), h = getHeight();
    // The flags build on each other: without the column neither the faders nor the overlay rows
    // are shown.
    showsColumn = w >= minimumColumnPageWidth && h >= columnHeight;
    // With the column hidden, the curve gets its width too: a page of 300 by 100 leaves a curve of
    // 260 by 60.
    const int rx = showsColumn ? w - rightColumn : w;
    // The rows lie partly below the column's left edge, so they must end 4 pixels before it. That
    // takes a page at least 530 + 4 + 220 = 754 wide; at the minimum width of 680 they are hidden.
    showsOverlayRows = showsColumn && h >= overlayRowsPageHeight && rx - 4 >= overlayRowsRight;
    const int by = showsOverlayRows ? h - bottomRows : h;
    const int faderBottom = showsOverlayRows ? by - 10 : h - 10;
    // At the standard height of 424 with the overlay rows shown, by is 344 and faderBottom 334,
    // which leaves the faders 114 pixels.
    showsFaders = showsColumn && faderBottom - faderTop >= leastFaderHeight;

    // The lower limit of 2 keeps the curve's size positive on a page smaller than its margins.
    curve.setBounds (curveX, curveY, std::max (2, rx - 20 - curveX), std::max (2, by - axisHeight - curveY));

    for (juce::Component* c : std::initializer_list<juce::Component*> { &sourceList, &position, &detector, &range,
                                                                          &autoGain, &spectrograph, &soloPriority })
        c->setVisible (showsColumn);
    for (juce::Component* c : std::initializer_list<juce::Component*> { &decay, &decayScale, &peakHold, &holdScale,
                                                                          &gainFader, &gainScale })
        c->setVisible (showsFaders);
    for (juce::Component* c : std::initializer_list<juce::Component*> { &eqOverlay, &eqSpectrograph, &eqPre, &eqSource,
                                                                          &geqOverlay, &geqSpectrograph, &geqPost,
                                                                          &visibility })
        c->setVisible (showsOverlayRows);

    // Bounds are set for hidden controls as well, so each is already in place when its group is
    // shown again.
    sourceList.setBounds (rx, 28, 130, 22);
    position.setBounds (rx, 58, 110, 20);
    detector.setBounds (rx, 84, 110, 20);
    range.setBounds (rx, 132, 130, 20);
    autoGain.setBounds (rx, 158, 100, 20);
    spectrograph.setBounds (rx + 100, 158, 110, 20);
    soloPriority.setBounds (rx, 178, 120, 20);

    // On a low page faderBottom can lie above faderTop; the limit keeps the height of the hidden
    // faders from going negative.
    const int faderHeight = std::max (leastFaderHeight, faderBottom - faderTop);
    decay.setBounds (rx + 20, faderTop, 24, faderHeight);
    // Each scale is 32 wide and ends exactly where its fader begins: rx - 12 + 32 = rx + 20. Move
    // the two together.
    decayScale.setBounds (rx - 12, faderTop, 32, faderHeight);
    peakHold.setBounds (rx + 95, faderTop, 24, faderHeight);
    holdScale.setBounds (rx + 63, faderTop, 32, faderHeight);
    gainFader.setBounds (rx + 170, faderTop, 24, faderHeight);
    gainScale.setBounds (rx + 138, faderTop, 32, faderHeight);

    eqOverlay.setBounds (110, by, 60, 20);
    eqSpectrograph.setBounds (170, by, 110, 20);
    eqPre.setBounds (280, by, 80, 20);
    eqSource.setBounds (360, by, 130, 20);
    geqOverlay.setBounds (110, by + 30, 60, 20);
    geqSpectrograph.setBounds (170, by + 30, 110, 20);
    geqPost.setBounds (280, by + 30, 90, 20);
    // Ends at overlayRowsRight, 378 + 72 + 80 = 530; a wider list needs that constant changed too,
    // or the rows would be shown where they run into the column.
    visibility.setBounds (overlayX + overlayHeadingWidth, by + 29, 80, 22);
}

} // namespace orva
