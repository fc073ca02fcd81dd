/*
 * Draws the tap words as rows of equal height, marks the parameter's current one and turns the
 * height of a click into the index it writes. The row number is also the parameter's index, so the
 * order of the words must match the parameter's values.
 */
#include "TapSelector.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/Parameter.h"

namespace orva
{

namespace
{
    constexpr const char* words[TapSelector::entries] = {
        "Analog", "Analog + Mute", "Input", "Input + Mute", "Pre EQ", "Pre EQ + Mute",
        "Post EQ", "Post EQ + Mute", "Pre Fader", "Pre Fader + Mute", "Post Fader"
    };
}

TapSelector::TapSelector (Parameter& t) : tap (t)
{
    setSize (width, height);
}

const char* TapSelector::word (int entry) noexcept
{
    return entry >= 0 && entry < entries ? words[entry] : "";
}

void TapSelector::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
    g.setFont (ControlLookAndFeel::arial (14.0f));
    const int current = tap.getIndex();

    for (int i = 0; i < entries; ++i)
    {
        const juce::Rectangle<int> area (2, 2 + i * entryHeight, width - 4, entryHeight);
        if (i == current)
        {
            g.setColour (juce::Colour (Palette::accent));
            g.fillRect (area);
        }
        g.setColour (juce::Colour (i == current ? Palette::black : Palette::text));
        g.drawText (words[i], area.reduced (6, 0), juce::Justification::centredLeft, true);
    }
}

void TapSelector::mouseDown (const juce::MouseEvent& e)
{
    // A click at y = 50 gives (50 - 2) / 21 = 2, "Input". At y = 235 the division gives 11, which
    // the limit brings back to 10, the last row.
    tap.setIndex (juce::jlimit (0, entries - 1, (e.y - 2) / entryHeight));

    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

} // namespace orva
