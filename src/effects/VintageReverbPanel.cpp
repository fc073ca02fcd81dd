/*
 * Shows eight parameters of a reverb as columns of lights and the input level as three single
 * lights. The constructor builds the columns from a table and looks up each row's parameter index
 * by name. Binding a slot or changing one of these parameters compares the values with the table's
 * thresholds and sets the columns, while meter messages touch the input lights alone.
 */
#include "VintageReverbPanel.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Page.h"
#include "controls/Palette.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"

#include <vector>

namespace orva
{

namespace
{
    // One column: the parameter's name, which is also its caption, the light style, and the
    // thresholds from top to bottom, one light for each.
    struct Row
    {
        const char* parameter;
        int style;
        std::vector<float> thresholds;
    };

    const Row& rowData (int k)
    {
        // Thresholds must fall from first to last, because litFor stops at the first one that the
        // value reaches.
        static const Row table[VintageReverbPanel::rows] = {
            { "Decay", 0, { 4.3f, 3.8f, 3.5f, 3.2f, 2.9f, 2.7f, 2.4f, 2.1f, 1.9f, 1.7f, 1.4f, 1.1f, 0.9f, 0.7f, 0.5f, 0.4f } },
            { "PreDelay", 1, { 115, 105, 95, 85, 75, 65, 55, 45, 35, 25, 15, 5, -5 } },
            { "LoMult", 2, { 1.75f, 1.25f, 0.75f, 0.5f } },
            { "LoCut", 3, { 350, 125, 30, 10 } },
            { "HiMult", 2, { 0.75f, 0.4f, 0.3f, 0.25f } },
            { "HiCut", 3, { 16400, 13800, 11800, 10000 } },
            { "Mod", 2, { 88, 63, 38, 13 } },
            { "Level", 3, { 8, 0, -8, -16 } },
        };
        return table[k];
    }

    constexpr int levelRow = 7;
    // Within this distance of zero the level row stays dark: 0.1 lights nothing, while 0.5 lights
    // the second light, whose threshold is 0.
    constexpr float levelDeadBand = 0.2f;
    // Input lights: lit while the louder side is above -1, -6 and -12 dB.
    constexpr int inputThresholds[] = { -256, -1536, -3072 };
    constexpr int rowsX = 120, rowsPitch = 72, pairGap = 30, rowsY = 40, inputsX = 420, inputsY = 10;
}

VintageReverbPanel::VintageReverbPanel (int t)
    : EffectPanel (t)
{
    for (int k = 0; k < rows; ++k)
    {
        const auto& r = rowData (k);
        lights[(size_t) k] = std::make_unique<RoundLightColumn> (r.style, (int) r.thresholds.size());
        // Columns stand in pairs: row 3 is the second of the second pair, at 120 + 72 + 30 = 222.
        lights[(size_t) k]->setTopLeftPosition (rowsX + rowsPitch * (k / 2) + pairGap * (k % 2), rowsY);
        addAndMakeVisible (*lights[(size_t) k]);

        parameters[(size_t) k] = parameterNamed (r.parameter);
    }

    for (int k = 0; k < inputLights; ++k)
    {
        inputs[(size_t) k] = std::make_unique<RoundLightColumn> (1, 1);
        inputs[(size_t) k]->setTopLeftPosition (inputsX + 14 * k, inputsY);
        addAndMakeVisible (*inputs[(size_t) k]);
    }
}

int VintageReverbPanel::litFor (int row, float value) noexcept
{
    if (row == levelRow && value > -levelDeadBand && value < levelDeadBand)
        return -1;
    const auto& t = rowData (row).thresholds;
    for (int k = 0; k < (int) t.size(); ++k)
        if (value >= t[(size_t) k])
            return k;
    // A value below the last threshold gives an index one past the lights, which setLit turns into
    // none lit. A LoCut of 60, in contrast, passes over 350 and 125 and stops at index 2.
    return (int) t.size();
}

void VintageReverbPanel::showRows()
{
    // Rows whose parameter index is negative are skipped and keep their lights as they are; before
    // a slot is bound, nothing is shown.
    for (int k = 0; k < rows && slot != nullptr; ++k)
        if (const int i = parameters[(size_t) k]; i >= 0)
            lights[(size_t) k]->setLit (litFor (k, slot->pars[i]->realValue()));
}

void VintageReverbPanel::bindSlot (EffectSlot& s, int p, int t)
{
    // The base call comes first, since showRows reads the slot.
    EffectPanel::bindSlot (s, p, t);
    showRows();
}

bool VintageReverbPanel::handleMessage (const ChangeMessage& m)
{
    if (const auto* values = slotMeters (m))
    {
        const int loudest = juce::jmax (values[0], values[1]);
        // Each light has its own threshold, so they add up with the level: -1400 is above the
        // second and third thresholds and lights those two.
        for (int k = 0; k < inputLights; ++k)
            inputs[(size_t) k]->setLit (loudest > inputThresholds[k] ? 0 : -1);
        return true;
    }

    const bool used = EffectPanel::handleMessage (m);
    if (auto* p = m.parameter(); p != nullptr && slot != nullptr)
        for (int k = 0; k < rows; ++k)
            if (const int i = parameters[(size_t) k]; i >= 0 && slot->pars[i] == p)
            {
                // One match refreshes all rows, which is cheap because setLit returns early for a
                // column that does not change.
                showRows();
                return true;
            }
    return used;
}

void VintageReverbPanel::paint (juce::Graphics& g)
{
    EffectPanel::paint (g);
    g.setColour (juce::Colour (Palette::faceLegend));
    g.setFont (ControlLookAndFeel::arial (9.0f));
    for (int k = 0; k < rows; ++k)
    {
        const auto& light = *lights[(size_t) k];
        g.drawFittedText (rowData (k).parameter, light.getX() - 10, light.getBottom() + 2, 29, 10,
                          juce::Justification::centred, 1, 0.5f);
    }
    g.drawText ("Input", inputsX - 36, inputsY - 1, 32, 11, juce::Justification::centredRight, false);
}

} // namespace orva
