/*
 * Checks meter bars, level and gain reduction meters, the indicator light and fader scales by
 * feeding them values, then reading back their geometry or the pixels of a snapshot. Values reach
 * a meter as integers in 1/256 dB. The meter turns them into a level that may fall slowly, and its
 * bar turns that level into an unlit offset: the pixels left dark, counted so that 0 is a full bar
 * and the bar's height an empty one. Meters are put into the fixture's page, since they learn from
 * its context whether metering is running.
 */
#include "ControlTestSupport.h"

#include "controls/FaderScale.h"
#include "controls/LevelMeter.h"
#include "controls/MeterLight.h"

using namespace orva;
using namespace orva::test;

namespace
{
    using Meters = ControlFixture;

    // The snapshot is taken at scale 1, so a pixel in the image has the same coordinates as in the
    // component. Bounds must be set first; no window is needed.
    juce::Image render (juce::Component& c)
    {
        return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
    }

    // Converts decibels to the 1/256 dB integers that update() takes: -7.5 becomes -1920. The cast
    // truncates toward zero.
    constexpr int dB (float x) { return (int) (x * 256.0f); }
}

// A new bar is empty and spans 80 dB, so -20 leaves 20/80 of its 100 pixels unlit. Values outside
// the range are clamped to a full or an empty bar.
TEST_F (Meters, BarOffsetFollowsTheDisplayValue)
{
    MeterBar bar;
    bar.setBounds (0, 0, 8, 100);
    EXPECT_EQ (bar.getUnlitOffset(), 100.0f);

    bar.setLevel (-20.0f);
    EXPECT_FLOAT_EQ (bar.getUnlitOffset(), 25.0f);
    bar.setLevel (3.0f);
    EXPECT_EQ (bar.getUnlitOffset(), 0.0f);
    bar.setLevel (-95.0f);
    EXPECT_EQ (bar.getUnlitOffset(), 100.0f);

    // With the range cut to 20 dB, -5 gives the same quarter that -20 gave before.
    bar.setRange (-20.0f);
    bar.setLevel (-5.0f);
    EXPECT_FLOAT_EQ (bar.getUnlitOffset(), 25.0f);
}

TEST_F (Meters, LevelFallsThreeThenOneDecibelAndStopsAboveTheValue)
{
    LevelMeter meter (LevelMeter::Type::level);
    hosted (meter);
    meter.setBounds (0, 0, 40, 145);

    // Starts at the top, so that the steps below have something to fall from.
    meter.update (0, 0);
    EXPECT_EQ (meter.getLevel (0), 0.0f);

    // The steps share one meter and depend on their order, as each fall starts from the level the
    // step before left. At -7.5 the level goes 0, -3, -6; a further 3 dB would pass the value, so
    // it takes 1 dB to -7 and stays there, 0.5 dB above.
    struct Step { float value; float level; };
    const Step steps[] = {
        { -7.5f, -3.0f }, { -7.5f, -6.0f }, { -7.5f, -7.0f }, { -7.5f, -7.0f }, // 3, 3, then 1 dB
        { -2.0f, -2.0f },                                                       // instant rise
        { -50.0f, -5.0f }, { -50.0f, -8.0f },
    };

    for (auto& s : steps)
    {
        meter.update (0, dB (s.value));
        EXPECT_EQ (meter.getLevel (0), s.level) << "value " << s.value;
    }
}

TEST_F (Meters, LevelScaleGivesTheTopTenDecibelsTwiceTheRoom)
{
    LevelMeter meter (LevelMeter::Type::level);
    hosted (meter);
    meter.setBounds (0, 0, 40, 145); // bars 6 .. 143: 137 pixels
    auto& bar = meter.getBar (0);
    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (18, 6, 12, 137));
    EXPECT_FLOAT_EQ (meter.getDivisionHeight(), 10.0f);

    // The top 10 dB are drawn at double size: -5 dB sits 10 units down an 80-unit scale. Below
    // them the shift stays at 10, so -30 dB sits at 40.
    meter.update (0, dB (-5.0f));
    EXPECT_FLOAT_EQ (bar.getUnlitOffset(), 137.0f * 10.0f / 80.0f);

    // Without the reset the level would fall just 3 dB, from -5 to -8, instead of showing -30 at
    // once.
    meter.reset();
    meter.update (0, dB (-30.0f));
    EXPECT_FLOAT_EQ (bar.getUnlitOffset(), 137.0f * 40.0f / 80.0f);

    meter.update (0, 0);
    EXPECT_EQ (bar.getUnlitOffset(), 0.0f);
    meter.update (0, dB (12.0f));
    EXPECT_EQ (bar.getUnlitOffset(), 0.0f) << "never overfilled";
}

TEST_F (Meters, LowestValueLeavesAnEmptyBar)
{
    LevelMeter meter (LevelMeter::Type::levelCompact, 2);
    hosted (meter);
    meter.setBounds (0, 0, 24, 145);
    EXPECT_EQ (meter.getBar (1).getBounds().getX(), 13);

    // The lowest 16-bit value is -128 dB, far below the floor; a meter that has shown nothing yet
    // reports the -70 floor for it.
    meter.update (1, -32768);
    EXPECT_EQ (meter.getLevel (1), -70.0f);
    EXPECT_EQ (meter.getBar (1).getUnlitOffset(), 137.0f);

    meter.update (1, 0);
    // Thirty messages at 3 dB each cover 90 dB, more than the 70 from top to floor.
    for (int i = 0; i < 30; ++i)
        meter.update (1, -32768);

    // Steps of 3 from 0 reach -69 and then -72, so the level may end below the floor; the bar must
    // still be exactly empty.
    EXPECT_LE (meter.getLevel (1), -70.0f);
    EXPECT_EQ (meter.getBar (1).getUnlitOffset(), 137.0f);
}

TEST_F (Meters, GainReductionBarGrowsWithTheReduction)
{
    struct Case { LevelMeter::Type type; float value; float shownFraction; };
    const Case cases[] = {
        { LevelMeter::Type::reduction60, 0.0f, 0.0f },     // no reduction
        { LevelMeter::Type::reduction60, 4.0f, 0.0f },     // above 0: clamped to none
        { LevelMeter::Type::reduction60, -30.0f, 0.5f },
        { LevelMeter::Type::reduction60, -75.0f, 1.0f },   // beyond the scale: full
        { LevelMeter::Type::reduction18, -6.0f, 1.0f / 3.0f },
        { LevelMeter::Type::reduction12, -12.0f, 1.0f },
        { LevelMeter::Type::smallReduction9, -3.0f, 1.0f / 3.0f },
        { LevelMeter::Type::smallReduction30, -15.0f, 0.5f },
    };

    for (auto& c : cases)
    {
        // A new meter for each case keeps the fall from an earlier value out of the result.
        LevelMeter meter (c.type);
        hosted (meter);
        meter.setBounds (0, 0, 40, 100);
        meter.update (0, dB (c.value));
        auto& bar = meter.getBar (0);
        // The lit part is what the offset leaves over, measured against the bar's own height
        // because the meter's border takes some of the 100 pixels. For example, -6 dB on the 18 dB
        // scale lights a third.
        const float lit = (float) bar.getHeight() - bar.getUnlitOffset();
        EXPECT_NEAR (lit / (float) bar.getHeight(), c.shownFraction, 0.001) << "type " << (int) c.type << " value " << c.value;
    }
}

TEST_F (Meters, TypesHaveTheirFloorsBarsAndColours)
{
    // Indexed by the numeric value of the type, so the array must keep the order of the
    // enumeration.
    const float floors[] = { -70, -70, -60, -18, -12, -9, -30 };
    for (int t = 0; t <= 6; ++t)
        EXPECT_EQ (LevelMeter::floorOf (static_cast<LevelMeter::Type> (t)), floors[t]);

    LevelMeter level (LevelMeter::Type::level);
    hosted (level);
    EXPECT_EQ (level.getBar (0).getBarColour(), juce::Colour (0xff00ec27).withMultipliedAlpha (0.5f));
    LevelMeter blue (LevelMeter::Type::reduction12);
    hosted (blue);
    EXPECT_EQ (blue.getBar (0).getBarType(), MeterBar::BarType::hangingBlue);
    EXPECT_EQ (blue.getBar (0).getBarColour(), juce::Colour (0xff2070ff));
    // Two channels are asked for, but the small reduction type has a single bar.
    LevelMeter small (LevelMeter::Type::smallReduction9, 2);
    hosted (small);
    EXPECT_EQ (small.getBarCount(), 1);
    small.setBounds (0, 0, 5, 50);
    EXPECT_EQ (small.getBar (0).getBounds(), juce::Rectangle<int> (1, 1, 3, 47));
}

TEST_F (Meters, DisconnectDropsEveryMeterToTheBottom)
{
    LevelMeter level (LevelMeter::Type::level, 2);
    hosted (level);
    LevelMeter reduction (LevelMeter::Type::reduction18);
    hosted (reduction);
    level.setBounds (0, 0, 40, 145);
    reduction.setBounds (0, 0, 40, 100);
    // Gives every bar something to lose. A normal update would lower the levels by 3 dB at most,
    // so reaching the floor in one message shows that the stop bypasses the slow fall.
    level.update (0, 0);
    level.update (1, dB (-3.0f));
    reduction.update (0, dB (-9.0f));

    // What the comms side does on disconnect: the store is zeroed (0 dB!)
    // and every block is announced once more.
    metersRunning = false;
    level.update (0, 0);
    level.update (1, 0);
    reduction.update (0, 0);

    for (int c = 0; c < 2; ++c)
    {
        EXPECT_EQ (level.getLevel (c), -70.0f);
        EXPECT_EQ (level.getBar (c).getUnlitOffset(), (float) level.getBar (c).getHeight());
    }
    EXPECT_EQ (reduction.getBar (0).getUnlitOffset(), (float) reduction.getBar (0).getHeight());
}

TEST_F (Meters, LevelBarIsGreenBelowAndRedAtTheTop)
{
    MeterBar bar (MeterBar::BarType::risingLevel);
    bar.setBounds (0, 0, 10, 200);
    bar.setLevel (0.0f);
    const auto image = render (bar);

    // Samples near the bottom, near the top and a tenth of the way down, where red and green are
    // both strong because the colours blend.
    EXPECT_EQ (image.getPixelAt (5, 195), juce::Colour (0xff00ec27));
    const auto top = image.getPixelAt (5, 1);
    EXPECT_GT (top.getRed(), 240);
    EXPECT_LT (top.getGreen(), 30);
    const auto tenth = image.getPixelAt (5, 20);
    EXPECT_GT (tenth.getRed(), 200);
    EXPECT_GT (tenth.getGreen(), 200);

    // Halfway down the scale: row 90 lies above the edge of the lit part and row 110 below it.
    bar.setLevel (-40.0f);
    const auto half = render (bar);
    EXPECT_EQ (half.getPixelAt (5, 90), juce::Colours::black) << "the unlit slot";
    EXPECT_GT (half.getPixelAt (5, 110).getGreen(), 100);
    EXPECT_TRUE (bar.isOpaque()) << "a moving bar must not repaint what lies behind it";
}

TEST_F (Meters, LedShowsRedOrDarkRed)
{
    MeterLight led (MeterLight::Type::red);
    led.setBounds (0, 0, 15, 3);
    // A new light is off, which shows as dark red and not as an empty area.
    EXPECT_EQ (render (led).getPixelAt (7, 1), juce::Colour (0xff4d0000));
    led.setOn (true);
    EXPECT_EQ (render (led).getPixelAt (7, 1), juce::Colour (0xffff0000));
}

TEST_F (Meters, FaderScaleMarksSitOnTheirDivisions)
{
    using S = FaderScale::Style;
    struct Case { S type; int divisions; int longMarkX; int longMark; };
    const Case cases[] = { { S::micGain, 6, 4, 5 }, { S::faderLevel, 8, 4, 2 }, { S::trimLeft, 6, 4, 3 } };

    for (auto& c : cases)
    {
        FaderScale scale (c.type);
        // The scale keeps 5 pixels free above the first mark and below the last, so this height
        // gives 12 pixels per division: six divisions need 82.
        scale.setBounds (0, 0, 40, 10 + 12 * c.divisions);
        EXPECT_EQ (scale.getDivisions(), c.divisions);
        EXPECT_FLOAT_EQ (scale.getDivisionHeight(), 12.0f);

        const auto image = render (scale);
        // There is one mark more than divisions. Two rows below a mark the picture is fully
        // transparent, so the scale paints no background.
        for (int j = 0; j <= c.divisions; ++j)
        {
            EXPECT_EQ (image.getPixelAt (30, 12 * j + 5), juce::Colour (0xff8a8a8a)) << (int) c.type << " mark " << j;
            EXPECT_EQ (image.getPixelAt (30, 12 * j + 7).getAlpha(), 0) << (int) c.type << " mark " << j;
        }

        // The chosen mark reaches further left than the column tested above; for the first case
        // that is x 5 on row 65.
        EXPECT_EQ (image.getPixelAt (c.longMarkX + 1, 12 * c.longMark + 5), juce::Colour (0xff8a8a8a)) << (int) c.type;
    }

    FaderScale dim (FaderScale::Style::bareTicks);
    dim.setBright (false);
    dim.setBounds (0, 0, 20, 70);
    EXPECT_EQ (render (dim).getPixelAt (1, 5), juce::Colour (0xff111111));
}

TEST_F (Meters, OwnLabelsMakeOneDivisionEachWithALastTick)
{
    FaderScale scale (FaderScale::Style::ownLabels);
    scale.setLabels ({ "A", "B", "C", "D" }, 20);
    scale.setBounds (0, 0, 40, 90);
    EXPECT_EQ (scale.getDivisions(), 4);
    EXPECT_FLOAT_EQ (scale.getDivisionHeight(), 20.0f);
    // Four divisions of 20 pixels after the 5-pixel margin put the closing tick on row 85, below
    // the last label's division.
    EXPECT_EQ (render (scale).getPixelAt (10, 85), juce::Colour (0xff8a8a8a));
}
