#include "SurfaceEditor.h"
#include "support/ComponentSearch.h"

#include "analyser/RtaPage.h"
#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/SetupModule.h"
#include "app/WindowSet.h"
#include "controls/RadioButtonRow.h"
#include "controls/TextSwitch.h"
#include "controls/TickBox.h"
#include "controls/ValueSelector.h"
#include "effects/EffectComponent.h"
#include "effects/EffectPanel.h"
#include "effects/SevenSegmentValue.h"
#include "model/EditorPreferences.h"
#include "model/EffectSlot.h"
#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"
#include "model/MixerTree.h"
#include "model/Parameter.h"
#include "model/RoutedOutput.h"
#include "model/SnapshotEntry.h"
#include "model/SnapshotStore.h"
#include "model/SoloSettings.h"
#include "recorder/TapeTransport.h"
#include "recording/RecorderControl.h"
#include "snapshots/SceneModule.h"
#include "snapshots/SnapshotControl.h"

#include <functional>
#include <string>

namespace orva::test
{

/** The live-show slips in the utility and Setup windows: a stray key after
    a click, a right or middle click, a click without a drag. The editor
    against a simulated mixer, driven by real X input; orva-cli reads what
    the mixer holds. */
class StrayInputInTheWindows : public SurfaceEditor
{
protected:
    void SetUp() override
    {
        SurfaceEditor::SetUp();
        ASSERT_TRUE (connect());
    }

    WindowSet& windows() { return window().getContent().getWindows(); }

    /** Opens a utility window and gives it the keyboard, as a window manager
        does with a window the user clicked on. */
    void open (int entry, const std::string& title)
    {
        display.moveTo (2, 2);
        ASSERT_TRUE (windows().open (entry));
        ASSERT_TRUE (runUntil ([&] { return display.findWindow (title).has_value(); }));
        focusWindow (title);
    }

    void focusWindow (const std::string& title)
    {
        if (auto w = display.findWindow (title))
            display.focus (*w);
        pump (100);
    }

    /** What the mixer holds for a parameter of the editor's tree. */
    std::string onMixer (const Parameter& p) { return mixerValues (p.path); }

    /** A click that changes a parameter, then a stray Return in the same
        window: the mixer keeps what the click made. */
    void clickThenReturn (juce::Component& c, const Parameter& p, const std::string& title)
    {
        const auto before = onMixer (p);
        clickCentre (c);
        ASSERT_TRUE (runUntil ([&] { return onMixer (p) != before; })) << "the click changed nothing";
        const auto clicked = onMixer (p);
        focusWindow (title);
        display.key ("Return");
        pump (400);
        EXPECT_EQ (onMixer (p), clicked) << "the Return clicked again";
    }

    /** A pick in a list with the mouse, a click elsewhere in its window,
        then a stray Up: the mixer keeps the pick. */
    void pickThenClickElsewhereThenUp (juce::ComboBox& list, juce::Component& elsewhere, const Parameter& p,
                                       const std::string& title)
    {
        clickCentre (list);
        ASSERT_TRUE (runUntil ([&] { return list.isPopupActive() && openMenu() != nullptr; }));
        pump (400);
        auto* menu = openMenu();
        // A pick with room above it, where Up would go.
        const int current = list.getSelectedItemIndex();
        const int picked = current >= 3 ? current - 2 : current + 2;
        auto* item = findChild<juce::Component> (*menu, [&, n = 0] (juce::Component&) mutable { return n++ == picked; });
        ASSERT_NE (item, nullptr);
        const auto before = onMixer (p);
        clickCentre (*item);
        ASSERT_TRUE (runUntil ([&] { return ! list.isPopupActive() && onMixer (p) != before; }))
            << "the pick did not reach the mixer";
        pump (300);
        const auto pickedOnMixer = onMixer (p);

        click (elsewhere, { 2, 2 });
        focusWindow (title);
        display.key ("Up");
        display.key ("Up");
        pump (400);
        EXPECT_EQ (onMixer (p), pickedOnMixer) << "Up changed the list's value";
    }
};

// A snapshot's scope: one click on "All" and on one scope switch, each
// followed by a stray Return, leaves the scope the click made.
TEST_F (StrayInputInTheWindows, AStrayReturnAfterAScopeClickLeavesTheSnapshotsScope)
{
    cli ("set /-snap/name Verse");
    cli ("set /-snap/05/scope " + std::string (59, '+'));
    cli ("set /-snap/save 5");
    open (EditorPreferences::snapshotWindow, "Snapshots");
    auto& control = page<SceneModule> ("snapshots").getControl();
    auto& table = control.getTable();
    table.scrollToEnsureRowIsOnscreen (4);
    pump (100);
    click (table, table.getRowPosition (4, true).getCentre());
    ASSERT_TRUE (runUntil ([&] { return control.getSelectedRow() == 4; }));
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/-snap/05/scope") == "\"" + std::string (59, '+') + "\""; }));

    const auto& scope = *session().getMixer().snap->items[4]->scope;
    {
        SCOPED_TRACE ("All");
        // "All" lights only after a click of its own: that first click
        // leaves a whole scope whole.
        auto& all = control.getAllToggle (0);
        if (! all.getToggleState())
            clickCentre (all);
        ASSERT_TRUE (runUntil ([&] { return all.getToggleState(); }));
        clickThenReturn (all, scope, "Snapshots");
    }
    {
        SCOPED_TRACE ("one scope switch");
        clickThenReturn (control.getScopeSwitch (55), scope, "Snapshots");
    }
}

// The recorder's "Record Left" list and the analyser's source list keep
// no keyboard after a pick.
TEST_F (StrayInputInTheWindows, UpAfterAPickInAListAndAClickElsewhereLeavesTheSource)
{
    {
        SCOPED_TRACE ("Record Left");
        open (EditorPreferences::recorderWindow, "Recorder");
        auto& recorder = page<RecorderControl> ("recorder");
        auto& left = *session().getMixer().outputs[RoutedOutput::firstUsb]->src;
        auto* list = findChild<ValueSelector> (recorder, [&] (ValueSelector& s) { return s.getParameter() == &left; });
        ASSERT_NE (list, nullptr);
        auto* title = findChild<juce::Label> (recorder, [] (juce::Label& l) { return l.getName() == "recorder title"; });
        ASSERT_NE (title, nullptr);
        pickThenClickElsewhereThenUp (*list, *title, left, "Recorder");
        windows().close (EditorPreferences::recorderWindow);
    }
    {
        SCOPED_TRACE ("the analyser's source");
        open (EditorPreferences::rtaWindow, "RTA");
        auto& rta = page<RtaPage> ("rta");
        auto& list = rta.getSourceList();
        const auto* source = session().getMixer().findAddress ("/-stat/rta/source");
        ASSERT_NE (source, nullptr);
        pickThenClickElsewhereThenUp (list, rta, *static_cast<const Parameter*> (source), "RTA");
    }
}

// The Setup pages: Return after a click on Dim or on "Mute outputs at power
// cycle" clicks nothing again; Up after a pick leaves the monitor source.
TEST_F (StrayInputInTheWindows, TheSetupPagesTakeNoStrayKeys)
{
    focusMainWindow();
    display.key ("F9");
    ASSERT_TRUE (runUntil ([&] { return windows().isOpen (EditorPreferences::setupWindow) && display.findWindow ("Setup"); }));
    focusWindow ("Setup");
    auto& module = page<SetupModule> ("setup");
    auto showTab = [&] (const juce::String& title) {
        auto* tab = findChild<juce::TabBarButton> (module, [&] (juce::TabBarButton& b) { return b.getButtonText() == title; });
        ASSERT_NE (tab, nullptr);
        clickCentre (*tab);
        ASSERT_TRUE (runUntil ([&] { return tab->getToggleState(); }));
    };

    auto& solo = *session().getMixer().config->solo;
    showTab ("Monitor");
    auto& monitor = page<Page> ("monitor");
    auto* dim = findChild<TextSwitch> (monitor, [] (TextSwitch& s) { return s.getButtonText() == "Dim"; });
    ASSERT_NE (dim, nullptr);
    {
        SCOPED_TRACE ("Dim");
        clickThenReturn (*dim, *solo.dim, "Setup");
    }
    {
        SCOPED_TRACE ("Monitor Source");
        auto* source = findChild<ValueSelector> (monitor, [&] (ValueSelector& s) { return s.getParameter() == solo.source; });
        ASSERT_NE (source, nullptr);
        pickThenClickElsewhereThenUp (*source, monitor, *solo.source, "Setup");
    }

    showTab ("Audio/Midi");
    auto& audio = page<Page> ("audioMidi");
    auto* powerOnMute = findChild<TickBox> (audio, [&] (TickBox& b) { return b.getParameter() == session().getMixer().prefs->ponmute; });
    ASSERT_NE (powerOnMute, nullptr);
    {
        SCOPED_TRACE ("Mute outputs at power cycle");
        clickThenReturn (*powerOnMute, *session().getMixer().prefs->ponmute, "Setup");
    }
}

// Right clicks on Record and "44.1 kHz", right and middle double clicks on
// a named snapshot's row: nothing reaches the mixer.
TEST_F (StrayInputInTheWindows, RightAndMiddleClicksActOnNothing)
{
    {
        SCOPED_TRACE ("Record");
        open (EditorPreferences::recorderWindow, "Recorder");
        ASSERT_TRUE (runUntil ([&] { return mixerValues ("/-stat/tape/state") == "STOP"; }));
        auto& record = page<RecorderControl> ("recorder").getTransportButton (TapeTransport::Button::record);
        pump ((int) TransportGuard::repeatMs + 100);
        for (const int button : { 3, 2 })
        {
            clickCentre (record, button);
            pump ((int) TransportGuard::repeatMs + 100);
        }
        EXPECT_EQ (mixerValues ("/-stat/tape/state"), "STOP");
        windows().close (EditorPreferences::recorderWindow);
    }
    {
        SCOPED_TRACE ("44.1 kHz");
        focusMainWindow();
        display.key ("F9");
        ASSERT_TRUE (runUntil ([&] { return windows().isOpen (EditorPreferences::setupWindow) && display.findWindow ("Setup"); }));
        auto& module = page<SetupModule> ("setup");
        auto* tab = findChild<juce::TabBarButton> (module, [] (juce::TabBarButton& b) { return b.getButtonText() == "Audio/Midi"; });
        ASSERT_NE (tab, nullptr);
        clickCentre (*tab);
        auto& clock = *session().getMixer().prefs->clockrate;
        auto* rates = findChild<RadioButtonRow> (page<Page> ("audioMidi"), [&] (RadioButtonRow& r) { return r.getParameter() == &clock; });
        ASSERT_NE (rates, nullptr);
        ASSERT_TRUE (runUntil ([&] { return rates->isShowing(); }));
        const auto before = onMixer (clock);
        auto& other = rates->getButton (1 - clock.getIndex());
        for (const int button : { 3, 2 })
            clickCentre (other, button);
        pump (400);
        EXPECT_EQ (onMixer (clock), before);
        windows().close (EditorPreferences::setupWindow);
    }
    {
        SCOPED_TRACE ("a named snapshot's row");
        cli ("set /ch/03/mix ON -12.0");
        cli ("set /-snap/name Verse");
        cli ("set /-snap/06/scope " + std::string (59, '+'));
        cli ("set /-snap/save 6");
        cli ("set /ch/03/mix ON -3.0");
        open (EditorPreferences::snapshotWindow, "Snapshots");
        auto& control = page<SceneModule> ("snapshots").getControl();
        auto& table = control.getTable();
        ASSERT_TRUE (runUntil ([&] { return session().getMixer().snap->items[5]->name->textCopy() == "Verse"; }));
        table.scrollToEnsureRowIsOnscreen (5);
        pump (100);
        const auto at = onScreen (table, table.getRowPosition (5, true).getCentre());
        for (const int button : { 3, 2 })
        {
            display.click (at.x, at.y, button);
            display.click (at.x, at.y, button);
            pump (600);
        }
        EXPECT_EQ (mixerValues ("/ch/03/mix/fader"), "-3.0");
    }
}

// A click on the vintage room's Decay without a drag leaves the value.
TEST_F (StrayInputInTheWindows, AClickOnASevenSegmentValueLeavesIt)
{
    cli ("set /fx/1/type VRM");
    auto& unit = *session().getMixer().fxUnits[0];
    ASSERT_TRUE (runUntil ([&] { return juce::String (unit.type->textValue()) == "VRM"; }));
    open (EditorPreferences::fx1Window, "FX 1");
    auto& effect = dynamic_cast<EffectComponent&> (*mainWindow->getContent().findPage ("fx1"));
    ASSERT_TRUE (runUntil ([&] { return effect.getPanel() != nullptr && effect.isShowing(); }));
    auto& panel = dynamic_cast<EffectPanel&> (*effect.getPanel());
    auto* decay = dynamic_cast<SevenSegmentValue*> (panel.controlFor (1));
    ASSERT_NE (decay, nullptr);
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/fx/1/par/02") == shown (*unit.pars[1]); }));
    const auto before = mixerValues ("/fx/1/par/02");

    for (const int x : { 3, decay->getWidth() - 3 })
    {
        click (*decay, { x, decay->getHeight() / 2 });
        pump (300);
        EXPECT_EQ (mixerValues ("/fx/1/par/02"), before) << "a click at " << x;
    }
}

// An open list's menu is a list too: a right or middle click on one of its
// items picks nothing.
TEST_F (StrayInputInTheWindows, ARightOrMiddleClickInAnOpenListPicksNothing)
{
    open (EditorPreferences::recorderWindow, "Recorder");
    auto& recorder = page<RecorderControl> ("recorder");
    auto& left = *session().getMixer().outputs[RoutedOutput::firstUsb]->src;
    auto* list = findChild<ValueSelector> (recorder, [&] (ValueSelector& s) { return s.getParameter() == &left; });
    ASSERT_NE (list, nullptr);
    const auto before = onMixer (left);

    for (const int button : { 3, 2 })
    {
        SCOPED_TRACE (button);
        clickCentre (*list);
        ASSERT_TRUE (runUntil ([&] { return list->isPopupActive() && openMenu() != nullptr; }));
        pump (400);
        const int other = list->getSelectedItemIndex() >= 3 ? list->getSelectedItemIndex() - 2 : list->getSelectedItemIndex() + 2;
        auto* item = findChild<juce::Component> (*openMenu(), [&, n = 0] (juce::Component&) mutable { return n++ == other; });
        ASSERT_NE (item, nullptr);
        clickCentre (*item, button);
        pump (400);
        if (list->isPopupActive())
        {
            display.key ("Escape");
            ASSERT_TRUE (runUntil ([&] { return ! list->isPopupActive(); }));
        }
        pump (300);
        EXPECT_EQ (onMixer (left), before);
    }
}

} // namespace orva::test
