/*
 * Turns raw meter messages into the movement of one or two MeterBars and draws the scale beside
 * them. update() converts the value and sends it to updateLevel, which adds a slow fall, or to
 * updateReduction, which turns it round for a bar hanging from the top. The stored levels and the
 * bars have to agree, so reset() sets both. resized() places and shows the bars and works out the
 * division height that the scale painting uses, so it has to run before the first paint.
 */
#include "LevelMeter.h"

#include "ControlContext.h"
#include "Palette.h"

namespace orva
{

namespace
{
    MeterBar::BarType barTypeOf (bool levelType, LevelMeter::Type type) noexcept
    {
        if (levelType)                            return MeterBar::BarType::risingLevelAlt;
        if (type == LevelMeter::Type::reduction12) return MeterBar::BarType::hangingBlue;
        return MeterBar::BarType::hangingRed;
    }

    juce::Colour barColourOf (bool levelType, LevelMeter::Type type) noexcept
    {
        if (levelType)                            return juce::Colour (Palette::meterGreen).withMultipliedAlpha (0.5f);
        if (type == LevelMeter::Type::reduction12) return juce::Colour (Palette::meterBlue);
        return juce::Colour (Palette::meterRed);
    }

    /** Levels give the top 10 dB twice the room of the rest. */
    float levelDisplay (float level) noexcept
    {
        // Both branches meet at -20 for a level of -10, so the bar does not jump there. -5 becomes
        // -10, and the floor of -70 becomes -80, the empty end of the bar's range.
        return level > -10.0f ? 2.0f * level : level - 10.0f;
    }
}

float LevelMeter::floorOf (Type t) noexcept
{
    // Indexed by rankOf(), so the entries must keep the order of the Type enum.
    static const float floors[] = { -70.0f, -70.0f, -60.0f, -18.0f, -12.0f, -9.0f, -30.0f };
    return floors[rankOf (t)];
}

// The later initialisers call isSmall() and isLevelType(), which read type, so type has to stay
// declared ahead of the members that depend on it.
LevelMeter::LevelMeter (Type meterType, int count)
    : type (meterType),
      compact (type == Type::levelCompact),
      showLabels (type != Type::levelCompact),
      barCount (isSmall() ? 1 : juce::jlimit (1, 2, count)),
      topMargin (isSmall() ? 0 : 5),
      divisions (isLevelType() ? 7 : 6)
{
    setInterceptsMouseClicks (false, false);

    for (auto& bar : bars)
    {
        bar.setBarType (barTypeOf (isLevelType(), type));
        bar.setBarColour (barColourOf (isLevelType(), type));
        // Level bars take stretched values from levelDisplay(), hence -80 and not the floor of
        // -70; reduction bars take their values unchanged.
        bar.setRange (isLevelType() ? -80.0f : floorOf (type));
        addChildComponent (bar);
    }

    levels[0] = levels[1] = getFloor();
}

void LevelMeter::setBright (bool shouldBeBright)
{
    bright = shouldBeBright;
    repaint();
}

void LevelMeter::setBarCount (int count)
{
    if (isSmall())
        return;

    barCount = juce::jlimit (1, 2, count);
    // The size has not changed, so JUCE would not call this; it shows or hides the second bar and
    // also empties the meter.
    resized();
}

void LevelMeter::reset()
{
    levels[0] = levels[1] = getFloor();

    for (auto& bar : bars)
        bar.setEmpty();
}

void LevelMeter::update (int channel, int raw)
{
    // While the meters are stopped, an arriving value empties both bars instead of being shown.
    if (! ControlContext::of (*this).areMetersRunning())
    {
        reset();
        return;
    }

    // A channel without a bar of its own goes to the nearest one: on a one-bar meter channel 1
    // drives bar 0.
    const int c = juce::jlimit (0, barCount - 1, channel);
    // For example, a raw value of -2560 is -10 dB.
    const float x = (float) raw / 256.0f;

    if (isLevelType())
        updateLevel (c, x);
    else
        updateReduction (c, x);
}

void LevelMeter::updateLevel (int c, float x)
{
    float& level = levels[c];

    // A rise is shown at once; a fall is spread over several messages.
    if (x > level)
        level = x;
    else if (level > getFloor())
    {
        // Falls by 3 dB per message while the new value is further away than that, then by 1 dB,
        // so a step never passes the target. From -10 towards -20 the level goes -13, -16, -19 and
        // rests there, as another 1 dB would not stay above -20.
        if (level - 3.0f > x)
            level -= 3.0f;
        else if (level - 1.0f > x)
            level -= 1.0f;
    }

    bars[c].setLevel (levelDisplay (level));
}

void LevelMeter::updateReduction (int c, float x)
{
    const float floor = getFloor();
    // Mirrors the value within the range: on the 18 dB scale a value of -6 gives -18 + 6 = -12,
    // which lights the top third of the bar. A value of 0 gives -18, an empty bar, and -18 or less
    // gives 0, a full one.
    float v = floor - x > 0.0f ? 0.0f : floor - x;

    if (v < floor)
        v = floor;

    // reset() stores the floor and empties the bars together, so an equal value means that the bar
    // already shows it.
    if (v == levels[c])
        return;

    levels[c] = v;
    bars[c].setLevel (v);
}

void LevelMeter::resized()
{
    const int h = getHeight();
    const int m = topMargin;
    const int barTop = m + 1;
    const int barHeight = juce::jmax (0, h - 2 - barTop);

    // Hides both bars first, so that going from two bars to one leaves no second bar behind.
    for (auto& bar : bars)
        bar.setVisible (false);

    switch (type)
    {
        case Type::level:
        case Type::levelCompact:
        {
            const bool one = barCount == 1;
            const int x0 = type == Type::level ? (one ? 18 : 15) : (one ? 5 : 3);
            const int width = one ? 12 : 8;
            bars[0].setBounds (x0, barTop, width, barHeight);
            bars[1].setBounds (x0 + 10, barTop, width, barHeight);
            break;
        }
        case Type::reduction60:
        case Type::reduction18:
        case Type::reduction12:
            bars[0].setBounds (14, 1, 8, juce::jmax (0, h - 3));
            break;
        default:
            bars[0].setBounds (1, barTop, 3, barHeight);
            break;
    }

    for (int i = 0; i < barCount; ++i)
        bars[i].setVisible (true);

    // Level scales have a short tick halfway through each division, so their unit is half a
    // division: a height of 145 less the margin of 5, over 14, gives 10 pixels.
    divisionHeight = isLevelType() ? (float) (h - m) / (float) (2 * divisions)
                                   : (float) (h - m) / (float) divisions;
    // The stored levels return to the floor too, so after a resize the bars wait for the next
    // message.
    reset();
    repaint();
}

void LevelMeter::paint (juce::Graphics& g)
{
    if (isSmall())
    {
        g.fillAll (juce::Colour (Palette::black));
        return;
    }

    if (isLevelType())
        paintLevelScale (g);
    else
        paintReductionScale (g);
}

void LevelMeter::paintLevelScale (juce::Graphics& g) const
{
    const auto tickColour = juce::Colour (bright ? Palette::inactiveLight : Palette::panelDarkest);
    const auto labelColour = juce::Colour (bright ? Palette::text : Palette::panelDarkest);
    const float w = (float) getWidth();
    const float m = (float) topMargin;
    const float dh = divisionHeight;

    g.setColour (tickColour);

    for (int b = 0; b < divisions; ++b)
    {
        g.fillRect (juce::Rectangle<float> (13.0f, std::floor (m + 2.0f * (float) b * dh), w - 13.0f, 1.0f));
        g.fillRect (juce::Rectangle<float> (15.0f, std::floor (m + (2.0f * (float) b + 1.0f) * dh), w - 17.0f, 1.0f));
    }

    g.fillRect (juce::Rectangle<float> (4.0f, m, w - 4.0f, 1.0f));
    g.fillRect (juce::Rectangle<float> (4.0f, (float) getHeight() - 1.0f, w - 4.0f, 1.0f));

    if (! showLabels)
        return;

    static const char* const labels[] = { " -5", "-10", "-20", "-30", "-40", "-50" };
    g.setColour (labelColour);
    g.setFont (juce::Font ("Arial", 9.0f, juce::Font::plain));

    for (int i = 0; i < 6; ++i)
    {
        // Label i belongs to the long tick i + 1, because the top line carries no text. The first
        // two labels are 5 dB apart and the others 10 dB, at equal distances.
        const float tickY = std::floor (m + (float) (2 * (i + 1)) * dh);
        g.drawText (labels[i], juce::Rectangle<float> (0.0f, tickY - 5.0f, 13.0f, 10.0f),
                    juce::Justification::centredRight, false);
    }
}

void LevelMeter::paintReductionScale (juce::Graphics& g) const
{
    static const char* const labels[3][6] = {
        { " 10", " 20", " 30", " 40", " 50", " 60" },
        { "  3", "  6", "  9", " 12", " 15", " 18" },
        { "  2", "  4", "  6", "  8", " 10", " 12" } };

    const auto tickColour = juce::Colour (bright ? Palette::inactiveLight : Palette::panelDarkest);
    const auto labelColour = juce::Colour (bright ? Palette::text : Palette::panelDarkest);
    const float w = (float) getWidth();
    const float m = (float) topMargin;
    const float dh = divisionHeight;
    // The rows follow the three scaled reduction types in enum order, so reduction12 reads row 4 -
    // 2 = 2. Other types would index outside the table; paint() keeps them away.
    const auto& texts = labels[rankOf (type) - rankOf (Type::reduction60)];

    g.setFont (juce::Font ("Arial", 9.0f, juce::Font::plain));

    for (int b = 1; b <= divisions; ++b)
    {
        // With a height of 125 the sixth tick would fall on 125, just outside, and is held at 124.
        const float tickY = std::floor (juce::jmin (m + (float) b * dh, (float) getHeight() - 1.0f));
        g.setColour (tickColour);
        g.fillRect (juce::Rectangle<float> (6.0f, tickY, w - 18.0f, 1.0f));
        g.setColour (labelColour);
        // The last division ends at the bottom edge; its label stays inside.
        const float labelY = juce::jmin (tickY - 6.0f, (float) getHeight() - 10.0f);
        g.drawText (texts[b - 1], juce::Rectangle<float> (w - 12.0f, labelY, 12.0f, 10.0f),
                    juce::Justification::centredRight, false);
    }
}

} // namespace orva
