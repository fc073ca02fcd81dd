/*
 * Adds a row of ratio buttons to the needle panel and keeps their lights in step with the ratio
 * parameter. A click first changes the button's own light; turned then reads all the lights, works
 * out a ratio, stores it and sets the lights again from it. A ratio changed elsewhere arrives as a
 * message and takes the same last step. The ratio is looked up when a slot is bound, and without
 * one the buttons have no effect on it.
 */
#include "UltimoCompressorPanel.h"

#include "EffectArt.h"
#include "EffectPanelTable.h"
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
    constexpr int ratioTwenty = 3;
    constexpr int buttonWidth = 28, buttonHeight = 18, buttonPitch = 36, buttonsTop = 164;
}

UltimoCompressorPanel::UltimoCompressorPanel (int t, EffectWindowState& l)
    : NeedlePanel (t, l)
{
    const auto room = EffectPanelTable::roomFor (t);
    // The gap after the last button is left out of the row's width: 5 * 36 - 8 = 172, so the row
    // starts 86 pixels left of the centre.
    const int left = room.getCentreX() - (buttons * buttonPitch - (buttonPitch - buttonWidth)) / 2;
    for (int k = 0; k < buttons; ++k)
    {
        auto& b = ratioButtons[(size_t) k];
        b = std::make_unique<FxButton> (EffectArt::switchFace (buttonWidth, buttonHeight, false),
                                        EffectArt::switchFace (buttonWidth, buttonHeight, true));
        b->setBounds (left + k * buttonPitch, buttonsTop, buttonWidth, buttonHeight);
        b->bind (&light (k));
        // After the button has turned its light: the ratio follows.
        b->onClick = [this, k] { turned (k); };
        addAndMakeVisible (*b);
        controls.add (*b);
    }
}

Parameter& UltimoCompressorPanel::light (int k) const noexcept
{
    return *local.fxbtn[k];
}

UltimoCompressorPanel::Lights UltimoCompressorPanel::lightsFor (int r) noexcept
{
    Lights lit {};
    for (int k = 0; k < allButton; ++k)
        lit[(size_t) k] = r == k || r == allRatio;
    lit[allButton] = r == allRatio;
    return lit;
}

int UltimoCompressorPanel::ratioAfterTurn (int k, bool on, const Lights& lights, int r) noexcept
{
    // Turning the all button off must leave some ratio chosen, and it falls back to index 3.
    if (k == allButton)
        return on ? allRatio : ratioTwenty;

    // The count covers the four single buttons and already includes the change to button k.
    int lit = 0;
    for (int i = 0; i < allButton; ++i)
        lit += lights[(size_t) i] ? 1 : 0;
    // With button 0 lit, turning button 1 on makes two lit and gives ratio 1, after which
    // showRatio puts button 0 out. If all four are now lit, the result is the all ratio.
    if (on)
        return lit == allButton ? allRatio : k;
    // Turning off the last lit button returns the present ratio, so its light comes back on.
    // Turning one off while others stay lit, as after the all ratio, changes nothing more; turning
    // it on again brings the count back to four.
    return lit == 0 ? r : -1;
}

void UltimoCompressorPanel::bindSlot (EffectSlot& s, int p, int t)
{
    NeedlePanel::bindSlot (s, p, t);
    // The ratio is taken from the last control of the page; a negative index means there is none,
    // and the pointer must then be null for the checks elsewhere.
    const int index = EffectPanelTable::boundParameter (t, p, EffectPanelTable::controlsPerPage (t) - 1);
    ratio = index >= 0 ? s.pars[index] : nullptr;
    showRatio();
}

void UltimoCompressorPanel::showRatio()
{
    if (ratio == nullptr)
        return;
    const auto lit = lightsFor (ratio->getIndex());
    for (int k = 0; k < buttons; ++k)
    {
        light (k).setIndex (lit[(size_t) k] ? 1 : 0);
        ratioButtons[(size_t) k]->refresh();
    }
}

void UltimoCompressorPanel::turned (int k)
{
    if (ratio == nullptr)
        return;
    Lights lit {};
    for (int i = 0; i < buttons; ++i)
        lit[(size_t) i] = light (i).getIndex() != 0;

    const int r = ratioAfterTurn (k, lit[(size_t) k], lit, ratio->getIndex());
    if (r < 0)
        return;
    // The ratio is stored first because showRatio reads the lights from it.
    ratio->setIndex (r);
    showRatio();
}

bool UltimoCompressorPanel::handleMessage (const ChangeMessage& m)
{
    // The base sees every message first, even one about the ratio, so its own handling is not
    // skipped by the returns below.
    const bool used = NeedlePanel::handleMessage (m);
    auto* p = m.parameter();
    if (p != nullptr && p == ratio)
    {
        showRatio();
        return true;
    }
    for (int k = 0; k < buttons && p != nullptr; ++k)
        if (p == &light (k))
        {
            ratioButtons[(size_t) k]->refresh();
            return true;
        }
    return used;
}

void UltimoCompressorPanel::paint (juce::Graphics& g)
{
    NeedlePanel::paint (g);
    if (ratio == nullptr)
        return;
    g.setColour (juce::Colour (Palette::faceLegend));
    g.setFont (ControlLookAndFeel::arial (10.0f));
    for (int k = 0; k < buttons; ++k)
    {
        const auto b = ratioButtons[(size_t) k]->getBounds();
        // The captions are the ratio's own words, so button k must stand for index k.
        g.drawText (ratio->word (k), b.withY (b.getBottom() + 2).withHeight (12).expanded (4, 0),
                    juce::Justification::centred, false);
    }
    const auto first = ratioButtons.front()->getBounds();
    g.drawText ("RATIO", first.getX(), first.getY() - 14, 60, 12, juce::Justification::centredLeft, false);
}

} // namespace orva
