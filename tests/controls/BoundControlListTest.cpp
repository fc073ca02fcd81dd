/*
 * Checks how BoundControlList passes a changed parameter on to the controls that show it, and who
 * may be destroyed when. Each test binds controls to parameters of the fixture, adds them to a
 * list, changes a value with fromMixer() and calls refresh(), whose result is the number of
 * controls refreshed. A table of control kinds lets one test put them all through the same steps,
 * and a control that destroys another during its refresh tests the list while it is being walked.
 */
#include "ControlTestSupport.h"

#include "controls/BoundControlList.h"
#include "controls/FxButton.h"
#include "controls/FxFader.h"
#include "controls/FxRotary.h"
#include "controls/ParamText.h"
#include "controls/SquareSwitch.h"
#include "controls/ImageSwitch.h"
#include "controls/ScaledFader.h"
#include "controls/RadioButtonRow.h"
#include "controls/TickBox.h"
#include "controls/TextSwitch.h"
#include "controls/ValueSelector.h"
#include "controls/LinearFader.h"
#include "controls/Knob.h"
#include "controls/ValueBox.h"

#include <functional>

using namespace orva;
using namespace orva::test;

namespace
{
    using BoundControls = ControlFixture;

    // The cast is to a reference, so a control that is not a button throws and fails the test
    // instead of passing for unlit.
    bool lit (BoundControl& c) { return dynamic_cast<juce::Button&> (c).getToggleState(); }

    /** One kind of bound control: how to make it, a parameter of its own,
        and whether it shows that parameter's value. */
    struct Case
    {
        const char* kind;
        const char* address;
        std::function<std::unique_ptr<BoundControl>()> make;
        std::function<bool (BoundControl&, const Parameter&)> showsValueOf;
    };

    // Serves the kinds that need no constructor arguments; the others bring their own lambda in
    // the table.
    template <class Control>
    std::function<std::unique_ptr<BoundControl>()> maker()
    {
        return [] { return std::make_unique<Control>(); };
    }

    // The sliders run in parameter positions, not in units such as dB, so the value compares
    // directly with the index.
    bool sliderAt (const juce::Slider& s, const Parameter& p) { return (int) s.getValue() == p.getIndex(); }
    bool switchAt (BoundControl& c, const Parameter& p) { return lit (c) == (p.getIndex() != 0); }

    // Every row has an address no other row uses. The first test depends on that: it expects a
    // refresh to reach exactly one control, and a shared address would make it two.
    std::vector<Case> everyKind()
    {
        return {
            { "LinearFader", "/ch/01/mix/fader", maker<LinearFader>(),
              [] (BoundControl& c, const Parameter& p) { return sliderAt (dynamic_cast<LinearFader&> (c), p); } },
            { "Knob", "/ch/01/mix/pan", maker<Knob>(),
              [] (BoundControl& c, const Parameter& p) { return sliderAt (dynamic_cast<Knob&> (c), p); } },
            { "ScaledFader", "/ch/02/mix/fader", [] { return std::make_unique<ScaledFader> (ScaledFader::Style::channel); },
              [] (BoundControl& c, const Parameter& p) { return sliderAt (dynamic_cast<ScaledFader&> (c).getFaderSlider(), p); } },
            { "TextSwitch", "/ch/01/mix/on", maker<TextSwitch>(), switchAt },
            { "ImageSwitch", "/ch/01/preamp/invert", maker<ImageSwitch>(), switchAt },
            { "SquareSwitch", "/ch/01/preamp/hpon", [] { return std::make_unique<SquareSwitch> ("G"); }, switchAt },
            { "TickBox", "/ch/02/mix/on", maker<TickBox>(), switchAt },
            { "FxButton", "/ch/03/mix/on", [] { return std::make_unique<FxButton> (juce::Image()); }, switchAt },
            { "RadioButtonRow", "/ch/01/eq/1/type",
              [] { return std::make_unique<RadioButtonRow> (juce::StringArray { "LCut", "LShv", "PEQ", "VEQ", "HShv", "HCut" }, false); },
              [] (BoundControl& c, const Parameter& p) { return dynamic_cast<RadioButtonRow&> (c).getButton (p.getIndex()).getToggleState(); } },
            { "ValueSelector", "/ch/01/eq/2/type",
              [] {
                  auto box = std::make_unique<ValueSelector>();
                  // Item ids start at 1 because a JUCE combo box keeps 0 for "nothing selected".
                  // The selected item index still starts at 0, so "PEQ" has id 3 and matches
                  // position 2.
                  box->addItemList ({ "LCut", "LShv", "PEQ", "VEQ", "HShv", "HCut" }, 1);
                  return box;
              },
              [] (BoundControl& c, const Parameter& p) { return dynamic_cast<ValueSelector&> (c).getSelectedItemIndex() == p.getIndex(); } },
            { "ValueBox", "/ch/01/gate/thr", maker<ValueBox>(),
              [] (BoundControl& c, const Parameter& p) { return dynamic_cast<ValueBox&> (c).getText() == ParamText::display (p); } },
            { "FxRotary", "/ch/01/dyn/thr", [] { return std::make_unique<FxRotary> (juce::Image(), 11); },
              [] (BoundControl& c, const Parameter& p) { return sliderAt (dynamic_cast<FxRotary&> (c).getRotary(), p); } },
            { "FxFader", "/ch/01/eq/1/g", [] { return std::make_unique<FxFader>(); },
              [] (BoundControl& c, const Parameter& p) { return sliderAt (dynamic_cast<FxFader&> (c).getFader(), p); } },
        };
    }

    /** A control whose refresh takes another control of the list away, as a
        page that rebuilds a part of itself on a change would. */
    struct Remover : LinearFader
    {
        // The victim goes while the list is still inside its refresh() call. On later calls the
        // pointer is already empty and reset() does nothing.
        void refresh() override
        {
            LinearFader::refresh();
            victim.reset();
        }

        std::unique_ptr<BoundControl> victim;
    };
}

TEST_F (BoundControls, ARecordRefreshesExactlyTheControlsThatShowItsParameter)
{
    const auto cases = everyKind();
    BoundControlList list;
    std::vector<std::unique_ptr<BoundControl>> controls;

    for (const auto& c : cases)
    {
        auto& p = param (c.address);
        controls.push_back (c.make());
        // Added before it is bound, so the list has to go by the binding a control has at refresh
        // time, not at the time it was added.
        list.add (*controls.back());
        controls.back()->bind (&p);
        EXPECT_TRUE (c.showsValueOf (*controls.back(), p)) << c.kind << " after bind";
        EXPECT_TRUE (controls.back()->shows (p)) << c.kind;
    }
    ASSERT_EQ (list.size(), (int) cases.size());
    // Starts the count for the final check: from here on, each case should leave one record, the
    // one from fromMixer().
    sink.records.clear();

    for (size_t i = 0; i < cases.size(); ++i)
    {
        // The value set next always differs from the current one: a parameter at its lowest
        // position moves one up, any other drops to the lowest. A switch at 0 goes to 1 and one at
        // 1 goes to 0, so a stale control can be told from a refreshed one.
        auto& p = param (cases[i].address);
        // A value from the mixer; only the record makes the control show it.
        fromMixer (p, p.getIndex() == p.minIndex ? p.minIndex + 1 : p.minIndex);
        EXPECT_FALSE (cases[i].showsValueOf (*controls[i], p)) << cases[i].kind << " before its record";

        EXPECT_EQ (list.refresh (p), 1) << cases[i].kind;
        EXPECT_TRUE (cases[i].showsValueOf (*controls[i], p)) << cases[i].kind << " after its record";
    }

    // One record per case came from fromMixer(). Any more would mean that showing a value also
    // sends it, which would echo the mixer's changes back.
    EXPECT_EQ (sink.records.size(), cases.size()) << "refreshing posted records of its own";
}

TEST_F (BoundControls, TheChannelFaderAnswersForItsKnobAsWell)
{
    auto& fader = param ("/ch/01/mix/fader");
    auto& knob = param ("/ch/01/mix/01/level");
    // One control with two bindings: it has to be found through the knob's parameter although it
    // is bound to the fader's as well.
    ScaledFader strip (ScaledFader::Style::channel);
    strip.bindFader (&fader);
    strip.bindKnob (&knob);
    BoundControlList list;
    list.add (strip);

    fromMixer (knob, 100);
    EXPECT_EQ (list.refresh (knob), 1);
    EXPECT_EQ ((int) strip.getKnobSlider().getValue(), 100);
    // A parameter that no control in the list shows is no error; the count is simply 0.
    EXPECT_EQ (list.refresh (param ("/ch/01/mix/on")), 0);
}

TEST_F (BoundControls, ABindingEndsWithItsControlOrItsList)
{
    auto& on = param ("/ch/01/mix/on");
    auto& fader = param ("/ch/01/mix/fader");

    auto list = std::make_unique<BoundControlList>();
    auto gone = std::make_unique<TextSwitch>();
    TextSwitch stays;
    gone->bind (&on);
    stays.bind (&on);
    list->add (*gone, stays);
    ASSERT_EQ (list->size(), 2);

    gone.reset();
    EXPECT_EQ (list->size(), 1);
    // The value of the parameter has not changed, yet the result is 1: the count is of controls
    // that show it, not of visible changes.
    EXPECT_EQ (list->refresh (on), 1);

    // A control refreshed by a record may take another one away meanwhile.
    auto remover = std::make_unique<Remover>();
    remover->bind (&fader);
    remover->victim = std::make_unique<LinearFader>();
    remover->victim->bind (&fader);
    // The remover is added ahead of its victim, so the victim is destroyed before its own turn
    // comes. The list goes from three controls to two, and only the remover counts as refreshed.
    list->add (*remover, *remover->victim);
    EXPECT_EQ (list->refresh (fader), 1);
    EXPECT_TRUE (remover->victim == nullptr);
    EXPECT_EQ (list->size(), 2);

    // Moving to another list leaves the first.
    BoundControlList other;
    // A control belongs to one list at a time, so adding it here has to take it out of the first.
    other.add (stays);
    EXPECT_FALSE (list->contains (stays));
    EXPECT_EQ (list->refresh (on), 0);

    // The list may go first: its controls are left unbound from it, not dangling.
    list.reset();
    // Destroyed after the list it was in, so its destructor must no longer reach for that list.
    remover.reset();
    EXPECT_EQ (other.refresh (on), 1);
}
