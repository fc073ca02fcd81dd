/*
 * Shows a compressor's gain reduction as a film-strip needle on top of the common effect panel.
 * Each supported panel has a row giving its number of needle positions, its scale and the
 * window-state parameter that stores the position. Meter messages are turned into a position,
 * stored in that parameter and drawn by the needle bound to it; other messages go on to the base
 * panel.
 */
#include "NeedlePanel.h"

#include "EffectArt.h"
#include "EffectPanelTable.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/Page.h"
#include "controls/Palette.h"
#include "model/EffectWindowState.h"
#include "model/Parameter.h"

namespace orva
{

namespace
{
    constexpr int meterTop = 8, captionHeight = 14;
}

const NeedlePanel::Needle* NeedlePanel::needleOf (int type) noexcept
{
    // The fair and leisure compressors share one position of the window state.
    static const Needle needles[] = {
        { EffectPanelTable::Panel::fairCompressor, 22, 34.1333f, &EffectWindowState::fxfaircompVu },
        { EffectPanelTable::Panel::leisureCompressor, 22, 34.1333f, &EffectWindowState::fxfaircompVu },
        { EffectPanelTable::Panel::ultimoCompressor, 32, 32.5f, &EffectWindowState::fxulticompVu },
    };
    const auto panel = EffectPanelTable::rowFor (type).panel;
    for (const auto& n : needles)
        if (n.panel == panel)
            return &n;
    return nullptr;
}

bool NeedlePanel::hasNeedle (int type) noexcept
{
    return needleOf (type) != nullptr;
}

int NeedlePanel::positionFor (int type, int16_t value) noexcept
{
    const auto* n = needleOf (type);
    if (n == nullptr)
        return 1;
    // The product is truncated before 1 is added, so a product of 4.7 gives position 5. Zero or a
    // negative product ends at 1, and large values stop at the last frame of the strip.
    return juce::jlimit (1, n->positions, 1 + (int) ((float) value * EffectPanel::meterScale * n->scale));
}

// The type must have a needle row, since the result of needleOf is dereferenced here; hasNeedle
// tells beforehand. Members are initialised in declaration order, so data is ready when position
// and needle read it.
NeedlePanel::NeedlePanel (int t, EffectWindowState& l)
    : EffectPanel (t),
      local (l),
      data (*needleOf (t)),
      position (*(l.*(data.position))),
      needle (EffectArt::needleStrip (data.positions, meterWidth, meterHeight), data.positions)
{
    const auto room = EffectPanelTable::roomFor (t);
    needle.setBounds (room.getCentreX() - meterWidth / 2, room.getY() + meterTop, meterWidth, meterHeight);
    needle.setInterceptsMouseClicks (false, false);
    needle.bind (&position);
    addAndMakeVisible (needle);
    controls.add (needle);
}

bool NeedlePanel::handleMessage (const ChangeMessage& m)
{
    if (const auto* values = slotMeters (m))
    {
        // Comparing the index before and after the limiting avoids a redraw when a new meter value
        // lands on the same frame.
        const int before = position.getIndex();
        position.setIndex (positionFor (type, values[firstReduction + page]));
        if (position.getIndex() != before)
            needle.refresh();
        return true;
    }
    if (m.parameter() == &position)
    {
        needle.refresh();
        return true;
    }
    return EffectPanel::handleMessage (m);
}

void NeedlePanel::paint (juce::Graphics& g)
{
    EffectPanel::paint (g);
    g.setColour (juce::Colour (Palette::faceLegend));
    g.setFont (ControlLookAndFeel::arial (10.0f));
    g.drawText ("GAIN REDUCTION", needle.getBounds().withY (needle.getBottom() + 2).withHeight (captionHeight),
                juce::Justification::centred, false);
}

} // namespace orva
