/*
 * Paints the ticks and labels of a fader scale. The style chooses the starting number of divisions
 * and a Layout; resized() turns the height into a spacing, and markY() places ticks and labels
 * alike, so they line up. Setters that change the divisions call resized() to renew the spacing
 * before the repaint.
 */
#include "FaderScale.h"

#include "Palette.h"

namespace orva
{

FaderScale::FaderScale (Style style)
    : type (style),
      divisions (defaultDivisions (type))
{
    // Mouse events pass through the scale to whatever lies beneath it.
    setInterceptsMouseClicks (false, false);
}

int FaderScale::defaultDivisions (Style t) noexcept
{
    if (t == Style::lineGain || t == Style::steps5) return 5;
    if (t == Style::faderLevel)                     return 8;
    return 6;
}

void FaderScale::setBright (bool shouldBeBright)
{
    bright = shouldBeBright;
    repaint();
}

void FaderScale::setDivisions (int count)
{
    // At least 1, because resized() divides by it.
    divisions = juce::jmax (1, count);
    resized();
}

void FaderScale::setLabels (const juce::StringArray& newLabels, int boxWidth)
{
    ownLabels = newLabels;
    labelWidth = boxWidth;

    // Three labels give three divisions and so four ticks, the last without a label. An empty list
    // keeps the previous count.
    if (type == Style::ownLabels && ! ownLabels.isEmpty())
        divisions = ownLabels.size();

    resized();
}

void FaderScale::resized()
{
    // Keeps 5 pixels free at each end: 130 high with 6 divisions gives a spacing of 20.
    divisionHeight = (float) (getHeight() - 10) / (float) divisions;
    repaint();
}

float FaderScale::markY (int j) const noexcept
{
    // The line gain packs its marks one pixel closer per step.
    const float shift = type == Style::lineGain ? (float) j : 0.0f;
    // Rounded down to whole pixels so that lines stay sharp. With a spacing of 20, line gain mark
    // 2 lies at 40 - 2 = 38.
    return std::floor ((float) j * divisionHeight - shift);
}

FaderScale::Layout FaderScale::layout() const
{
    // A longMark of -1 matches no tick, and a blank label still uses up its mark.
    switch (type)
    {
        case Style::micGain:    return { true, 15, { "60", "48", "36", "24", "12", " ", "-12" }, 0, 5, false };
        case Style::lineGain:   return { true, 15, { "18", "12", "6", " ", "-6 ", "-12" }, 0, 3, false };
        case Style::trim:       return { false, 15, { "18", "12", "+6", " ", "-6", "-12", "-18" }, 0, 3, true };
        case Style::frequency:  return { false, 30, { "230 Hz", "140 Hz", "90 Hz", "60 Hz", "40 Hz", "20 Hz" }, 1, -1, false };
        case Style::range60:    return { false, 15, { "60", "50", "40", "30", "20", "10", " 0" }, 0, -1, false };
        case Style::steps5:     return { false, 6, { "5", "4", "3", "2", "1", "0" }, 0, -1, false };
        case Style::faderLevel: return { true, 15, { "10", "5", "", "-5", "-10", "-20", "-30", "-50", "-oo" }, 0, 2, false };
        case Style::trimLeft:   return { true, 15, { "18", "12", "+6", " ", "-6", "-12", "-18" }, 0, 3, false };
        case Style::weight:     return { false, 15, { "+12", "+8", "+4", "0", "-4", "-8", "-12" }, 0, -1, false };
        case Style::ownLabels:  return { false, labelWidth, ownLabels, 0, -1, false };
        case Style::bareTicks:  break;
    }
    return { false, 0, {}, 0, -1, true };
}

void FaderScale::paint (juce::Graphics& g)
{
    const auto l = layout();
    paintTicks (g, l);
    paintLabels (g, l);
}

void FaderScale::paintTicks (juce::Graphics& g, const Layout& l) const
{
    const int w = getWidth();
    g.setColour (juce::Colour (bright ? Palette::inactiveLight : Palette::panelDarkest));

    for (int j = 0; j <= divisions; ++j)
    {
        const float y = markY (j) + 5.0f;
        int x0 = l.left ? 16 : 0;
        int x1 = l.left ? w : w - l.boxWidth;

        if (type == Style::steps5)
            x1 = w - 8;

        // The full-width case must come before the plain long mark, which only moves the left end.
        if (type == Style::bareTicks || (j == l.longMark && l.longIsFullWidth))
        {
            x0 = 0;
            x1 = w;
        }
        else if (j == l.longMark)
        {
            x0 = 4;
        }

        g.fillRect (juce::Rectangle<float> ((float) x0, y, (float) juce::jmax (0, x1 - x0), 1.0f));
    }
}

void FaderScale::paintLabels (juce::Graphics& g, const Layout& l) const
{
    g.setColour (juce::Colour (bright ? Palette::text : Palette::panelDarkest));
    g.setFont (juce::Font ("Arial", 10.0f, juce::Font::plain));

    const auto justification = type == Style::ownLabels ? juce::Justification::centredLeft : juce::Justification::centredRight;
    const int boxX = l.left ? 0 : getWidth() - l.boxWidth;

    for (int i = 0; i < l.labels.size(); ++i)
    {
        // For frequency the first text belongs to mark 1, so the top tick has no label.
        const int j = l.firstLabelMark + i;
        // The box is 11 high and starts 5 above the tick, which centres the text on it.
        g.drawText (l.labels[i], juce::Rectangle<float> ((float) boxX, markY (j), (float) l.boxWidth, 11.0f),
                    justification, false);
    }
}

} // namespace orva
