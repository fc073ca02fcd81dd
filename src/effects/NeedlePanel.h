#pragma once

#include "EffectPanel.h"
#include "EffectPanelTable.h"
#include "controls/FxRotary.h"

#include <cstdint>

namespace orva
{

class EffectWindowState;

/** The front of a compressor with a gain-reduction needle: the front of its
    row in the panel table and, in the room the row keeps at the left, a
    meter whose needle follows the reduction of the layer or channel shown.
    The needle's position is kept in the window state of the slot and drawn
    by a film-strip knob bound to it, which only the meter turns. */
class NeedlePanel : public EffectPanel
{
public:
    static constexpr int meterWidth = 160, meterHeight = 86;

    NeedlePanel (int type, EffectWindowState& local);

    static bool hasNeedle (int type) noexcept;
    /** The needle position (1 ..) for a meter value of the type's panel. */
    static int positionFor (int type, int16_t value) noexcept;

    bool handleMessage (const ChangeMessage& message) override;
    void paint (juce::Graphics&) override;

    FxRotary& getNeedle() noexcept { return needle; }

protected:
    EffectWindowState& local;

private:
    struct Needle
    {
        EffectPanelTable::Panel panel;
        int positions;
        float scale;
        Parameter* EffectWindowState::*position;
    };
    static const Needle* needleOf (int type) noexcept;

    const Needle& data;
    Parameter& position;
    FxRotary needle;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NeedlePanel)
};

} // namespace orva
