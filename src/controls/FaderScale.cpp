#include "FaderScale.h"

#include "Palette.h"

namespace orva
{

FaderScale::FaderScale (int scaleType)
    : type (juce::jlimit (0, 10, scaleType)),
      divisions (defaultDivisions (type))
{
    setInterceptsMouseClicks (false, false);
}

int FaderScale::defaultDivisions (int t) noexcept
{
    if (t == 1 || t == 5) return 5;
    if (t == 6)           return 8;
    return 6;
}

void FaderScale::setBright (bool shouldBeBright)
{
    bright = shouldBeBright;
    repaint();
}

void FaderScale::setDivisions (int count)
{
    divisions = juce::jmax (1, count);
    resized();
}

void FaderScale::setLabels (const juce::StringArray& newLabels, int boxWidth)
{
    ownLabels = newLabels;
    labelWidth = boxWidth;

    if (type == 9 && ! ownLabels.isEmpty())
        divisions = ownLabels.size();

    resized();
}

void FaderScale::resized()
{
    divisionHeight = (float) (getHeight() - 10) / (float) divisions;
    repaint();
}

float FaderScale::markY (int j) const noexcept
{
    // Type 1 packs its marks one pixel closer per step.
    const float shift = type == 1 ? (float) j : 0.0f;
    return std::floor ((float) j * divisionHeight - shift);
}

FaderScale::Layout FaderScale::layout() const
{
    switch (type)
    {
        case 0:  return { true, 15, { "60", "48", "36", "24", "12", " ", "-12" }, 0, 5, false };
        case 1:  return { true, 15, { "18", "12", "6", " ", "-6 ", "-12" }, 0, 3, false };
        case 2:  return { false, 15, { "18", "12", "+6", " ", "-6", "-12", "-18" }, 0, 3, true };
        case 3:  return { false, 30, { "230 Hz", "140 Hz", "90 Hz", "60 Hz", "40 Hz", "20 Hz" }, 1, -1, false };
        case 4:  return { false, 15, { "60", "50", "40", "30", "20", "10", " 0" }, 0, -1, false };
        case 5:  return { false, 6, { "5", "4", "3", "2", "1", "0" }, 0, -1, false };
        case 6:  return { true, 15, { "10", "5", "", "-5", "-10", "-20", "-30", "-50", "-oo" }, 0, 2, false };
        case 7:  return { true, 15, { "18", "12", "+6", " ", "-6", "-12", "-18" }, 0, 3, false };
        case 8:  return { false, 15, { "+12", "+8", "+4", "0", "-4", "-8", "-12" }, 0, -1, false };
        case 9:  return { false, labelWidth, ownLabels, 0, -1, false };
        default: return { false, 0, {}, 0, -1, true };
    }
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

        if (type == 5)
            x1 = w - 8;

        if (type == 10 || (j == l.longMark && l.longIsFullWidth))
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

    const auto justification = type == 9 ? juce::Justification::centredLeft : juce::Justification::centredRight;
    const int boxX = l.left ? 0 : getWidth() - l.boxWidth;

    for (int i = 0; i < l.labels.size(); ++i)
    {
        const int j = l.firstLabelMark + i;
        g.drawText (l.labels[i], juce::Rectangle<float> ((float) boxX, markY (j), (float) l.boxWidth, 11.0f),
                    justification, false);
    }
}

} // namespace orva
