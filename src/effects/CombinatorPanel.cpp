/*
 * Adds to the panel's table controls a button and a meter for each band, a solo switch and two
 * lights that choose what the meters show. The chosen band and the state of the switches live in
 * the EffectWindowState, while the solo band and the meters' choice are parameters of the slot,
 * one set per layer. The show methods copy the parameters to the switches, and the Turned methods
 * write the switches back. Messages about either side come in through handleMessage, and a change
 * of band rebinds the table's band controls in bindBand.
 */
#include "CombinatorPanel.h"

#include "EffectArt.h"
#include "EffectPanelTable.h"
#include "controls/BoundControl.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/Page.h"
#include "controls/Palette.h"
#include "model/EffectWindowState.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"

namespace orva
{

namespace
{
    // A layer's parameters (from 0): the solo band and the meters' choice;
    // band b's Thr, Gain and Lock follow each other from 10 + 3 b.
    constexpr int soloBand = 1, meterSelection = 28, bandBase = 10;
    // In the order of CombinatorBandMeter::Mode, because mode() casts the parameter's index to it.
    constexpr int gainReduction = 0, peak = 1, sideChain = 2;
    // Where the panel table lists the first band's Thr, Gain and Lock.
    constexpr int bandPositions[] = { 8, 9, 14 };
    // Paired with bandPositions by place, so the two lists must keep the same length and order.
    constexpr CombinatorPanel::BandPart bandParts[] = { CombinatorPanel::BandPart::threshold, CombinatorPanel::BandPart::gain,
                                                 CombinatorPanel::BandPart::lock };

    // The layers alternate within a band's pair of values: the third band (k = 2) on layer 1 reads
    // value 2 + 4 + 1 = 7.
    constexpr int firstMeterValue = 2;
    constexpr int meterPitch = 34, metersTop = 62, bandButtonHeight = 14, bandButtonGap = 6;
    constexpr int switchTop = 34, switchWidth = 30, switchHeight = 18, lightSize = 14;
    const char* const lightWords[] = { "SBC", "PEAK" };
}

CombinatorPanel::CombinatorPanel (int t, EffectWindowState& l)
    : EffectPanel (t), local (l)
{
    const auto room = EffectPanelTable::roomFor (t);
    const int left = room.getX() + 10;
    for (int k = 0; k < bands; ++k)
    {
        auto& m = meters[(size_t) k];
        m.setTopLeftPosition (left + k * meterPitch + 6, metersTop);
        addAndMakeVisible (m);

        auto& b = bandButtons[(size_t) k];
        b = std::make_unique<ClickArea>();
        b->setBounds (left + k * meterPitch, m.getBottom() + bandButtonGap, meterPitch - 6, bandButtonHeight);
        b->onClick = [this, k] { chooseBand (k); };
        addAndMakeVisible (*b);
    }

    solo = std::make_unique<FxButton> (EffectArt::switchFace (switchWidth, switchHeight, false),
                                       EffectArt::switchFace (switchWidth, switchHeight, true));
    solo->setBounds (left, switchTop, switchWidth, switchHeight);
    // Bound to the window's own state and not to SoloBd, which holds a band number rather than on
    // or off.
    solo->bind (local.fxbtn[soloButton]);
    // After the switch has turned its light: SoloBd follows.
    solo->onClick = [this] { soloTurned(); };
    addAndMakeVisible (*solo);
    controls.add (*solo);

    for (int k = 0; k < 2; ++k)
    {
        auto& b = lights[(size_t) k];
        b = std::make_unique<FxButton> (EffectArt::switchFace (lightSize, lightSize, false),
                                        EffectArt::switchFace (lightSize, lightSize, true));
        b->setBounds (left + 2 * meterPitch + k * 2 * meterPitch, switchTop + (switchHeight - lightSize) / 2, lightSize,
                      lightSize);
        b->bind (local.fxbtn[k == 0 ? sbcLight : peakLight]);
        b->onClick = [this, k] { lightTurned (k); };
        addAndMakeVisible (*b);
        controls.add (*b);
    }
}

// b counts from 1: on layer 0 the first band's parameters start at 13 and the second's at 16.
int CombinatorPanel::bandParameter (BandPart part, int b, int layer) noexcept
{
    return perLayer * layer + bandBase + 3 * b + (int) part;
}

// Both lights dark means gain reduction.
std::array<bool, 2> CombinatorPanel::lightsFor (int selection) noexcept
{
    return { selection == sideChain, selection == peak };
}

int CombinatorPanel::selectionAfterTurn (int k, bool on) noexcept
{
    if (! on)
        return gainReduction;
    return k == sbcLight ? sideChain : peak;
}

// Counts from 1 while fxcombisel counts from 0, because 0 in SoloBd means no solo.
int CombinatorPanel::band() const noexcept
{
    return local.fxcombisel->getIndex() + 1;
}

// Null while no slot is bound.
Parameter* CombinatorPanel::layerParameter (int index) const noexcept
{
    return slot != nullptr ? slot->pars[perLayer * layer() + index] : nullptr;
}

CombinatorBandMeter::Mode CombinatorPanel::mode() const noexcept
{
    // The limit keeps the cast within the three modes, whatever index the parameter holds.
    const auto* p = layerParameter (meterSelection);
    return p != nullptr ? (CombinatorBandMeter::Mode) juce::jlimit (0, 2, p->getIndex()) : CombinatorBandMeter::Mode::gainReduction;
}

void CombinatorPanel::bindSlot (EffectSlot& s, int p, int t)
{
    // The base has to bind the slot first: without one, bindBand does nothing and layerParameter
    // returns the null that is dereferenced below.
    EffectPanel::bindSlot (s, p, t);
    bindBand();

    // A band soloed elsewhere becomes the band chosen here.
    auto& soloed = *layerParameter (soloBand);
    // An active solo moves to the band chosen in this window: with band 4 chosen, a SoloBd of 2
    // becomes 4.
    if (soloed.getIndex() != 0)
        soloed.setIndex (band());
    showSolo();
    showLights();
}

void CombinatorPanel::bindBand()
{
    if (slot == nullptr)
        return;
    // The table lists one set of band controls, at the first band's positions; each is bound here
    // to the same part of the chosen band on this layer.
    for (int k = 0; k < controlCount(); ++k)
        for (int part = 0; part < (int) std::size (bandPositions); ++part)
            if (place (k).parameter == bandPositions[part])
                if (auto* c = dynamic_cast<BoundControl*> (&control (k)))
                    c->bind (slot->pars[bandParameter (bandParts[part], band(), layer())]);
    repaint();
}

void CombinatorPanel::chooseBand (int k)
{
    // The index is set first because bindBand and soloTurned both read the band from it.
    local.fxcombisel->setIndex (k);
    bindBand();
    soloTurned();
}

void CombinatorPanel::showSolo()
{
    // Carries SoloBd to the switch; soloTurned goes the other way.
    if (const auto* soloed = layerParameter (soloBand))
    {
        local.fxbtn[soloButton]->setIndex (soloed->getIndex() != 0 ? 1 : 0);
        solo->refresh();
    }
}

void CombinatorPanel::soloTurned()
{
    if (auto* soloed = layerParameter (soloBand))
        soloed->setIndex (soloFor (local.fxbtn[soloButton]->getIndex() != 0, band()));
}

void CombinatorPanel::showLights()
{
    const auto lit = lightsFor ((int) mode());
    for (int k = 0; k < 2; ++k)
    {
        local.fxbtn[k == 0 ? sbcLight : peakLight]->setIndex (lit[(size_t) k] ? 1 : 0);
        lights[(size_t) k]->refresh();
    }
    // What the meters showed is not what they will show.
    for (auto& m : meters)
        m.darken();
}

void CombinatorPanel::lightTurned (int k)
{
    if (auto* selection = layerParameter (meterSelection))
    {
        // Reads the light after its turn; showLights then brings both lights in line with the new
        // choice.
        selection->setIndex (selectionAfterTurn (k, local.fxbtn[k == 0 ? sbcLight : peakLight]->getIndex() != 0));
        showLights();
    }
}

bool CombinatorPanel::handleMessage (const ChangeMessage& m)
{
    if (const auto* values = slotMeters (m))
    {
        for (int k = 0; k < bands; ++k)
        {
            // Every band needs its own gain here, as the reduction is drawn from that band's gain
            // mark.
            const float gain = slot->pars[bandParameter (BandPart::gain, k + 1, layer())]->realValue();
            meters[(size_t) k].show (mode(), gain, values[firstMeterValue + 2 * k + layer()]);
        }
        return true;
    }

    // The base sees the message first, so its handling isn't skipped when the parameter is also
    // one of those below.
    const bool used = EffectPanel::handleMessage (m);
    auto* p = m.parameter();
    if (p == nullptr || slot == nullptr)
        return used;

    if (p == local.fxcombisel)
    {
        // The same steps as in chooseBand, for an index that has already been set.
        bindBand();
        soloTurned();
        return true;
    }
    if (p == layerParameter (soloBand))
    {
        showSolo();
        return true;
    }
    if (p == layerParameter (meterSelection))
    {
        showLights();
        return true;
    }
    if (p == local.fxbtn[soloButton])
    {
        solo->refresh();
        return true;
    }
    for (int k = 0; k < 2; ++k)
        if (p == local.fxbtn[k == 0 ? sbcLight : peakLight])
        {
            lights[(size_t) k]->refresh();
            return true;
        }
    return used;
}

void CombinatorPanel::paint (juce::Graphics& g)
{
    EffectPanel::paint (g);
    g.setFont (ControlLookAndFeel::arial (9.0f));
    for (int k = 0; k < bands; ++k)
    {
        // The faces of the band buttons are painted here from their bounds, so a new choice of
        // band shows once bindBand repaints the panel.
        const auto b = bandButtons[(size_t) k]->getBounds();
        const bool chosen = k + 1 == band();
        g.setColour (juce::Colour (chosen ? Palette::ledAmber : Palette::ledAmberOff));
        g.fillRect (b);
        g.setColour (juce::Colour (chosen ? Palette::black : Palette::faceLegend));
        g.drawText (local.fxcombisel->word (k), b, juce::Justification::centred, false);
    }

    g.setColour (juce::Colour (Palette::faceLegend));
    g.setFont (ControlLookAndFeel::arial (10.0f));
    const auto s = solo->getBounds();
    g.drawText ("SOLO", s.getRight() + 4, s.getY(), 40, s.getHeight(), juce::Justification::centredLeft, false);
    for (int k = 0; k < 2; ++k)
    {
        const auto b = lights[(size_t) k]->getBounds();
        g.drawText (lightWords[k], b.getRight() + 4, b.getY(), 40, b.getHeight(), juce::Justification::centredLeft, false);
    }
}

} // namespace orva
