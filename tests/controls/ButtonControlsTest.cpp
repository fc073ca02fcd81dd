/*
 * Drives the button-like controls with simulated mouse and key input and checks the round trip of
 * a value: a press changes the parameter and posts one local record, and the owner's refresh then
 * makes the control show it. Most checks therefore look at the parameter, the posted records and
 * the lit state separately. The last test runs the whole loop through a Page, handing the recorded
 * change back to it and reading the painted colour.
 */
#include "ControlTestSupport.h"

#include "controls/FxButton.h"
#include "controls/SquareSwitch.h"
#include "controls/ImageSwitch.h"
#include "controls/ClickArea.h"
#include "controls/RadioButtonRow.h"
#include "controls/TickBox.h"
#include "controls/TextSwitch.h"
#include "controls/Page.h"
#include "controls/Palette.h"

using namespace orva;
using namespace orva::test;

namespace
{
    class ButtonControls : public ControlFixture
    {
    protected:
        Parameter& mute() { return param ("/ch/01/mix/on"); }
        Parameter& bandType() { return param ("/ch/01/eq/1/type"); }

        /** Presses and releases the left button over the middle. */
        static void click (juce::Component& c)
        {
            const auto centre = c.getLocalBounds().getCentre().toFloat();
            Mouse mouse (c);
            mouse.down (centre);
            mouse.up (centre);
        }

        static juce::Image solid (int w, int h, juce::Colour colour)
        {
            juce::Image image (juce::Image::ARGB, w, h, true);
            // The temporary Graphics ends with this statement, so the drawing is finished before
            // the image is returned.
            juce::Graphics (image).fillAll (colour);
            return image;
        }
    };

    /** One bound switch of each kind, driven by the same checks. */
    template <typename ButtonType>
    void checkSwitch (ButtonType& button, Parameter& p, RecordingSink& sink)
    {
        button.setBounds (0, 0, 40, 20);
        // Set before binding, so that bind() itself has to bring the button to its unlit state.
        p.setIndex (0);
        button.bind (&p);
        ASSERT_TRUE (button.isVisible());
        ASSERT_FALSE (button.getToggleState());
        sink.records.clear();

        // Acts on press, not on release.
        Mouse mouse (button);
        mouse.down ({ 20.0f, 10.0f });
        // Checked between press and release. After the release the position must still be 1, since
        // a second toggle there would bring it back to 0.
        EXPECT_EQ (p.getIndex(), 1);
        ASSERT_EQ (sink.countFor (&p), 1);
        EXPECT_EQ (sink.records.back().type(), ChangeType::localChange);
        mouse.up ({ 20.0f, 10.0f });
        EXPECT_EQ (p.getIndex(), 1);

        // The record comes back through the owner, like a remote change.
        button.refresh();
        EXPECT_TRUE (button.getToggleState());
        // Moves the parameter behind the button's back: the button stays lit at position 0 until
        // its owner refreshes it.
        p.setIndexFromMixer (0);
        EXPECT_TRUE (button.getToggleState());
        // Showing a value must not post a record, or every change from the mixer would be sent
        // back as a local one.
        const auto posted = sink.records.size();
        button.refresh();
        EXPECT_FALSE (button.getToggleState());
        EXPECT_EQ (sink.records.size(), posted);
    }
}

// Each switch has a block of its own, so it is destroyed before the next one binds to the same
// parameter. The trace names the kind when a shared check fails.
TEST_F (ButtonControls, EverySwitchTogglesOnPressAndShowsOnlyWhatTheOwnerRefreshes)
{
    {
        SCOPED_TRACE ("TextSwitch");
        TextSwitch b;
        checkSwitch (b, mute(), sink);
    }
    {
        SCOPED_TRACE ("ImageSwitch");
        ImageSwitch b;
        b.setImagePair (solid (40, 20, juce::Colours::grey), solid (40, 20, juce::Colours::orange));
        checkSwitch (b, mute(), sink);
    }
    {
        SCOPED_TRACE ("FxButton");
        FxButton b (solid (80, 20, juce::Colours::grey));
        checkSwitch (b, mute(), sink);
    }
    {
        SCOPED_TRACE ("SquareSwitch");
        SquareSwitch b ("X");
        checkSwitch (b, mute(), sink);
    }
}

TEST_F (ButtonControls, XButtonStaysLitOnlyAfterTheRecordArrives)
{
    TextSwitch b;
    b.setBounds (0, 0, 60, 24);
    auto& p = mute();
    p.setIndex (0);
    b.bind (&p);

    click (b);
    EXPECT_EQ (p.getIndex(), 1);
    EXPECT_FALSE (b.getToggleState()) << "a control never refreshes from its own edit";
}

TEST_F (ButtonControls, XButtonLeavesASwitchOfMoreThanTwoPositionsAlone)
{
    TextSwitch b;
    b.setBounds (0, 0, 60, 24);
    auto& p = bandType();
    // Guards the premise: with only two positions the switch would be expected to toggle and the
    // test would prove nothing.
    ASSERT_GT (p.positionCount(), 2);
    p.setIndex (3);
    b.bind (&p);
    sink.records.clear();

    click (b);
    // The key counts as handled although the value stays. The call goes through juce::Component,
    // where keyPressed is public.
    EXPECT_TRUE (static_cast<juce::Component&> (b).keyPressed (key (juce::KeyPress::returnKey)));
    // JUCE delivers a keyboard click through the message queue. Without this the checks would run
    // before the click and pass for the wrong reason.
    pumpMessages();

    EXPECT_EQ (p.getIndex(), 3);
    EXPECT_TRUE (sink.records.empty());
}

TEST_F (ButtonControls, KeyboardClicksToggleToo)
{
    TextSwitch b;
    b.setBounds (0, 0, 60, 24);
    auto& p = mute();
    p.setIndex (0);
    b.bind (&p);

    EXPECT_TRUE (static_cast<juce::Component&> (b).keyPressed (key (juce::KeyPress::returnKey)));
    pumpMessages();
    EXPECT_EQ (p.getIndex(), 1);
}

TEST_F (ButtonControls, FxButtonIsLitForAnyPositionAboveZero)
{
    // The parameter belongs to the test, not to the fixture, and is declared before the button so
    // that it outlives the binding.
    std::unique_ptr<Parameter> mode (Parameter::integer ("mode", 0, 0, 3));
    FxButton b (solid (20, 40, juce::Colours::grey), FxButton::Cut::topBottom);
    mode->setIndex (2);
    b.bind (mode.get());
    EXPECT_TRUE (b.getToggleState());
    // The 20 by 40 image is cut into an upper and a lower half, so each face is 20 high.
    EXPECT_EQ (b.getDownImage().getHeight(), 20);

    b.setBounds (0, 0, 20, 20);
    click (b);
    // From position 2 a click goes straight to 0, not to the next position: whatever is lit is
    // switched off.
    EXPECT_EQ (mode->getIndex(), 0);
}

TEST_F (ButtonControls, TickBoxTogglesItselfAndTheParameter)
{
    TickBox b ("Fine");
    b.setBounds (0, 0, 100, 24);
    auto& p = *root->localPrefs->fdrfine;
    p.setIndex (0);
    b.bind (&p);

    click (b);
    EXPECT_EQ (p.getIndex(), 1);
    // No refresh() comes before this check: unlike the switches above, the tick box changes its
    // own state on a click.
    EXPECT_TRUE (b.getToggleState());
    EXPECT_EQ (b.findColour (juce::ToggleButton::textColourId), juce::Colour (0xffededed));

    p.setIndexFromMixer (0);
    b.refresh();
    EXPECT_FALSE (b.getToggleState());
}

TEST_F (ButtonControls, RadioRowSetsTheClickedPositionAndTellsTheOwner)
{
    auto& p = bandType();
    p.setIndex (0);
    const juce::StringArray labels { "LCut", "LShv", "PEQ", "VEQ", "HShv", "HCut" };
    RadioButtonRow row (labels, false);
    row.setBounds (0, 0, 300, 20);
    row.bind (&p);
    EXPECT_TRUE (row.getButton (0).getToggleState());

    int chosen = -1;
    row.onChoose = [&] (int i) { chosen = i; };
    sink.records.clear();

    click (row.getButton (4));
    EXPECT_EQ (p.getIndex(), 4);
    EXPECT_EQ (chosen, 4);
    // Button 0 goes off as button 4 goes on, but only the new position may be posted; a record for
    // each button would send two changes.
    EXPECT_EQ (sink.countFor (&p), 1) << "switching the others off posts nothing";

    p.setIndexFromMixer (1);
    row.refresh();
    for (int i = 0; i < labels.size(); ++i)
        EXPECT_EQ (row.getButton (i).getToggleState(), i == 1) << i;

    // Six buttons share the width of 300, so each is 50 wide and the second starts at 50.
    EXPECT_EQ (row.getButton (1).getX(), 50);
}

TEST_F (ButtonControls, RadioColumnStacksButtonsWithGaps)
{
    RadioButtonRow column ({ "A", "B", "C", "D" }, true);
    column.setBounds (0, 0, 60, 100);
    column.setGaps (0, 2, 6);

    // With rows of 18 the expected tops add up as 0, 18 + 6 = 24, 24 + 18 = 42 and 42 + 18 + 6 =
    // 66: the gap of 6 follows buttons 0 and 2, the first two arguments, and no other.
    EXPECT_EQ (column.getButton (0).getBounds(), juce::Rectangle<int> (0, 0, 60, 18));
    EXPECT_EQ (column.getButton (1).getY(), 24);
    EXPECT_EQ (column.getButton (2).getY(), 42);
    EXPECT_EQ (column.getButton (3).getY(), 66);
}

TEST_F (ButtonControls, ClickAreaIsNamedDashAndPaintsNothing)
{
    ClickArea b;
    b.setBounds (0, 0, 20, 20);
    EXPECT_EQ (b.getName(), "-");

    // The image starts out cleared to transparent, so an alpha of 0 after painting shows that
    // nothing was drawn there.
    juce::Image image (juce::Image::ARGB, 20, 20, true);
    juce::Graphics g (image);
    b.paintEntireComponent (g, false);
    EXPECT_EQ (image.getPixelAt (10, 10).getAlpha(), 0);
}

TEST_F (ButtonControls, AGroupSwitchShowsAndSetsItsOwnMemberOfTheParameter)
{
    struct Case
    {
        const char* name;
        SwitchRule rule;
        // For the bit rules litAt is a mask, for the others the exact value at which the switch is
        // lit. Group 3 joining turns 0b1001 into 0b1101 and keeps the other bits, while the
        // sole-bit rule replaces 0b0001 with 0b0010.
        int before, litAt, afterClick;
    };
    // DCA and mute memberships are masks of four bits; the automix group is
    // 0 (none), 1 (X) or 2 (Y); a send's tap one of six.
    const Case cases[] = {
        { "mute group 3 joins", SwitchRule::bit (2), 0b1001, 0b0100, 0b1101 },
        { "mute group 1 leaves", SwitchRule::bit (0), 0b1011, 0b0001, 0b1010 },
        { "DCA 2 taken alone", SwitchRule::bit (1, SwitchRule::Kind::soleBit), 0b0001, 0b0010, 0b0010 },
        { "DCA 2 left", SwitchRule::bit (1, SwitchRule::Kind::soleBit), 0b0010, 0b0010, 0 },
        { "automix Y chosen", SwitchRule::oneValue (2), 1, 2, 2 },
        { "automix Y left", SwitchRule::oneValue (2), 2, 2, 0 },
        { "tap Pre Fader chosen", SwitchRule::choice (3), 4, 3, 3 },
    };

    struct GroupPage : Page
    {
        // The button is a member of the derived class, so it is destroyed before the list in Page
        // that refers to it.
        GroupPage() { controls.add (button); }
        TextSwitch button;
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const bool oneOfValues = c.rule.kind == SwitchRule::Kind::value || c.rule.kind == SwitchRule::Kind::choice;
        auto& p = param (c.rule.kind == SwitchRule::Kind::choice ? "/ch/01/mix/03/tap"
                         : oneOfValues ? "/ch/01/automix/group"
                         : c.rule.kind == SwitchRule::Kind::soleBit ? "/ch/01/grp/dca"
                                                                     : "/ch/01/grp/mute");
        // Starts from 0, where no case is lit, so the switch is dark once bound. Each "before"
        // value is non-zero, so setting it is a real change with a record.
        fromMixer (p, 0);
        GroupPage page;
        page.button.setBounds (0, 0, 40, 20);
        page.button.setRule (c.rule);
        page.button.bind (&p);

        // Reads the painted result rather than a toggle state, at a point near the left edge of
        // the 40 by 20 button.
        const auto face = [&page] {
            return page.button.createComponentSnapshot (page.button.getLocalBounds()).getPixelAt (5, 10);
        };
        const auto lit = juce::Colour (Palette::accent), dark = juce::Colour (Palette::buttonOff);
        const auto faceFor = [&] (int value) {
            // With the mask 0b0100 the value 0b1001 gives 0 and a dark face, 0b1101 a lit one. For
            // a single value only equality counts: 2 is lit at 2, 1 is not.
            const bool on = oneOfValues ? value == c.litAt : (value & c.litAt) != 0;
            return on ? lit : dark;
        };

        // A value from the mixer reaches the switch through its record.
        fromMixer (p, c.before);
        ASSERT_FALSE (sink.records.empty());
        EXPECT_EQ (face(), dark) << "not refreshed yet";
        page.handleChange (sink.records.back());
        EXPECT_EQ (face(), faceFor (c.before));

        // A click sends the whole new value at once, and the switch shows it
        // only when its record comes back.
        sink.records.clear();
        click (page.button);
        EXPECT_EQ (p.getIndex(), c.afterClick);
        // Leaving one group for another, as in 0b0001 to 0b0010, has to be one record and not a
        // clearing followed by a setting.
        ASSERT_EQ (sink.countFor (&p), 1);
        EXPECT_EQ (sink.records.back().type(), ChangeType::localChange);
        page.handleChange (sink.records.back());
        EXPECT_EQ (face(), faceFor (c.afterClick));
    }
}
