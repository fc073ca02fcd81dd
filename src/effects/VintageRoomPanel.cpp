/*
 * Adds four level bars to the common effect panel, an input pair and an output pair placed in the
 * room that the panel table reserves. Meter messages set all four bars and end here, while other
 * messages are left to the base panel. The captions are placed from the bars' bounds, so they
 * follow any change of the layout constants.
 */
#include "VintageRoomPanel.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"

namespace orva
{

namespace
{
    // The slot's input and output levels in its meter values.
    constexpr int meterValues[VintageRoomPanel::bars] = { 0, 1, 12, 13 };
    constexpr int barsTop = 56, barPitch = 22, barPairGap = 12, captionHeight = 12;
}

VintageRoomPanel::VintageRoomPanel (int t)
    : EffectPanel (t)
{
    const auto room = EffectPanelTable::roomFor (t);
    for (int k = 0; k < bars; ++k)
    {
        // The integer division adds the extra gap from the third bar on: bar 1 starts at 8 + 22 =
        // 30 and bar 2 at 8 + 44 + 12 = 64 from the room's left edge.
        meters[(size_t) k].setTopLeftPosition (room.getX() + 8 + k * barPitch + (k / 2) * barPairGap, barsTop);
        addAndMakeVisible (meters[(size_t) k]);
    }
}

bool VintageRoomPanel::handleMessage (const ChangeMessage& m)
{
    if (const auto* values = slotMeters (m))
    {
        for (int k = 0; k < bars; ++k)
            meters[(size_t) k].setLevel (values[meterValues[k]]);
        return true;
    }
    return EffectPanel::handleMessage (m);
}

void VintageRoomPanel::paint (juce::Graphics& g)
{
    EffectPanel::paint (g);
    g.setColour (juce::Colour (Palette::faceLegend));
    g.setFont (ControlLookAndFeel::arial (10.0f));
    const char* captions[] = { "IN", "OUT" };
    for (int pair = 0; pair < 2; ++pair)
    {
        const auto left = meters[(size_t) (2 * pair)].getBounds();
        const auto right = meters[(size_t) (2 * pair + 1)].getBounds();
        // The caption spans both bars of its pair, with 4 pixels more on either side.
        g.drawText (captions[pair], left.getX() - 4, left.getY() - captionHeight - 4, right.getRight() - left.getX() + 8,
                    captionHeight, juce::Justification::centred, false);
        g.drawText ("L", left.withY (left.getBottom() + 2).withHeight (captionHeight), juce::Justification::centred, false);
        g.drawText ("R", right.withY (right.getBottom() + 2).withHeight (captionHeight), juce::Justification::centred, false);
    }
}

} // namespace orva
