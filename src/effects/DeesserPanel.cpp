#include "DeesserPanel.h"

#include "model/EffectTypes.h"
#include "controls/BoundControl.h"
#include "controls/Page.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"


namespace orva
{

namespace
{
    // The stereo type's parameters: Low, High, LowS, HighS, Male, MS.
    constexpr int low = 0, high = 1, lowSide = 2, highSide = 3, msSwitch = 5;
}

DeesserPanel::DeesserPanel (int t)
    : EffectPanel (t)
{
    // Each bar stands at the right of its knob, the knobs in parameter order.
    int k = 0;
    for (int i = 0; i < controlCount() && k < bars; ++i)
        if (place (i).kind == EffectPanelTable::Kind::knob)
        {
            const auto knob = place (i).bounds;
            meters[(size_t) k].setTopLeftPosition (knob.getRight() + 6, knob.getY());
            addAndMakeVisible (meters[(size_t) k++]);
        }
}

bool DeesserPanel::isStereo() const noexcept
{
    return type == EffectTypes::typeOfWord ("DES");
}

void DeesserPanel::bindSlot (EffectSlot& s, int p, int t)
{
    EffectPanel::bindSlot (s, p, t);
    if (! isStereo() || s.pars[msSwitch]->getIndex() != 0)
        return;

    // Stereo: the second pair of knobs is the first pair again.
    for (int k = 0; k < controlCount(); ++k)
        if (auto* c = dynamic_cast<BoundControl*> (&control (k)))
        {
            if (c->getParameter() == s.pars[lowSide])
                c->bind (s.pars[low]);
            else if (c->getParameter() == s.pars[highSide])
                c->bind (s.pars[high]);
        }
    repaint();
}

bool DeesserPanel::handleMessage (const ChangeMessage& m)
{
    if (const auto* values = slotMeters (m))
    {
        for (int k = 0; k < bars; ++k)
            meters[(size_t) k].setLevel ((float) values[firstReduction + k] * meterScale);
        return true;
    }

    const bool used = EffectPanel::handleMessage (m);
    if (slot != nullptr && isStereo() && m.parameter() == slot->pars[msSwitch])
        bindSlot (*slot, page, type);
    return used;
}

} // namespace orva
