/*
 * Checks the fader strip as a whole: its layout, the drag and wheel behaviour it takes from the
 * preferences, channel selection on a move, the optional knob, and its level and reduction meters.
 * Mouse events go straight to the strip's slider, which writes the bound parameter; in the other
 * direction a test changes the parameter and calls a refresh. Preferences and the metering state
 * come from the context of the page the strip sits in, and a changed preference takes effect when
 * the strip is laid out again.
 */
#include "ControlTestSupport.h"

#include "controls/ScaledFader.h"

using namespace orva;
using namespace orva::test;

namespace
{
    // The position in this list is the index that a selection takes: Ch01 is 0 and Bus3 is 23.
    const char* const stripNames[] = {
        "Ch01", "Ch02", "Ch03", "Ch04", "Ch05", "Ch06", "Ch07", "Ch08", "Ch09", "Ch10", "Ch11", "Ch12",
        "Ch13", "Ch14", "Ch15", "Ch16", "Aux", "Fx1", "Fx2", "Fx3", "Fx4", "Bus1", "Bus2", "Bus3",
        "Bus4", "Bus5", "Bus6", "Send1", "Send2", "Send3", "Send4", "LR", "MON" };

    class ChannelFader : public ControlFixture
    {
    protected:
        ChannelFader()
        {
            // Put into the page before it gets its bounds, so that the first layout can already
            // read the preferences.
            hosted (strip);
            strip.setBounds (0, 0, 60, 300);
            strip.bindFader (&param ("/ch/01/mix/fader"));
        }

        Parameter& fader() { return param ("/ch/01/mix/fader"); }

        /** Drags the fader slider from its middle by dy pixels. */
        void dragFader (float dy, juce::ModifierKeys mods = {})
        {
            auto& s = strip.getFaderSlider();
            Mouse (s).dragBy (s.getLocalBounds().getCentre().toFloat(), dy, mods);
        }

        // Sets the parameter to 0 and refreshes the slider first, so each drag starts from the
        // bottom whatever an earlier one left. Returns the index reached; dy must be negative to
        // move up.
        int dragFromBottom (float dy)
        {
            fader().setIndex (0);
            strip.refreshFader();
            dragFader (dy);
            return fader().getIndex();
        }

        ScaledFader strip { ScaledFader::Style::channel, 2 };
    };
}

TEST_F (ChannelFader, LaysOutItsPartsAtTheirRectangles)
{
    EXPECT_EQ (strip.getFaderSlider().getBounds(), juce::Rectangle<int> (12, 1, 36, 300));
    EXPECT_EQ (strip.getFaderSlider().getName(), "main");
    // The two level bars are 2 pixels wide with a gap of one between them.
    EXPECT_EQ (strip.getLevelMeter (0).getBounds(), juce::Rectangle<int> (48, 90, 2, 123));
    EXPECT_EQ (strip.getLevelMeter (1).getBounds().getX(), 51);
    EXPECT_FALSE (strip.getKnobSlider().isVisible());

    strip.setKnobShown (true);
    EXPECT_EQ (strip.getKnobSlider().getBounds(), juce::Rectangle<int> (48, 6, 12, 106));
    EXPECT_EQ (strip.getReductionMeter().getBounds(), juce::Rectangle<int> (48, 12, 2, 47));
    EXPECT_EQ (strip.getKnobSlider().getName(), "auto");
    EXPECT_EQ (strip.getKnobSlider().getSliderStyle(), juce::Slider::ThreeValueVertical);

    ScaledFader small (ScaledFader::Style::meter80);
    hosted (small);
    small.setBounds (0, 0, 40, 200);
    EXPECT_EQ (small.getFaderSlider().getBounds(), juce::Rectangle<int> (11, 0, 26, 200));
    // In this style the meter lies within the slider's area, not beside it as in the channel
    // style.
    EXPECT_EQ (small.getLevelMeter (0).getBounds(), juce::Rectangle<int> (22, 9, 8, 182));
    EXPECT_EQ (small.getFaderSlider().getName(), "knob");

    ScaledFader send (ScaledFader::Style::send);
    hosted (send);
    send.setBounds (0, 0, 40, 200);
    EXPECT_EQ (send.getFaderSlider().getWidth(), 28);
}

TEST_F (ChannelFader, CapMeetsTheScaleTicks)
{
    // Tick i of the 17 sits at t + trunc (i * 10.375); index 767 is 0 dB at tick 4.
    for (bool knob : { false, true })
    {
        strip.setKnobShown (knob);
        auto& s = strip.getFaderSlider();
        // Read again for each knob setting, as the expected positions are counted from the top of
        // the travel.
        const int t = strip.travelTop();

        // The slider reports positions relative to itself, hence the added y. The travel is 166
        // pixels for 1023 steps: index 767 is 256 steps down, about 41.5 pixels, within one of the
        // tick at 41.
        EXPECT_NEAR (s.getPositionOfValue (1023.0) + s.getY(), t, 0.5) << knob;
        EXPECT_NEAR (s.getPositionOfValue (767.0) + s.getY(), t + 41, 1.0) << knob;
        EXPECT_NEAR (s.getPositionOfValue (511.0) + s.getY(), t + 83, 1.0) << knob;
        EXPECT_NEAR (s.getPositionOfValue (0.0) + s.getY(), t + 166, 0.5) << knob;
    }
}

TEST_F (ChannelFader, FullDragIsHeightLess36OrTwiceTheHeightWhenFine)
{
    // 300 - 36 pixels cover the full range, so half of that, 132, reaches about index 512.
    EXPECT_EQ (strip.getFaderSlider().getMouseDragSensitivity(), 264);
    EXPECT_EQ (dragFromBottom (-264.0f), 1023);
    EXPECT_NEAR (dragFromBottom (-132.0f), 512, 1);

    root->localPrefs->fdrfine->setIndex (1);
    strip.resized(); // the owner lays the strip out again on the preference's record

    EXPECT_EQ (strip.getFaderSlider().getMouseDragSensitivity(), 600);
    // In fine mode the range takes 2 * 300 pixels: 264 / 600 of 1023 is about 450.
    EXPECT_NEAR (dragFromBottom (-264.0f), 450, 1);
    EXPECT_EQ (dragFromBottom (-600.0f), 1023);
    EXPECT_EQ (sink.records.back().parameter(), &fader());
}

TEST_F (ChannelFader, MovingAFaderSelectsItsChannelWhenAutoSelectIsOn)
{
    std::unique_ptr<Parameter> selected (Parameter::enumeration ("selidx", 100, stripNames));
    const ControlContext withSelection { root->localPrefs, selected.get(), [this] { return metersRunning; } };
    // The strip is already in the page and picks up the replaced context through it.
    host.setControlContext (&withSelection);
    // The preference is a set of flags; this one is the second.
    auto& autosel = *root->localPrefs->autosel;

    ScaledFader bus (ScaledFader::Style::channel);
    hosted (bus);
    bus.setBounds (0, 0, 60, 300);
    bus.bindFader (&param ("/bus/3/mix/fader"));
    ScaledFader dca (ScaledFader::Style::channel);
    hosted (dca);
    dca.setBounds (0, 0, 60, 300);
    dca.bindFader (&param ("/dca/2/fader"));

    auto move = [] (ScaledFader& f)
    {
        auto& s = f.getFaderSlider();
        Mouse (s).dragBy (s.getLocalBounds().getCentre().toFloat(), -20.0f);
    };

    // Every flag used here except the second is set, so the move must leave the selection alone.
    autosel.setIndex (1 | 4);
    move (bus);
    EXPECT_EQ (selected->getIndex(), 0);

    autosel.setIndex (2);
    move (bus);
    EXPECT_EQ (selected->getIndex(), 23);
    move (strip);
    EXPECT_EQ (selected->getIndex(), 0);

    // A selection that none of the earlier moves produced, so an unwanted change would show.
    selected->setIndex (5);
    move (dca);
    EXPECT_EQ (selected->getIndex(), 5) << "a DCA is not a channel";
}

TEST_F (ChannelFader, WheelIsOffForFaderAndKnobWithThePreference)
{
    strip.setKnobShown (true);
    std::unique_ptr<Parameter> knobLevel (Parameter::real ("level", 0, -144.0f, 10.0f, 161, "#l"));
    strip.bindKnob (knobLevel.get());
    // A middle value leaves room for the wheel to move the fader.
    fader().setIndex (500);
    strip.refreshFader();

    root->localPrefs->mousewheeloff->setIndex (1);
    // The preference is read during layout, so the wheel stays as it was until this call.
    strip.resized();
    EXPECT_FALSE (strip.getFaderSlider().isScrollWheelEnabled());
    EXPECT_FALSE (strip.getKnobSlider().isScrollWheelEnabled());
    Mouse (strip.getFaderSlider()).wheel ({ 18.0f, 150.0f }, 0.5f);
    EXPECT_EQ (fader().getIndex(), 500);

    root->localPrefs->mousewheeloff->setIndex (0);
    strip.resized();
    Mouse (strip.getFaderSlider()).wheel ({ 18.0f, 150.0f }, 0.5f);
    EXPECT_GT (fader().getIndex(), 500);
}

// A page lays out its faders while it is built, before the editor hands it
// the context: the faders take the preferences once the page goes on screen.
TEST_F (ChannelFader, AFaderLaidOutBeforeItsPageHadAContextFollowsItOnScreen)
{
    root->localPrefs->mousewheeloff->setIndex (1);
    root->localPrefs->fdrfine->setIndex (1);

    Page page;
    ScaledFader early (ScaledFader::Style::channel);
    page.addAndMakeVisible (early);
    // This layout runs while the page has no context, so neither preference can be applied yet.
    early.setBounds (0, 0, 60, 300);
    page.setControlContext (&context);

    juce::Component window;
    // Being placed into a parent is what makes the fader read the preferences again; no further
    // layout is asked for.
    window.addAndMakeVisible (page);
    EXPECT_FALSE (early.getFaderSlider().isScrollWheelEnabled());
    EXPECT_FALSE (early.getKnobSlider().isScrollWheelEnabled());
    EXPECT_EQ (early.getFaderSlider().getMouseDragSensitivity(), 600);
}

TEST_F (ChannelFader, KnobEditsItsParameterOnlyWhileShown)
{
    std::unique_ptr<Parameter> knobLevel (Parameter::real ("level", 0, -144.0f, 10.0f, 161, "#l"));
    strip.bindKnob (knobLevel.get());
    // The hidden slider does move and notify, but the strip must not pass the value on.
    strip.getKnobSlider().setValue (80.0, juce::sendNotificationSync);
    EXPECT_EQ (knobLevel->getIndex(), 0);

    strip.setKnobShown (true);
    // A value other than 80, because a slider sends no notification when its value stays the same.
    strip.getKnobSlider().setValue (90.0, juce::sendNotificationSync);
    EXPECT_EQ (knobLevel->getIndex(), 90);

    knobLevel->setIndexFromMixer (120);
    strip.refreshKnob();
    EXPECT_EQ (strip.getKnobSlider().getValue(), 120.0);
}

TEST_F (ChannelFader, RefreshFollowsTheRecordSilently)
{
    fader().setIndex (10);
    strip.refreshFader();
    fader().setIndexFromMixer (767);
    // Counted after the mixer's change, which posts a record of its own; the refresh must add
    // none.
    const auto posted = sink.records.size();

    strip.refreshFader();
    EXPECT_EQ (strip.getFaderSlider().getValue(), 767.0);
    EXPECT_EQ (sink.records.size(), posted);
}

//==============================================================================
TEST_F (ChannelFader, LevelMeterRisesAtOnceAndFallsThreeDecibelsPerMessage)
{
    auto& bar = strip.getLevelMeter (0);
    strip.updateLevel (0, 0);
    EXPECT_EQ (strip.getStoredLevel (0), 0.0f);
    EXPECT_EQ (bar.getUnlitOffset(), 0.0f);

    // It stops once less than 3 dB above the value: no 1 dB steps here.
    const float expected[] = { -3, -6, -9, -9, -9 };
    for (float e : expected)
    {
        // The raw value -2816 is -11 dB. The level stops at -9, as another 3 dB would pass it.
        strip.updateLevel (0, -11 * 256);
        EXPECT_EQ (strip.getStoredLevel (0), e);
    }

    // -9 dB on the three-part scale: -18 of -80 on the 123-pixel bar.
    EXPECT_FLOAT_EQ (bar.getUnlitOffset(), 123.0f * 18.0f / 80.0f);
}

TEST_F (ChannelFader, ThreePartMeterScale)
{
    // The top 10 dB are doubled, -10 to -30 is shifted by 10, and the 20 dB from -30 to -50 take
    // up 10 units.
    EXPECT_FLOAT_EQ (strip.levelDisplay (-5.0f), -10.0f);
    EXPECT_FLOAT_EQ (strip.levelDisplay (-10.0f), -20.0f);
    EXPECT_FLOAT_EQ (strip.levelDisplay (-30.0f), -40.0f);
    EXPECT_FLOAT_EQ (strip.levelDisplay (-50.0f), -50.0f);

    ScaledFader small (ScaledFader::Style::meter80);
    hosted (small);
    EXPECT_FLOAT_EQ (small.levelDisplay (-50.0f), -50.0f);
    EXPECT_EQ (small.getLevelFloor(), -80.0f);
    EXPECT_EQ (strip.getLevelFloor(), -70.0f);
}

TEST_F (ChannelFader, LowestValueEmptiesTheMeterAndAboveZeroFillsIt)
{
    auto& bar = strip.getLevelMeter (1);
    strip.updateLevel (1, 5 * 256);
    EXPECT_EQ (bar.getUnlitOffset(), 0.0f);

    // Forty messages at 3 dB cover 120 dB, enough to fall from above 0 past the -70 floor. The
    // stored level may end below it, but the bar is exactly empty.
    for (int i = 0; i < 40; ++i)
        strip.updateLevel (1, -32768);

    EXPECT_LE (strip.getStoredLevel (1), -70.0f);
    EXPECT_EQ (bar.getUnlitOffset(), 123.0f);
}

TEST_F (ChannelFader, GainReductionShowsMinus20LessTheValue)
{
    strip.setKnobShown (true);
    auto& bar = strip.getReductionMeter();

    // The stored figure is -20 - (-10) = -10, which leaves half of the 47 pixels unlit. More
    // reduction therefore means a value nearer 0 and a fuller bar.
    strip.updateReduction (-10 * 256);
    EXPECT_EQ (strip.getStoredReduction(), -10.0f);
    EXPECT_FLOAT_EQ (bar.getUnlitOffset(), 23.5f);

    // -20 - (-30) would be 10, so it is limited to 0, a full bar.
    strip.updateReduction (-30 * 256);
    EXPECT_EQ (strip.getStoredReduction(), 0.0f);
    EXPECT_EQ (bar.getUnlitOffset(), 0.0f);

    strip.updateReduction (0);
    EXPECT_EQ (strip.getStoredReduction(), -20.0f);
    EXPECT_EQ (bar.getUnlitOffset(), 47.0f);
}

TEST_F (ChannelFader, DisconnectedMetersStayEmpty)
{
    strip.setKnobShown (true);
    // Fills the first level bar and the reduction bar, so that the emptying below can be seen.
    strip.updateLevel (0, 0);
    strip.updateReduction (-20 * 256);

    metersRunning = false;
    strip.updateLevel (0, 0);
    strip.updateLevel (1, 0);
    // While running, this value would show half a bar.
    strip.updateReduction (-10 * 256);

    EXPECT_EQ (strip.getLevelMeter (0).getUnlitOffset(), 123.0f);
    EXPECT_EQ (strip.getLevelMeter (1).getUnlitOffset(), 123.0f);
    EXPECT_EQ (strip.getReductionMeter().getUnlitOffset(), 47.0f);

    metersRunning = true;
    // Rises at once to a visible level; resetLevels() must then drop it to the floor without the
    // slow fall.
    strip.updateLevel (0, -6 * 256);
    strip.resetLevels();
    EXPECT_EQ (strip.getStoredLevel (0), -70.0f);
    EXPECT_EQ (strip.getLevelMeter (0).getUnlitOffset(), 123.0f);
}
