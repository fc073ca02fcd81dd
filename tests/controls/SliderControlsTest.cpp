/*
 * Drives faders and knobs bound to mixer parameters with simulated mouse, wheel and key input, and
 * checks both directions of the binding. User input goes through the slider into the parameter's
 * setter and leaves a record in the sink; a change from the mixer reaches the parameter at once
 * but the control only when refresh() is called, and that must post nothing. Tests therefore clear
 * the sink after their setup, so that the records they look at come from the step under test. The
 * hover popup's text, position and lifetime are checked as well, and so are the pictures drawn
 * from the value.
 */
#include "ControlTestSupport.h"

#include "controls/FxFader.h"
#include "controls/FxRotary.h"
#include "controls/ParamText.h"
#include "controls/LinearFader.h"
#include "controls/Knob.h"
#include "model/Strip.h"
#include "model/StripMix.h"

using namespace orva;
using namespace orva::test;

namespace
{
    // Both controls have their bounds before a test body starts, because the simulated mouse works
    // with positions inside them. `middle` is the centre of the 40 by 300 fader.
    class SliderControls : public ControlFixture
    {
    protected:
        SliderControls()
        {
            hosted (fader).setBounds (0, 0, 40, 300);
            hosted (rotary).setBounds (0, 0, 40, 40);
        }

        Parameter& channelFader() { return param ("/ch/01/mix/fader"); }
        Parameter& highPass() { return param ("/ch/01/preamp/hpf"); }

        LinearFader fader;
        Knob rotary;
        const juce::Point<float> middle { 20.0f, 150.0f };
    };
}

TEST_F (SliderControls, BindingShowsTheIndexWithOneStepPerPositionAndPostsNothing)
{
    auto& p = channelFader();
    p.setIndex (300);
    // Cleared before bind(), so the final check on the sink covers the binding alone and not the
    // setIndex() above.
    sink.records.clear();

    fader.bind (&p);

    EXPECT_TRUE (fader.isVisible());
    EXPECT_EQ (fader.getMinimum(), 0.0);
    EXPECT_EQ (fader.getMaximum(), 1023.0);
    EXPECT_EQ (fader.getInterval(), 1.0);
    EXPECT_EQ (fader.getValue(), 300.0);
    EXPECT_TRUE (sink.records.empty());
}

TEST_F (SliderControls, FaderDragAndKeysEndInTheSetter)
{
    auto& p = channelFader();
    p.setIndex (0);
    fader.bind (&p);
    sink.records.clear();

    Mouse (fader).dragBy (middle, -125.0f); // half of the default 250-pixel full drag
    // Half of the 1023 steps is 511.5, so either neighbouring index is accepted.
    EXPECT_NEAR (p.getIndex(), 512, 1);
    EXPECT_EQ (p.getIndex(), (int) fader.getValue());
    ASSERT_FALSE (sink.records.empty());
    EXPECT_EQ (sink.records.back().type(), ChangeType::localChange);
    EXPECT_EQ (sink.records.back().parameter(), &p);

    // Counted from where the drag ended, since that index may vary by one. One key up and two down
    // must end one below it, which also shows that each key press moves a single step.
    const int before = p.getIndex();
    EXPECT_TRUE (fader.keyPressed (key (juce::KeyPress::upKey)));
    EXPECT_EQ (p.getIndex(), before + 1);
    EXPECT_TRUE (fader.keyPressed (key (juce::KeyPress::downKey)));
    EXPECT_TRUE (fader.keyPressed (key (juce::KeyPress::downKey)));
    EXPECT_EQ (p.getIndex(), before - 1);
}

TEST_F (SliderControls, FaderDoesNotJumpToTheMouse)
{
    auto& p = channelFader();
    p.setIndex (767);
    fader.bind (&p);

    Mouse mouse (fader);
    // A slider that snapped to the mouse would fall close to its lowest value here. Press and
    // release without a move must leave 767 alone.
    mouse.down ({ 20.0f, 290.0f }); // near the bottom end
    mouse.up ({ 20.0f, 290.0f });
    EXPECT_EQ (p.getIndex(), 767);
}

TEST_F (SliderControls, RefreshShowsAChangeRecordWithoutPostingAnything)
{
    auto& p = channelFader();
    p.setIndex (100);
    fader.bind (&p);
    rotary.bind (&highPass());

    fromMixer (p, 767);
    fromMixer (highPass(), 50);
    EXPECT_EQ (fader.getValue(), 100.0) << "a control follows only its owner";

    // Everything up to here may have left records; from here on only the two refresh() calls could
    // add one.
    sink.records.clear();
    fader.refresh();
    rotary.refresh();

    EXPECT_EQ (fader.getValue(), 767.0);
    EXPECT_EQ (rotary.getValue(), 50.0);
    EXPECT_TRUE (sink.records.empty());
    // Shows that refresh() did not write the old slider value, 100, back over the mixer's 767.
    EXPECT_EQ (p.getIndex(), 767);
}

TEST_F (SliderControls, UnboundControlsIgnoreInputAndShowTheBareNumber)
{
    Mouse (fader).dragBy (middle, -50.0f);
    EXPECT_TRUE (sink.records.empty());
    // Without a parameter there is no unit or special text to use. The value is only formatted
    // here, not set, so the slider's range does not matter.
    EXPECT_EQ (fader.getTextFromValue (2048.0), "2048");

    rotary.setRange (0.0, 1.0, 0.0);
    rotary.setNumDecimalPlacesToDisplay (2);
    EXPECT_EQ (rotary.getTextFromValue (0.25), "0.25");
}

TEST_F (SliderControls, HoverPopupShowsTheTextWithUnitSuffixFollowsTheWheelAndHidesOnExit)
{
    auto& p = channelFader();
    p.setReal (-10.0f);
    fader.bind (&p);

    Mouse mouse (fader);
    mouse.enter (middle);
    auto& popup = fader.getPopup();
    EXPECT_TRUE (popup.isVisible());
    EXPECT_TRUE (popup.isOnDesktop());
    EXPECT_EQ (popup.getText(), "-10.0 dB");

    mouse.wheel (middle, 0.2f);
    EXPECT_GT (p.getIndex(), 512);
    // The expected text is built from the parameter's value after the wheel move, so a popup still
    // showing the text from before the move would fail.
    EXPECT_EQ (popup.getText(), ParamText::withSuffix (p));
    EXPECT_TRUE (popup.getText().endsWith (" dB"));

    mouse.exit (middle);
    EXPECT_FALSE (popup.isVisible());
    EXPECT_FALSE (popup.isOnDesktop());
}

// Over its slider, the bubble's window would take the pointer from the
// slider, which would hide the bubble, get the pointer back and show it
// again without end: it lies beside the slider wherever the slider is on
// the screen, whatever its shape, at any GUI scale.
TEST_F (SliderControls, HoverPopupLiesBesideItsSliderNeverOverIt)
{
    // The screen's size is known only at run time and changes with the scale, so a case holds a
    // function that works out the slider's bounds from the screen, not fixed bounds.
    struct Case
    {
        const char* what;
        juce::Rectangle<int> (*place) (juce::Rectangle<int> screen);
    };
    // The 43 by 12 and 43 by 19 sliders count as bars below, since 43 is more than 24 and 38;
    // their bubble must lie above or below. The knob and the tall faders only need a bubble that
    // does not overlap them, which leaves the sides free for a fader that fills the screen's
    // height.
    const Case cases[] {
        { "a send bar at the top", [] (juce::Rectangle<int> s) { return juce::Rectangle<int> (s.getCentreX(), 0, 43, 12); } },
        { "a send bar in the middle", [] (juce::Rectangle<int> s) { return juce::Rectangle<int> (43, 12).withCentre (s.getCentre()); } },
        { "a send bar at the bottom right", [] (juce::Rectangle<int> s) { return juce::Rectangle<int> (s.getRight() - 43, s.getBottom() - 12, 43, 12); } },
        { "a fader at the left edge", [] (juce::Rectangle<int> s) { return juce::Rectangle<int> (0, s.getCentreY() - 100, 40, 200); } },
        { "a fader as tall as the screen", [] (juce::Rectangle<int> s) { return juce::Rectangle<int> (s.getCentreX(), 0, 40, s.getHeight()); } },
        { "a knob", [] (juce::Rectangle<int> s) { return juce::Rectangle<int> (40, 40).withCentre (s.getCentre()); } },
        { "a pan bar in the middle", [] (juce::Rectangle<int> s) { return juce::Rectangle<int> (43, 19).withCentre (s.getCentre()); } },
    };
    auto& p = channelFader();
    auto& desktop = juce::Desktop::getInstance();
    for (float scale : { 1.0f, 2.0f })
    {
        desktop.setGlobalScaleFactor (scale);
        // Read after the scale is set, because the display's area is given in scaled units: at
        // scale 2 it has half the width and height it has at scale 1.
        const auto screen = desktop.getDisplays().getPrimaryDisplay()->totalArea;
        for (const auto& c : cases)
        {
            // A new slider for each case, so no popup or hover state carries over from the
            // previous position or scale.
            LinearFader slider;
            hosted (slider).setBounds (c.place (screen));
            slider.bind (&p);
            Mouse mouse (slider);
            const auto centre = slider.getLocalBounds().getCentre().toFloat();
            mouse.enter (centre);
            auto& popup = slider.getPopup();
            EXPECT_TRUE (popup.isOnDesktop()) << c.what;
            // The bubble on the desktop is drawn through its own scale: where
            // it shows is its bounds through that transform.
            const auto bar = slider.getScreenBounds(), bubble = popup.getBounds().transformedBy (popup.getTransform());
            EXPECT_FALSE (bubble.intersects (bar))
                << c.what << " at scale " << scale << ": " << bubble.toString() << " over " << bar.toString();
            // A bar's bubble lies above or below it, not over the strip beside it.
            if (bar.getWidth() > 2 * bar.getHeight())
                EXPECT_TRUE (bubble.getBottom() <= bar.getY() || bubble.getY() >= bar.getBottom())
                    << c.what << " at scale " << scale << ": " << bubble.toString() << " beside " << bar.toString();
            mouse.exit (centre);
        }
    }
    // The desktop is shared by the whole process, so a scale left at 2 would reach later tests.
    // The checks in the loop are EXPECTs, which do not return on failure, so this line still runs
    // after one.
    desktop.setGlobalScaleFactor (1.0f);
}

TEST_F (SliderControls, RotaryPopupCarriesItsOwnUnit)
{
    auto& p = highPass();
    p.setIndex (0);
    rotary.bind (&p);

    Mouse mouse (rotary);
    mouse.enter ({ 20.0f, 20.0f });
    // The blank in front belongs to the parameter's own text and is compared too.
    EXPECT_EQ (rotary.getPopup().getText(), " 20 Hz");
    mouse.exit ({ 20.0f, 20.0f });
}

TEST_F (SliderControls, PopupNeverWritesAValueTheSliderHasNotCaughtUpWith)
{
    // The mixer moved the fader; its record has not reached the owner yet.
    auto& p = channelFader();
    p.setIndex (200);
    fader.bind (&p);
    fromMixer (p, 900);
    sink.records.clear();

    Mouse mouse (fader);
    mouse.enter (middle);
    // The popup must describe what the slider shows, index 200, and not the parameter's newer 900.
    // Had opening it written the slider's value, the parameter would be back at 200 and the sink
    // would hold a record.
    EXPECT_EQ (fader.getPopup().getText(), ParamText::forIndex (p, 200));
    EXPECT_EQ (p.getIndex(), 900);
    EXPECT_TRUE (sink.records.empty());
    mouse.exit (middle);
}

TEST_F (SliderControls, MouseWheelOffLeavesFadersAndKnobsAlone)
{
    root->localPrefs->mousewheeloff->setIndex (1);
    auto& p = channelFader();
    p.setIndex (500);
    fader.bind (&p);
    rotary.bind (&highPass());
    sink.records.clear();

    Mouse (fader).wheel (middle, 0.5f);
    Mouse (rotary).wheel ({ 20.0f, 20.0f }, 0.5f);

    EXPECT_EQ (p.getIndex(), 500);
    EXPECT_EQ (highPass().getIndex(), 0);
    EXPECT_TRUE (sink.records.empty());

    // Neither control is bound again after the preference changes, so the wheel has to obey the
    // new setting at once. This second half also proves that the wheel move used above is one that
    // normally has an effect.
    root->localPrefs->mousewheeloff->setIndex (0);
    Mouse (fader).wheel (middle, 0.5f);
    EXPECT_GT (p.getIndex(), 500);
}

TEST_F (SliderControls, ModifierKeySwitchesToTheFineVelocityDrag)
{
    // Velocity mode is off but swappable: a plain drag is direct, and holding a modifier key
    // switches that drag to velocity mode with the settings checked here.
    EXPECT_DOUBLE_EQ (fader.getVelocitySensitivity(), 0.2);
    EXPECT_EQ (fader.getVelocityThreshold(), 1);
    EXPECT_DOUBLE_EQ (fader.getVelocityOffset(), 0.0);
    EXPECT_FALSE (fader.getVelocityBasedMode());
    EXPECT_TRUE (fader.getVelocityModeIsSwappable());

    auto& p = channelFader();
    fader.bind (&p);

    auto dragFromZero = [&] (juce::ModifierKeys mods)
    {
        // Every drag has to start from the same place. Setting the parameter alone does not move
        // the slider, so refresh() brings it to 0 before the mouse goes down.
        p.setIndex (0);
        fader.refresh();
        Mouse (fader).dragBy (middle, -100.0f, mods);
        return p.getIndex();
    };

    const int direct = dragFromZero ({});
    const int withCtrl = dragFromZero (juce::ModifierKeys::ctrlModifier);
    const int withAlt = dragFromZero (juce::ModifierKeys::altModifier);

    EXPECT_NEAR (direct, 409, 1); // 100 of 250 pixels
    EXPECT_GT (withCtrl, 0);
    EXPECT_LT (withCtrl, direct / 5);
    EXPECT_EQ (withAlt, withCtrl);

    // One 100-pixel move at sensitivity 0.2, threshold 1, offset 0 over this
    // fader's 286-pixel travel: 0.2 * 0.2 * (1 + sin (pi * (1.5 + 99 / 286))).
    const double step = 0.04 * (1.0 + std::sin (juce::MathConstants<double>::pi * (1.5 + 99.0 / 286.0)));
    // The formula gives about 0.0214 of the range, or 21.9 steps, against 409 for the direct drag.
    // The 99 is the 100-pixel move less the threshold of 1. The result holds for one single move:
    // the sine makes the step depend on the size of each move, so the same distance in several
    // moves would add up differently.
    EXPECT_NEAR (withCtrl, step * 1023.0, 1.0);
}

TEST_F (SliderControls, IntegerWithALowestValueAboveZeroReachesBothEnds)
{
    std::unique_ptr<Parameter> number (Parameter::integer ("number", 0, 1, 64));
    fader.bind (number.get());
    EXPECT_EQ (fader.getMinimum(), 1.0);
    EXPECT_EQ (fader.getMaximum(), 64.0);

    // 400 pixels is more than the 250 of a full drag, so the value must stop at the end of the
    // range whatever it started from. The index of such a parameter is the number itself, 1 to 64,
    // not a position counted from 0.
    Mouse (fader).dragBy (middle, -400.0f);
    EXPECT_EQ (number->getIndex(), 64);
    Mouse (fader).dragBy (middle, 400.0f);
    EXPECT_EQ (number->getIndex(), 1);
}

TEST_F (SliderControls, RotaryDragsBothWaysAndFollowsRefresh)
{
    auto& p = highPass();
    p.setIndex (0);
    rotary.bind (&p);

    Mouse mouse (rotary);
    mouse.down ({ 20.0f, 20.0f });
    mouse.drag ({ 45.0f, -5.0f }); // 25 right and 25 up: 50 of 250 pixels
    mouse.up ({ 45.0f, -5.0f });
    // Both directions add up, so 50 of 250 pixels is a fifth of the range, which is index 20.
    // Counting only one of them would give 10.
    EXPECT_EQ (p.getIndex(), 20);
    EXPECT_EQ (sink.records.back().parameter(), &p);
}

TEST_F (SliderControls, EffectFaderAndKnobDrawTheirPictureFromTheValue)
{
    std::unique_ptr<Parameter> level (Parameter::real ("level", 0, 0.0f, 100.0f, 101, "%.0f", Parameter::unitPercent));
    // The knob gets an empty picture; the frame number comes from the value and the count of 65
    // alone. Frames run from 0 to 64, so index 50 of 100 is frame 32.
    FxRotary knob ({}, 65);
    hosted (knob);
    knob.setBounds (0, 0, 50, 50);
    knob.bind (level.get());
    EXPECT_EQ (knob.currentFrame(), 0);

    Mouse (knob.getRotary()).dragBy ({ 25.0f, 25.0f }, -250.0f);
    EXPECT_EQ (level->getIndex(), 100);
    EXPECT_EQ (knob.currentFrame(), 64);

    level->setIndexFromMixer (50);
    knob.refresh();
    EXPECT_EQ (knob.currentFrame(), 32);

    FxFader fxFader;
    hosted (fxFader);
    fxFader.setBounds (0, 0, 30, 200);
    fxFader.bind (level.get());
    // The level is still 50 from the knob's part, so this is the cap's place at half travel, to
    // compare with the top position after the change to 100.
    const int middleY = fxFader.capBounds().getY();
    level->setIndexFromMixer (100);
    fxFader.refresh();
    EXPECT_EQ (fxFader.capBounds().getY(), 0);
    EXPECT_LT (fxFader.capBounds().getY(), middleY);
    // The slider's own thumb must stay invisible, or it would be drawn along with the cap picture.
    EXPECT_TRUE (fxFader.getFader().findColour (juce::Slider::thumbColourId).isTransparent());
}
