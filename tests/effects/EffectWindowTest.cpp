#include "SurfaceEditor.h"
#include "support/ComponentSearch.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/WindowSet.h"
#include "controls/FxRotary.h"
#include "effects/CombinatorPanel.h"
#include "effects/GraphicEqPanel.h"
#include "effects/ModDelayPanel.h"
#include "effects/EffectRack.h"
#include "effects/UltimoCompressorPanel.h"
#include "effects/ChannelEffect.h"
#include "effects/SevenSegmentValue.h"
#include "effects/EffectComponent.h"
#include "effects/EffectPanel.h"
#include "model/EffectTypes.h"
#include "model/Strip.h"
#include "model/StripInsert.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"
#include "model/NodeKind.h"
#include "model/EditorPreferences.h"
#include "model/MixerRoot.h"
#include "surface/FaderSection.h"

#include <numeric>

namespace orva::test
{

namespace
{
    constexpr int hall = 0, stereoDelay = 10, chorus = 13;
}

class EffectWindowOnTheMixer : public SurfaceEditor
{
protected:
    ChannelEffect& effects()
    {
        return dynamic_cast<ChannelEffect&> (*mainWindow->getContent().findPage ("fx"));
    }

    EffectComponent& effectWindow (int slot)
    {
        const std::string name = "fx" + std::to_string (slot + 1);
        return dynamic_cast<EffectComponent&> (*mainWindow->getContent().findPage (name.c_str()));
    }

    WindowSet& windows() { return mainWindow->getContent().getWindows(); }
    EffectSlot& unit (int slot) { return *session().getMixer().fxUnits[slot]; }

    void showEffectsTab()
    {
        clickCentre (section().getTabButton (FaderSection::fxTab));
        ASSERT_TRUE (runUntil ([&] { return section().currentTab() == FaderSection::fxTab; }));
        ASSERT_TRUE (effects().isShowing());
    }

    /** Chooses a type in a slot's rack with a double click on its row,
        which also closes the rack. */
    void chooseInRack (int slot, int type)
    {
        clickCentre (effects().getColumn (slot).rack);
        EffectRack* rack = nullptr;
        ASSERT_TRUE (runUntil ([&] { return (rack = openCallOut<EffectRack>()) != nullptr && rack->isShowing(); }));
        auto& table = rack->getTable();
        table.scrollToEnsureRowIsOnscreen (type);
        pump (100);
        const auto at = onScreen (table, table.getRowPosition (type, true).getCentre());
        display.doubleClick (at.x, at.y);
        ASSERT_TRUE (runUntil ([&] { return unit (slot).type->getIndex() == type; }));
        EXPECT_TRUE (runUntil ([&] { return openCallOut<EffectRack>() == nullptr; }, 3000));
    }

    /** Whether a light goes on and off again (twice) within a few seconds. */
    bool blinks (juce::Button& light)
    {
        int changes = 0;
        bool last = light.getToggleState();
        return runUntil ([&] {
            if (light.getToggleState() != last)
            {
                last = ! last;
                ++changes;
            }
            return changes >= 3;
        }, 4000);
    }

    /** Opens a list with a click and clicks the item after the one it shows. */
    void pickNextItem (juce::ComboBox& list)
    {
        const int next = list.getSelectedItemIndex() + 1;
        clickCentre (list);
        juce::Component* menu = nullptr;
        ASSERT_TRUE (runUntil ([&] { return list.isPopupActive() && (menu = openMenu()) != nullptr; }));
        pump (300);
        ASSERT_GT (menu->getNumChildComponents(), next);
        clickCentre (*menu->getChildComponent (next));
        ASSERT_TRUE (runUntil ([&] { return ! list.isPopupActive() && list.getSelectedItemIndex() == next; }));
        pump (100);
    }


    EffectPanel& openPanel (int slot)
    {
        auto& page = effectWindow (slot);
        EXPECT_TRUE (runUntil ([&] { return page.getPanel() != nullptr && page.isShowing(); }));
        return dynamic_cast<EffectPanel&> (*page.getPanel());
    }
};

TEST_F (EffectWindowOnTheMixer, ARackChoiceReachesTheMixerAndTheWindowFollowsEveryTypeChange)
{
    ASSERT_TRUE (connect());
    showEffectsTab();

    chooseInRack (0, stereoDelay);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/1/type") == "DLY"; }));
    EXPECT_EQ (effects().getColumn (0).picture.getType(), stereoDelay);

    // The picture opens the slot's window, titled for the type, with the
    // panel of the type.
    clickCentre (effects().getColumn (0).picture);
    ASSERT_TRUE (display.waitForWindow ("FX 1 - Stereo Delay", std::chrono::seconds (5)).has_value());
    auto* before = &openPanel (0);
    // The window takes the size of its content, the whole panel between its side panels.
    EXPECT_EQ (effectWindow (0).getWidth(), EffectComponent::width);
    EXPECT_EQ (effectWindow (0).getHeight(), EffectComponent::height);
    EXPECT_GE (windows().window (EditorPreferences::fx1Window)->getWidth(), EffectComponent::width);
    EXPECT_EQ (before->getType(), stereoDelay);
    EXPECT_EQ (before->getSlot(), &unit (0));

    // Another client changes the type: the open window gets the new panel
    // and title, bound to the same slot.
    cli ("set /fx/1/type CRS");
    ASSERT_TRUE (runUntil ([&] {
        auto* p = effectWindow (0).getPanel();
        return p != nullptr && p->getType() == chorus;
    }));
    EXPECT_TRUE (display.waitForWindow ("FX 1 - Stereo Chorus", std::chrono::seconds (5)).has_value());
    auto& panel = dynamic_cast<EffectPanel&> (*effectWindow (0).getPanel());
    // The chorus's eleven parameters each have a knob; the twelfth is hidden.
    for (int i = 0; i < 11; ++i)
    {
        auto* control = panel.controlFor (i);
        ASSERT_NE (control, nullptr) << i;
        EXPECT_TRUE (control->isVisible()) << i;
    }
    EXPECT_EQ (panel.controlFor (11), nullptr);

    // Reopened from its stored state, the window keeps its content's size.
    windows().close (EditorPreferences::fx1Window);
    ASSERT_TRUE (windows().open (EditorPreferences::fx1Window));
    EXPECT_EQ (effectWindow (0).getWidth(), EffectComponent::width);
    EXPECT_EQ (effectWindow (0).getHeight(), EffectComponent::height);
}

// The mixer resets a slot to a new type's defaults; Ctrl+Z after choosing
// another type gives it back the old type with the values it had.
TEST_F (EffectWindowOnTheMixer, CtrlZAfterARackChoiceBringsBackTheOldTypesValues)
{
    ASSERT_TRUE (connect());
    cli ("set /fx/1/type HALL");
    ASSERT_TRUE (runUntil ([&] { return unit (0).type->getIndex() == hall; }));
    cli ("set /fx/1/par/02 3.00");
    ASSERT_TRUE (runUntil ([&] { return unit (0).pars[1]->realValue() > 2.5f; }));
    const auto before = mixerValues ("/fx/1/par");

    showEffectsTab();
    chooseInRack (0, stereoDelay);
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/fx/1/type") == "DLY"; }));
    ASSERT_NE (mixerValues ("/fx/1/par"), before);

    focusMainWindow();
    display.key ("z", { "Control_L" });
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/1/type") == "HALL"; }));
    std::string now;
    EXPECT_TRUE (runUntil ([&] { return (now = mixerValues ("/fx/1/par")) == before; })) << now;
}

TEST_F (EffectWindowOnTheMixer, AnotherClientsTypeChangeKeepsTheOpenWindowWhereItIs)
{
    ASSERT_TRUE (connect());
    cli ("set /fx/2/type DLY");
    ASSERT_TRUE (runUntil ([&] { return unit (1).type->getIndex() == stereoDelay; }));
    showEffectsTab();
    clickCentre (effects().getColumn (1).picture);
    std::optional<XWindowId> window;
    ASSERT_TRUE (runUntil ([&] {
        return (window = display.findWindow ("FX 2 - Stereo Delay")).has_value() && display.isViewable (*window);
    }));
    // Where the user put it, away from where it opened.
    windows().window (EditorPreferences::fx2Window)->setTopLeftPosition (37, 91);
    XSession::Rect placed;
    ASSERT_TRUE (runUntil ([&] { placed = display.geometry (*window); return placed.x == 37 && placed.y == 91; }));

    // Small and large panels, a layered type and back.
    for (const char* word : { "CRS", "GEQ2", "HALL", "DLY" })
    {
        SCOPED_TRACE (word);
        const int type = EffectTypes::typeOfWord (word);
        const auto title = std::string ("FX 2 - ") + EffectTypes::displayName (type);
        cli (std::string ("set /fx/2/type ") + word);
        ASSERT_TRUE (runUntil ([&] { return unit (1).type->getIndex() == type; }));

        // From the moment the editor knows the new type, the same X window
        // shows all along and takes the new title. Here that takes a few
        // milliseconds; the wait is generous for sanitizer builds on a loaded
        // machine, and the time taken is recorded with the test's result.
        const auto known = juce::Time::getMillisecondCounter();
        bool shown = true;
        const bool titled = runUntil ([&] {
            shown = shown && display.isViewable (*window);
            return display.title (*window) == title;
        }, 5000);
        const auto retitleMs = (int) (juce::Time::getMillisecondCounter() - known);
        RecordProperty (std::string ("retitle_ms_") + word, retitleMs);
        EXPECT_TRUE (titled) << "after " << retitleMs << " ms the window is titled \""
                             << display.title (*window) << "\"";
        EXPECT_TRUE (shown) << "the window went away";
        EXPECT_EQ (display.findWindowStartingWith ("FX 2 - "), window);
        const auto now = display.geometry (*window);
        EXPECT_EQ (now.x, placed.x);
        EXPECT_EQ (now.y, placed.y);
        EXPECT_EQ (effectWindow (1).getPanel()->getType(), type);
    }
}

TEST_F (EffectWindowOnTheMixer, AKnobSetsItsParameterOnTheMixerWithTheTypesLaw)
{
    ASSERT_TRUE (connect());
    cli ("set /fx/2/type DLY");
    ASSERT_TRUE (runUntil ([&] { return unit (1).type->getIndex() == stereoDelay; }));
    ASSERT_TRUE (windows().open (EditorPreferences::fx2Window));
    auto& panel = openPanel (1);

    // Time, parameter 2: 1 to 3000 ms in 3000 steps.
    auto& time = *unit (1).pars[1];
    auto* knob = dynamic_cast<FxRotary*> (panel.controlFor (1));
    ASSERT_NE (knob, nullptr);
    const int before = time.getIndex();
    const auto centre = onScreen (*knob, knob->getLocalBounds().getCentre());
    display.drag (centre.x, centre.y, centre.x, centre.y - 40);
    ASSERT_TRUE (runUntil ([&] { return time.getIndex() != before; }));
    pump (200);
    EXPECT_EQ (time.law().unit, Parameter::unitMs);
    EXPECT_FLOAT_EQ (time.realValue(), 1.0f + (float) time.getIndex());
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/2/par/02") == shown (time); }))
        << mixerValues ("/fx/2/par/02") << " / " << shown (time);
}

TEST_F (EffectWindowOnTheMixer, DraggingAGraphicEqBandOnLayerBSetsItsParameterOnTheMixer)
{
    ASSERT_TRUE (connect());
    cli ("set /fx/3/type GEQ2");
    ASSERT_TRUE (runUntil ([&] { return unit (2).type->getIndex() == EffectTypes::typeOfWord ("GEQ2"); }));
    ASSERT_TRUE (windows().open (EditorPreferences::fx3Window));
    openPanel (2);
    // Page B with its button.
    clickCentre (effectWindow (2).getSide (EffectSidePanel::Side::right).getPageButton (1));
    ASSERT_TRUE (runUntil ([&] { return effectWindow (2).getPanel()->getPage() == 1; }));
    auto& panel = dynamic_cast<GraphicEqPanel&> (*effectWindow (2).getPanel());
    pump (100);

    // 1k of layer B, parameter 50.
    auto& band = *unit (2).pars[49];
    auto* fader = panel.controlFor (49);
    ASSERT_NE (fader, nullptr);
    const auto before = panel.curve();
    const auto centre = onScreen (*fader, fader->getLocalBounds().getCentre());
    display.drag (centre.x, centre.y, centre.x, centre.y - 40);
    ASSERT_TRUE (runUntil ([&] { return band.realValue() > 0.0f; }));
    pump (200);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/3/par/50") == shown (band); }))
        << mixerValues ("/fx/3/par/50") << " / " << shown (band);
    // Layer A stays where it was, and the curve rose.
    EXPECT_EQ (unit (2).pars[17]->realValue(), 0.0f);
    EXPECT_NE (panel.curve(), before);
    shot ("geq2-dragged");
}

TEST_F (EffectWindowOnTheMixer, TheRatioAndModulationDelayButtonsSetTheirParametersOnTheMixer)
{
    ASSERT_TRUE (connect());
    cli ("set /fx/1/type ULC");
    ASSERT_TRUE (runUntil ([&] { return unit (0).type->getIndex() == EffectTypes::typeOfWord ("ULC"); }));
    ASSERT_TRUE (windows().open (EditorPreferences::fx1Window));
    auto* ulc = dynamic_cast<UltimoCompressorPanel*> (&openPanel (0));
    ASSERT_NE (ulc, nullptr);
    const auto litButtons = [&] {
        std::string s;
        for (int k = 0; k < UltimoCompressorPanel::buttons; ++k)
            s += ulc->button (k).getToggleState() ? '1' : '0';
        return s;
    };

    clickCentre (ulc->button (2));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/1/par/06") == "12"; })) << mixerValues ("/fx/1/par/06");
    EXPECT_EQ (litButtons(), "00100");
    clickCentre (ulc->button (UltimoCompressorPanel::allButton));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/1/par/06") == "ALL"; })) << mixerValues ("/fx/1/par/06");
    EXPECT_EQ (litButtons(), "11111");
    // One of several lit turned off: the ratio stays.
    clickCentre (ulc->button (0));
    pump (200);
    EXPECT_EQ (litButtons(), "01111");
    EXPECT_EQ (mixerValues ("/fx/1/par/06"), "ALL");
    clickCentre (ulc->button (UltimoCompressorPanel::allButton));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/1/par/06") == "20"; })) << mixerValues ("/fx/1/par/06");
    EXPECT_EQ (litButtons(), "00010");
    // Another client's choice lights its button.
    cli ("set /fx/1/par/06 8");
    EXPECT_TRUE (runUntil ([&] { return litButtons() == "01000"; })) << litButtons();

    cli ("set /fx/1/type MODD");
    ASSERT_TRUE (runUntil ([&] {
        auto* p = effectWindow (0).getPanel();
        return p != nullptr && p->getType() == EffectTypes::typeOfWord ("MODD");
    }));
    auto* modd = dynamic_cast<ModDelayPanel*> (effectWindow (0).getPanel());
    ASSERT_NE (modd, nullptr);
    pump (100);
    clickCentre (modd->button (2));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/1/par/02") == "2/3"; })) << mixerValues ("/fx/1/par/02");
    EXPECT_TRUE (modd->button (2).getToggleState());
    EXPECT_FALSE (modd->button (0).getToggleState());
    clickCentre (modd->button (7));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/1/par/09") == "HALL"; })) << mixerValues ("/fx/1/par/09");
    const bool serial = unit (0).pars[7]->getIndex() != 0;
    clickCentre (modd->button (4));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/1/par/08") == (serial ? "PAR" : "SER"); }))
        << mixerValues ("/fx/1/par/08");
    shot ("modd-buttons");
}

TEST_F (EffectWindowOnTheMixer, TheCombinatorsBandButtonsMoveItsBandKnobsAndItsSoloSwitchSetsSoloBd)
{
    ASSERT_TRUE (connect());
    cli ("set /fx/3/type CMB");
    ASSERT_TRUE (runUntil ([&] { return unit (2).type->getIndex() == EffectTypes::typeOfWord ("CMB"); }));
    ASSERT_TRUE (windows().open (EditorPreferences::fx3Window));
    auto* combi = dynamic_cast<CombinatorPanel*> (&openPanel (2));
    ASSERT_NE (combi, nullptr);
    // The type's record may come in after the window opened with that type:
    // the panel stays.
    juce::Component::SafePointer<juce::Component> held (combi);
    effectWindow (2).handleChange ({ ChangeType::localChange, NodeKind::effectUnit, 2, unit (2).type });
    pump (100);
    ASSERT_NE (held.getComponent(), nullptr);

    // The fourth band ("himid"): its Thr is parameter 23 (from 1).
    clickCentre (combi->bandButton (3));
    const int thr4 = CombinatorPanel::bandParameter (CombinatorPanel::BandPart::threshold, 4, 0);
    auto* knob = dynamic_cast<FxRotary*> (combi->controlFor (thr4));
    ASSERT_NE (knob, nullptr);
    EXPECT_EQ (combi->controlFor (CombinatorPanel::bandParameter (CombinatorPanel::BandPart::threshold, 1, 0)), nullptr);
    auto& threshold = *unit (2).pars[thr4];
    const int before = threshold.getIndex();
    const auto centre = onScreen (*knob, knob->getLocalBounds().getCentre());
    display.drag (centre.x, centre.y, centre.x, centre.y - 40);
    ASSERT_TRUE (runUntil ([&] { return threshold.getIndex() != before; }));
    pump (200);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/3/par/23") == shown (threshold); }))
        << mixerValues ("/fx/3/par/23") << " / " << shown (threshold);

    // Solo on: the chosen band; another band chosen: that one; off: OFF.
    clickCentre (combi->soloSwitch());
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/3/par/02") == "Bd4"; })) << mixerValues ("/fx/3/par/02");
    clickCentre (combi->bandButton (1));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/3/par/02") == "Bd2"; })) << mixerValues ("/fx/3/par/02");
    EXPECT_TRUE (combi->soloSwitch().getToggleState());
    shot ("cmb-solo");
    clickCentre (combi->soloSwitch());
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/3/par/02") == "OFF"; })) << mixerValues ("/fx/3/par/02");

    // The PEAK light chooses what the meters show.
    clickCentre (combi->light (CombinatorPanel::peakLight));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/3/par/29") == "PEAK"; })) << mixerValues ("/fx/3/par/29");
}

TEST_F (EffectWindowOnTheMixer, AVintageRoomValueDisplayIsDraggedToSetItsParameter)
{
    ASSERT_TRUE (connect());
    cli ("set /fx/4/type VRM");
    ASSERT_TRUE (runUntil ([&] { return unit (3).type->getIndex() == EffectTypes::typeOfWord ("VRM"); }));
    ASSERT_TRUE (windows().open (EditorPreferences::fx4Window));
    auto& panel = openPanel (3);
    pump (100);

    // Size, parameter 3: 2 to 100 in 50 steps.
    auto& size = *unit (3).pars[2];
    auto* value = dynamic_cast<SevenSegmentValue*> (panel.controlFor (2));
    ASSERT_NE (value, nullptr);
    const int before = size.getIndex();
    const auto from = onScreen (*value, { 10, SevenSegmentValue::height / 2 });
    display.drag (from.x, from.y, from.x + 70, from.y);
    ASSERT_TRUE (runUntil ([&] { return size.getIndex() != before; }));
    pump (200);
    EXPECT_GT (size.getIndex(), before);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/4/par/03") == shown (size); }))
        << mixerValues ("/fx/4/par/03") << " / " << shown (size);
    // The display shows what the drag set.
    EXPECT_EQ (SevenSegDisplay::text (value->getDisplay()->getReading()).trim().toStdString(), shown (size));
    shot ("vrm-dragged");
}

TEST_F (EffectWindowOnTheMixer, TapTempoSetsTheAverageOfTheTapsAndInsertTargetsMove)
{
    ASSERT_TRUE (connect());
    showEffectsTab();
    cli ("set /fx/3/type DLY");
    ASSERT_TRUE (runUntil ([&] { return unit (2).type->getIndex() == stereoDelay; }));
    auto& column = effects().getColumn (2);
    ASSERT_TRUE (runUntil ([&] { return column.tap.isVisible(); }));

    // On a loaded machine a click can be handled late, which breaks the run
    // of even taps and starts the averaging again: tap on until it is taken.
    auto& time = *unit (2).pars[1];
    const int before = time.getIndex();
    for (int k = 0; k < 16 && time.getIndex() == before; ++k)
    {
        clickCentre (column.tap);
        pump (450);
    }
    ASSERT_NE (time.getIndex(), before) << "the taps never agreed";
    const auto& taps = effects().getTap (2).intervals();
    const int tempo = std::accumulate (taps.begin(), taps.end(), 0) / 4;
    ASSERT_GT (tempo, 400);
    ASSERT_LT (tempo, 700);
    EXPECT_TRUE (runUntil ([&] { return time.getIndex() == time.indexForReal ((float) tempo); }));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/fx/3/par/02") == std::to_string (tempo); }))
        << mixerValues ("/fx/3/par/02") << " / " << tempo;

    // The light blinks with the tempo, and blinks again when the tab comes
    // back into view after another tab was shown.
    EXPECT_TRUE (blinks (column.tap));
    clickCentre (section().getTabButton (0));
    ASSERT_TRUE (runUntil ([&] { return section().currentTab() == 0; }));
    pump (300);
    showEffectsTab();
    EXPECT_TRUE (blinks (column.tap));

    // Channel 5 inserts FX 1 B; choosing it for FX 2 A moves it there.
    cli ("set /ch/05/insert/sel Fx1B");
    auto& ch5 = *session().getMixer().channels[4]->insert->sel;
    ASSERT_TRUE (runUntil ([&] { return ch5.getIndex() == 2; }));
    ASSERT_TRUE (runUntil ([&] { return effects().getColumn (0).target[1].getSelectedId() == 1 + 5; }));

    // Five picks from FX 2 A's list, each the item after the last, as the
    // arrow keys stepped through it before lists left the keyboard alone.
    auto& box = effects().getColumn (1).target[0];
    for (int k = 0; k < 5; ++k)
        pickNextItem (box);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/05/insert/sel") == "Fx2A"; }));
    EXPECT_EQ (ch5.getIndex(), 3);
    EXPECT_EQ (effects().getColumn (0).target[1].getSelectedId(), 1); // "OFF"
    EXPECT_TRUE (effects().getColumn (1).insertOn[0].isVisible());
    EXPECT_EQ (effects().getColumn (1).insertOn[0].getParameter(), session().getMixer().channels[4]->insert->on);
    // The keys stepped through channels 1 to 4 on the way: none keeps the insert.
    for (int ch = 0; ch < 4; ++ch)
        EXPECT_EQ (session().getMixer().channels[ch]->insert->sel->getIndex(), 0) << ch;
}

TEST_F (EffectWindowOnTheMixer, OpeningAndClosingLeavesNoBindingBehind)
{
    ASSERT_TRUE (connect());
    auto& page = effectWindow (3);
    auto& slot = unit (3);

    for (int k = 0; k < 300; ++k)
    {
        slot.type->setIndex (k % EffectTypes::typeCount);
        ASSERT_TRUE (windows().open (EditorPreferences::fx4Window));
        pump (1);
        ASSERT_NE (page.getPanel(), nullptr);
        // The mixer's own report of an earlier type may come in between:
        // the panel follows the slot's type, whichever it is.
        EXPECT_TRUE (runUntil ([&] { return page.getPanel()->getType() == slot.type->getIndex(); }, 2000));
        windows().close (EditorPreferences::fx4Window);
        ASSERT_EQ (page.getPanel(), nullptr);
    }

    // Escape closes it too, from a real key press.
    ASSERT_TRUE (windows().open (EditorPreferences::fx4Window));
    // The title reaches the X server as the editor's loop runs.
    std::optional<XWindowId> w;
    ASSERT_TRUE (runUntil ([&] { return (w = display.findWindow (page.title().toStdString())).has_value(); }));
    display.focus (*w);
    pump (100);
    display.key ("Escape");
    ASSERT_TRUE (runUntil ([&] { return ! windows().isOpen (EditorPreferences::fx4Window); }));
    EXPECT_EQ (page.getPanel(), nullptr);

    // Changes after the close, local and from the mixer, reach no control
    // that is gone (the address sanitizer watches this).
    slot.type->setIndex (hall);
    for (int i = 0; i < 12; ++i)
        slot.pars[i]->setIndex (3);
    cli ("set /fx/4/type DLY");
    cli ("set /fx/4/par/02 500");
    EXPECT_TRUE (runUntil ([&] { return slot.type->getIndex() == stereoDelay; }));
    pump (200);
    EXPECT_EQ (page.getPanel(), nullptr);
}

} // namespace orva::test
