/*
 * Draws controls into images and compares exact pixel colours, so a smeared tick, a wrong palette
 * colour or a picture painted over fails a test. A control first gets its bounds and state, then a
 * snapshot is taken at GUI scale 1 or 2, and pixels are read from that image. Positions in the
 * image are the control's own coordinates times the scale, which isCrispRow works out for the tick
 * tests.
 */
#include "ControlTestSupport.h"

#include "controls/FxFader.h"
#include "controls/LevelMeter.h"
#include "controls/ScaledFader.h"
#include "controls/TextSwitch.h"

using namespace orva;
using namespace orva::test;

namespace
{
    using Rendering = ControlFixture;

    /** True when a one-pixel line at y (GUI scale 1) covers exactly `scale`
        rows of the snapshot in that colour: no smearing into neighbours. */
    bool isCrispRow (const juce::Image& image, int x, int y, float scale, juce::Colour colour)
    {
        // The cast allows for whole scales only. With y = 5 at scale 2, rows 10 and 11 must have
        // the colour and rows 9 and 12 must not.
        const int s = (int) scale;
        for (int r = 0; r < s; ++r)
            if (image.getPixelAt (x * s, y * s + r) != colour)
                return false;

        return image.getPixelAt (x * s, y * s - 1) != colour
            && image.getPixelAt (x * s, y * s + s) != colour;
    }
}

TEST_F (Rendering, ChannelFaderTicksAreCrispAtBothScales)
{
    for (bool on : { true, false })
    {
        // The strip is handed the address of the loop variable, so it is built inside the body,
        // where it is destroyed before `on`.
        ScaledFader strip (ScaledFader::Style::channel, 1, &on);
        hosted (strip);
        strip.setBounds (0, 0, 60, 300);
        const int t = strip.travelTop();
        const auto colour = juce::Colour (on ? 0xffededed : 0xff8a8a8a);

        for (float scale : { 1.0f, 2.0f })
        {
            const auto image = strip.createComponentSnapshot (strip.getLocalBounds(), true, scale);
            ASSERT_EQ (image.getWidth(), (int) (60 * scale));

            // Truncation puts these ticks 0, 41, 83 and 124 pixels below the travel's top: 4 *
            // 10.375 is 41.5, cut to 41.
            for (int i : { 0, 4, 8, 12 })
                EXPECT_TRUE (isCrispRow (image, 14, t + (int) (i * 10.375f), scale, colour))
                    << "tick " << i << " at scale " << scale;

            // The 0 dB tick runs on to 3 pixels before the edge, the others stop at 11.
            EXPECT_EQ (image.getPixelAt ((int) (56 * scale), (int) ((t + 41) * scale)), colour);
            // Row 20 is tick 2 (20.75 cut). In a strip 60 wide, short ticks end at 49 and the long
            // one at 57, so x = 56 tells them apart.
            EXPECT_NE (image.getPixelAt ((int) (56 * scale), (int) ((t + 20) * scale)), colour);
        }
    }
}

TEST_F (Rendering, ButtonFacesUseThePaletteAtDoubleScale)
{
    TextSwitch button;
    button.setButtonText ("Mute");
    button.setBounds (0, 0, 60, 24);

    auto image = button.createComponentSnapshot (button.getLocalBounds(), true, 2.0f);
    EXPECT_EQ (image.getPixelAt (10, 40), juce::Colour (0xff8a8a8a));

    button.setToggleState (true, juce::dontSendNotification);
    // A snapshot does not follow later changes, so the new state needs another one.
    image = button.createComponentSnapshot (button.getLocalBounds(), true, 2.0f);
    EXPECT_EQ (image.getPixelAt (10, 40), juce::Colour (0xff63a9ff));

    // Its on colour is also its on-text colour: the label must still show,
    // dark on the light blue, where light text would hardly read.
    int textPixels = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y) == juce::Colour (0xff212121))
                ++textPixels;

    EXPECT_GT (textPixels, 20);
}

TEST_F (Rendering, MeterScaleTicksAreCrisp)
{
    LevelMeter meter (LevelMeter::Type::level);
    hosted (meter);
    meter.setBounds (0, 0, 40, 145);
    const auto image = meter.createComponentSnapshot (meter.getLocalBounds(), true, 2.0f);

    for (int b = 0; b < 7; ++b)
        EXPECT_TRUE (isCrispRow (image, 14, 5 + 20 * b, 2.0f, juce::Colour (0xff8a8a8a))) << b;
}

TEST_F (Rendering, EffectFaderPictureIsNotDrawnOver)
{
    juce::Image cap (juce::Image::ARGB, 20, 10, true);
    juce::Graphics (cap).fillAll (juce::Colours::magenta);
    std::unique_ptr<Parameter> level (Parameter::real ("level", 0, 0.0f, 100.0f, 101, "%.0f"));
    level->setIndex (50);

    FxFader fader (cap);
    hosted (fader);
    fader.setBounds (0, 0, 30, 110);
    fader.bind (level.get());
    const auto area = fader.capBounds();
    // A 10-pixel cap in 110 leaves 100 pixels of travel, so index 50 of 100 puts its top at 50;
    // across, (30 - 20) / 2 is 5.
    EXPECT_EQ (area, juce::Rectangle<int> (5, 50, 20, 10));

    const auto image = fader.createComponentSnapshot (fader.getLocalBounds(), true, 2.0f);
    EXPECT_EQ (image.getPixelAt (2 * area.getCentreX(), 2 * area.getCentreY()), juce::Colours::magenta);
}
