/*
 * Adds number displays and lit buttons to the standard effect panel. Each button is bound to a
 * parameter of the window state, which holds only its light, while the slot's parameters hold the
 * real setting. A click first changes the light, then turned writes the slot's parameter and
 * showButtons sets all the lights from it again. Changes from elsewhere arrive in handleMessage
 * and end in the same refreshes, so lights and numbers follow the slot whichever way it was
 * changed.
 */
#include "ModDelayPanel.h"

#include "EffectArt.h"
#include "EffectPanelTable.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/Page.h"
#include "controls/Palette.h"
#include "model/EffectWindowState.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"

#include <cstring>

namespace orva
{

namespace
{
    struct Number
    {
        const char* parameter;
        int style;
    };
    // Each name serves both to look up the parameter and as the caption that paint draws.
    constexpr Number shownNumbers[ModDelayPanel::displays] = { { "Time", 2 }, { "Speed", 2 }, { "Decay", 1 } };

    constexpr int buttonsPerRow = 4, buttonWidth = 30, buttonHeight = 18, buttonPitch = 50;
    constexpr int rowTops[] = { 100, 166 };
    constexpr int displayTop = 50, displayPitch = 70, inset = 10, captionHeight = 12;
}

const ModDelayPanel::Choice& ModDelayPanel::choice (int k) noexcept
{
    // The order is also the button's place and its index in fxbtn: the first four fill the upper
    // row, the rest the lower. Buttons of one parameter must stay next to each other, because
    // paint writes the name wherever it differs from the button before.
    static const Choice choices[buttons] = { { "Factor", 0 }, { "Factor", 1 }, { "Factor", 2 }, { "Factor", 3 },
                                             { "Serial", -1 }, { "Rtype", 0 }, { "Rtype", 1 }, { "Rtype", 2 } };
    return choices[k];
}

ModDelayPanel::ModDelayPanel (int t, EffectWindowState& l)
    : EffectPanel (t), local (l)
{
    const auto room = EffectPanelTable::roomFor (t);
    for (int k = 0; k < buttons; ++k)
    {
        auto& b = lightButtons[(size_t) k];
        b = std::make_unique<FxButton> (EffectArt::switchFace (buttonWidth, buttonHeight, false),
                                        EffectArt::switchFace (buttonWidth, buttonHeight, true));
        // Button 5, for example, is column 1 of row 1: x is the room's left edge + 10 + 50, y is
        // 166.
        b->setBounds (room.getX() + inset + (k % buttonsPerRow) * buttonPitch, rowTops[k / buttonsPerRow], buttonWidth,
                      buttonHeight);
        b->bind (local.fxbtn[k]);
        // After the button has turned its light: the parameter follows.
        b->onClick = [this, k] { turned (k); };
        addAndMakeVisible (*b);
        controls.add (*b);
    }

    for (int k = 0; k < displays; ++k)
    {
        auto& d = numbers[(size_t) k];
        d = std::make_unique<SevenSegDisplay> (SevenSegDisplay::Look::moddel, shownNumbers[k].style);
        d->setTopLeftPosition (room.getX() + inset + k * displayPitch, displayTop);
        addAndMakeVisible (*d);
        // Looked up once, as the type is fixed for the panel's life; a negative index leaves the
        // display unused.
        shownParameters[(size_t) k] = parameterNamed (shownNumbers[k].parameter);
    }
}

Parameter* ModDelayPanel::parameterOf (int k) const noexcept
{
    const int index = parameterNamed (choice (k).parameter);
    // Null until a slot is bound, and for a name the type lacks; callers skip the button then.
    return slot != nullptr && index >= 0 ? slot->pars[index] : nullptr;
}

void ModDelayPanel::bindSlot (EffectSlot& s, int p, int t)
{
    // Must come first: both refreshes read slot, which this class never sets itself.
    EffectPanel::bindSlot (s, p, t);
    showButtons();
    showDisplays();
}

void ModDelayPanel::showButtons()
{
    for (int k = 0; k < buttons; ++k)
        if (const auto* p = parameterOf (k))
        {
            const int word = choice (k).word;
            // A switch is lit for any index but 0, a choice only for its own word: Factor at 2
            // lights the third button and darkens the other three.
            const bool lit = word < 0 ? p->getIndex() != 0 : p->getIndex() == word;
            local.fxbtn[k]->setIndex (lit ? 1 : 0);
            lightButtons[(size_t) k]->refresh();
        }
}

void ModDelayPanel::showDisplays()
{
    for (int k = 0; k < displays && slot != nullptr; ++k)
        if (const int i = shownParameters[(size_t) k]; i >= 0)
            numbers[(size_t) k]->show (*slot->pars[i]);
}

void ModDelayPanel::turned (int k)
{
    auto* p = parameterOf (k);
    if (p == nullptr)
        return;
    // A chosen word stays chosen when its lit button is pressed again.
    const int word = choice (k).word;
    // The click has already flipped the button's own parameter, so a switch copies that new state,
    // while a choice writes its fixed word.
    p->setIndex (word < 0 ? local.fxbtn[k]->getIndex() : word);
    // Needed even when the parameter keeps its value: pressing a lit choice has just turned its
    // light off, and this lights it again. It also darkens the button chosen before.
    showButtons();
}

bool ModDelayPanel::handleMessage (const ChangeMessage& m)
{
    // The base class sees every message, and its answer is returned when nothing below matches.
    const bool used = EffectPanel::handleMessage (m);
    auto* p = m.parameter();
    if (p == nullptr || slot == nullptr)
        return used;

    // A light's own parameter only redraws its button and never writes to the slot, so the changes
    // made by showButtons cannot circle back.
    for (int k = 0; k < buttons; ++k)
        if (p == local.fxbtn[k])
        {
            lightButtons[(size_t) k]->refresh();
            return true;
        }
    // Several buttons share a parameter, so the first match refreshes them all and ends the
    // search.
    for (int k = 0; k < buttons; ++k)
        if (p == parameterOf (k))
        {
            showButtons();
            return true;
        }
    for (int k = 0; k < displays; ++k)
        if (const int i = shownParameters[(size_t) k]; i >= 0 && p == slot->pars[i])
        {
            numbers[(size_t) k]->show (*p);
            return true;
        }
    return used;
}

void ModDelayPanel::paint (juce::Graphics& g)
{
    EffectPanel::paint (g);
    g.setColour (juce::Colour (Palette::faceLegend));
    g.setFont (ControlLookAndFeel::arial (10.0f));

    for (int k = 0; k < displays; ++k)
    {
        const auto d = numbers[(size_t) k]->getBounds();
        g.drawText (shownNumbers[k].parameter, d.withY (d.getY() - captionHeight - 2).withHeight (captionHeight),
                    juce::Justification::centredLeft, false);
    }

    for (int k = 0; k < buttons; ++k)
    {
        const auto* p = parameterOf (k);
        if (p == nullptr)
            continue;
        const auto b = lightButtons[(size_t) k]->getBounds();
        const int word = choice (k).word;
        // A switch is captioned with its word 1, whatever its present state. Widened by 8 on
        // either side, a caption is 46 pixels wide and still fits the 50 pixel pitch.
        g.drawText (p->word (word < 0 ? 1 : word), b.withY (b.getBottom() + 2).withHeight (captionHeight).expanded (8, 0),
                    juce::Justification::centred, false);
        // Each parameter's name over the first of its buttons.
        if (k == 0 || std::strcmp (choice (k - 1).parameter, choice (k).parameter) != 0)
            g.drawText (choice (k).parameter, b.getX(), b.getY() - captionHeight - 2, 2 * buttonPitch, captionHeight,
                        juce::Justification::centredLeft, false);
    }
}

} // namespace orva
