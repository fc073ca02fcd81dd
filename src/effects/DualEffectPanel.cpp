/*
 * Pairs a number display with each knob place whose parameter is 0 to 10 and keeps it showing that
 * parameter's value. The constructor notes each pairing in knobOf; bindSlot then fills and reveals
 * the displays, and handleMessage refreshes the one whose parameter changed.
 */
#include "DualEffectPanel.h"

#include "controls/Page.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"

namespace orva
{

namespace
{
    // Time in ms, Pattern as a fraction, FeedHC in kHz, Balance and the
    // last modulation value as a size with a sign.
    constexpr int styles[DualEffectPanel::displays] = { 2, 0, 1, 3, 3, 4, 2, 3, 2, 3, 4 };
    constexpr int nameHeight = 14;
}

DualEffectPanel::DualEffectPanel (int t)
    : EffectPanel (t)
{
    for (int i = 0; i < controlCount(); ++i)
    {
        const int k = place (i).parameter;
        if (k < 0 || k >= displays)
            continue;
        auto& d = numbers[(size_t) k];
        d = std::make_unique<SevenSegDisplay> (SevenSegDisplay::Look::green, styles[k]);
        const auto legend = place (i).legend;
        d->setTopLeftPosition (legend.getCentreX() - d->getWidth() / 2, legend.getY() + nameHeight);
        // Stays hidden until bindSlot copies the visibility of the knob it belongs to.
        addChildComponent (*d);
        leaveOutValue (i);
        knobOf[(size_t) k] = i;
    }
}

void DualEffectPanel::bindSlot (EffectSlot& s, int p, int t)
{
    // The base binds first, since the loop below reads each control's visibility afterwards.
    EffectPanel::bindSlot (s, p, t);
    for (int k = 0; k < displays; ++k)
        if (numbers[(size_t) k] != nullptr)
        {
            numbers[(size_t) k]->setVisible (control (knobOf[(size_t) k]).isVisible());
            numbers[(size_t) k]->show (*s.pars[k]);
        }
}

bool DualEffectPanel::handleMessage (const ChangeMessage& m)
{
    const bool used = EffectPanel::handleMessage (m);
    auto* p = m.parameter();
    for (int k = 0; k < displays && p != nullptr && slot != nullptr; ++k)
        if (numbers[(size_t) k] != nullptr && p == slot->pars[k])
        {
            numbers[(size_t) k]->show (*p);
            // A match counts as handled even when the base panel returned false.
            return true;
        }
    return used;
}

} // namespace orva
