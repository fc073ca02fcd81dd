#include "GraphsTestSupport.h"

#include "controls/Palette.h"
#include "graphs/RtaCurve.h"
#include "support/Contrast.h"

#include <array>
#include <vector>

using namespace orva;
using namespace orva::test;

namespace
{
    constexpr int width = 200, height = 128; // two pixels a band, 128 pixels for the range

    /** The curve fed with known band values, one frame per paint. */
    class RtaCurveFrames : public ::testing::Test
    {
    protected:
        RtaCurveFrames()
        {
            values.fill (-32768);
            curve.dataSource = [this] { return values.data(); };
            curve.peakHoldSeconds = [this] { return peakHold; };
            curve.onGainChanged = [this] (double db) { reported.push_back (db); };
            curve.setBounds (0, 0, width, height);
        }

        void setAll (double db) { values.fill ((int16_t) (db * 256)); }

        /** One frame: new values arrived and the curve painted them. */
        juce::Image frame()
        {
            curve.setNewData();
            return snapshot (curve);
        }

        /** The top of band i's bar as drawn (height if none). */
        int drawnTop (const juce::Image& image, int band)
        {
            const int x = band * width / RtaCurve::bandCount;
            for (int y = 0; y < height; ++y)
                if (image.getPixelAt (x, y).getBlue() > 100 && image.getPixelAt (x, y).getRed() < 60)
                    return y;
            return height;
        }

        std::array<int16_t, RtaCurve::bandCount> values {};
        int peakHold = 0;
        std::vector<double> reported;
        RtaCurve curve;
    };
}

// With 18 dB of gain over a 30 dB range, a band at -18 dB fills the height
// and one at -48 dB draws nothing; the drawn picture says so, and a paint
// without new values draws the same again and moves nothing.
TEST_F (RtaCurveFrames, GainAndRangePlaceTheBars)
{
    curve.configure (30, false, 18.0, false);
    setAll (-48.0);
    values[10] = -18 * 256;
    values[50] = -33 * 256; // half way

    const auto image = frame();
    EXPECT_EQ (curve.getBarHeight (10), height);
    EXPECT_EQ (curve.getBarHeight (50), height / 2);
    EXPECT_EQ (curve.getBarHeight (80), 0);
    EXPECT_EQ (drawnTop (image, 10), 0);
    EXPECT_EQ (drawnTop (image, 50), height / 2);
    EXPECT_EQ (drawnTop (image, 80), height);

    values[50] = -18 * 256;
    const auto again = snapshot (curve); // a repaint from elsewhere
    EXPECT_EQ (drawnTop (again, 50), height / 2);
    EXPECT_EQ (curve.getBarHeight (50), height / 2);
}

// Peak hold 2 s: the peak stays for 40 frames without a higher value, then
// falls by 25 units (about 0.1 dB) a frame; its marker is drawn above the bar.
TEST_F (RtaCurveFrames, HeldPeakWaitsThenFalls)
{
    peakHold = 2;
    curve.configure (30, false, 0.0, false);
    setAll (-10.0);
    frame();
    const int held = curve.getPeak (20);
    EXPECT_EQ (held, -10 * 256);

    setAll (-20.0);
    for (int f = 1; f < 40; ++f)
    {
        frame();
        ASSERT_EQ (curve.getPeak (20), held) << "frame " << f;
    }
    frame();
    EXPECT_EQ (curve.getPeak (20), held - 25);
    frame();
    EXPECT_EQ (curve.getPeak (20), held - 50);

    // The marker line at the held peak, above the lower bar.
    const auto image = frame();
    const int x = 20 * width / RtaCurve::bandCount;
    ASSERT_GT (curve.getMarkerHeight (20), curve.getBarHeight (20));
    EXPECT_TRUE (isNear (image.getPixelAt (x, height - curve.getMarkerHeight (20)), juce::Colour (Palette::rtaPeak)));
    EXPECT_FALSE (isNear (image.getPixelAt (x, height - curve.getMarkerHeight (20) - 3), juce::Colour (Palette::rtaPeak)));

    // Without peak hold the peak is the level and no marker is drawn.
    peakHold = 0;
    frame();
    frame();
    EXPECT_EQ (curve.getPeak (20), -20 * 256);
    EXPECT_LT (curve.getMarkerHeight (20), 0);
}

// Automatic gain, every band at -40 dB: after the first step it holds for 20
// frames (the comparison changed), then rises 0.25 dB a frame until the
// average after gain reaches -24 dB; the spectrograph aims at -28 dB.
TEST_F (RtaCurveFrames, AutomaticGainRisesToTheAverage)
{
    for (const bool spectrograph : { false, true })
    {
        SCOPED_TRACE (spectrograph ? "spectrograph" : "bars");
        RtaCurve fresh;
        fresh.dataSource = curve.dataSource;
        fresh.setBounds (0, 0, width, height);
        fresh.setSpectrograph (spectrograph);
        fresh.configure (30, false, 0.0, false);
        fresh.configure (30, true, 0.0, false);
        setAll (-40.0);

        std::vector<int> gains;
        for (int f = 0; f < 200; ++f)
        {
            fresh.setNewData();
            snapshot (fresh);
            gains.push_back (fresh.getGain());
        }

        EXPECT_EQ (gains[0], 64);
        if (! spectrograph)
        {
            EXPECT_EQ (gains[20], 64) << "held after the comparison changed";
            EXPECT_EQ (gains[21], 128);
        }
        else
        {
            EXPECT_EQ (gains[1], 128);
        }
        const int target = (spectrograph ? 12 : 16) * 256; // -40 dB + gain reaches -28 / -24 dB
        EXPECT_NEAR (gains.back(), target, 64);
    }
}

// A band that would go over 0 dB after gain pulls the gain down at once, so
// that it sits at 0 dB, and the gain then holds for 20 frames (bars); the
// owner hears of each step.
TEST_F (RtaCurveFrames, ALoudBandPullsTheGainDownAndHolds)
{
    curve.configure (30, true, 0.0, false);
    curve.configure (30, false, 30.0, false);
    curve.configure (30, true, 30.0, false);
    ASSERT_EQ (curve.getGain(), 30 * 256);

    setAll (-50.0);
    values[40] = -12 * 256;
    frame();
    EXPECT_EQ (curve.getGain(), 12 * 256);
    EXPECT_EQ (curve.getHoldFrames(), 20);
    ASSERT_FALSE (reported.empty());
    EXPECT_DOUBLE_EQ (reported.back(), 12.0);

    const auto before = reported.size();
    for (int f = 0; f < 20; ++f)
        frame();
    EXPECT_EQ (curve.getGain(), 12 * 256);
    EXPECT_EQ (reported.size(), before) << "a hold in bar mode reports nothing";
    frame();
    EXPECT_NE (curve.getGain(), 12 * 256);
}

// The spectrograph scrolls: each frame's row enters at the bottom in the
// palette's colour for its level, the older rows move up by one.
TEST_F (RtaCurveFrames, SpectrographScrollsRowsUp)
{
    curve.setSpectrograph (true);
    curve.configure (30, false, 0.0, false);
    setAll (0.0);            // the top of the palette: red
    frame();
    setAll (-60.0);          // below the palette: its first colour
    const auto image = frame();

    const auto top = juce::Colour (RtaCurve::paletteColour (249));
    const auto older = image.getPixelAt (width / 2, height - 2);
    const auto newest = image.getPixelAt (width / 2, height - 1);
    EXPECT_GT (older.getRed(), 150);
    EXPECT_LT (older.getGreen(), 60);
    EXPECT_LT (newest.getRed(), 20);
    EXPECT_EQ (top.getRed(), 255);
    EXPECT_EQ (juce::Colour (RtaCurve::paletteColour (75)).getBlue(), 255);
}

// The spectrograph's picture covers the whole curve: the source's name and
// the frequency grid still show over it, not only in bar mode.
TEST_F (RtaCurveFrames, SpectrographKeepsItsLabelAndGridOnTop)
{
    curve.setSpectrograph (true);
    curve.configure (30, false, 0.0, true);
    curve.setLabel ("Ch01", "Post");
    setAll (-15.0);
    juce::Image image;
    for (int i = 0; i < height; ++i) // the picture filled from bottom to top
        image = frame();

    const auto label = juce::Rectangle<int> (width - 104, 4, 100, 36);
    EXPECT_GE (textContrast (image, label), 4.5);

    const int x100Hz = (int) ((std::log (100.0) - 2.995732274) * 0.144764827 * width);
    EXPECT_GT (countInColumn (image, x100Hz, juce::Colour (Palette::curveGrid), 2), height / 2);
}
