#include "SurfaceEditor.h"
#include "support/TreeWalk.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/WindowSet.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/MixerTree.h"
#include "model/Strip.h"
#include "model/StripMix.h"
#include "model/Parameter.h"
#include "model/SnapshotEntry.h"
#include "model/SnapshotPageState.h"
#include "model/SnapshotStore.h"
#include "snapshots/SceneModule.h"

namespace orva::test
{

namespace
{
    juce::AlertWindow* openAlert (const juce::String& title)
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)); box != nullptr && box->getName() == title)
                return box;
        return nullptr;
    }
}

/** The Snapshots window against a simulated mixer, driven by real X input;
    orva-cli is the other client. */
class SnapshotWindowOnTheMixer : public SurfaceEditor
{
protected:
    SnapshotControl& control() { return page<SceneModule> ("snapshots").getControl(); }
    bool isOpen() { return mainWindow->getContent().getWindows().isOpen (EditorPreferences::snapshotWindow); }

    /** Shift+F2 in the main window, as a user opens the window. */
    bool openWithKey()
    {
        focusMainWindow();
        display.key ("F2", { "Shift_L" });
        return runUntil ([&] { return isOpen() && control().isShowing(); });
    }

    void clickRow (int row)
    {
        auto& table = control().getTable();
        table.scrollToEnsureRowIsOnscreen (row);
        pump (50);
        const auto area = table.getRowPosition (row, true);
        click (table, area.getCentre());
        ASSERT_TRUE (runUntil ([&] { return control().getSelectedRow() == row; }));
    }

    void clickScope (int s) { clickCentre (control().getScopeSwitch (s)); }

    std::string fader() { return mixerValues ("/ch/03/mix/fader"); }
    std::string mute() { return mixerValues ("/ch/03/mix/on"); }

    /** The mixer's value and the editor's agree on a channel 3 fader text. */
    bool editorShowsFader (const std::string& value)
    {
        return runUntil ([&] { return shown (*session().getMixer().channels[2]->mix->fader) == value; });
    }
};

// Save under a name, change the faders, recall with a scope that takes the
// faders: they come back; with one that leaves them out: they stay while the
// mutes come back. Delete empties the slot; no scope at all only warns.
TEST_F (SnapshotWindowOnTheMixer, SaveRecallWithScopeAndDelete)
{
    ASSERT_TRUE (connect());
    cli ("set /ch/03/mix ON -12.0");
    ASSERT_TRUE (editorShowsFader ("-12.0"));
    ASSERT_TRUE (openWithKey());

    // An empty slot shows an empty scope: the three "All" switch it on.
    clickRow (4);
    for (int g = 0; g < SnapshotControl::groupCount; ++g)
        clickCentre (control().getAllToggle (g));
    clickCentre (control().getNameEditor());
    display.key ("a", { "Control_L" });
    display.typeText ("Drums and a name far longer than a slot takes");
    pump (100);
    EXPECT_EQ (control().getNameEditor().getText(), "Drums and a name far longer tha");

    session().getQuestions().answerNext ("Save snapshot: ", 0);
    clickCentre (control().getSaveButton());
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/-snap/05/name") == "\"Drums and a name far longer tha\""; }))
        << mixerValues ("/-snap/05/name");
    EXPECT_EQ (mixerValues ("/-snap/05/scope"), "\"" + std::string (59, '+') + "\"");
    EXPECT_TRUE (runUntil ([&] { return session().getMixer().snap->items[4]->name->textCopy() == "Drums and a name far longer tha"; }));
    shot ("snapshots");

    // Faders take the scope: back to -12.
    cli ("set /ch/03/mix OFF -3.0");
    ASSERT_TRUE (editorShowsFader ("-3.0"));
    session().getQuestions().answerNext ("Load snapshot: ", 0);
    clickCentre (control().getLoadButton());
    EXPECT_TRUE (runUntil ([&] { return fader() == "-12.0"; })) << fader();
    EXPECT_TRUE (editorShowsFader ("-12.0"));
    EXPECT_EQ (mute(), "ON");

    // Without "Fdr/Pan": the fader stays, the mute comes back.
    clickScope (55);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/-snap/05/scope")[56] == '-'; })) << mixerValues ("/-snap/05/scope");
    cli ("set /ch/03/mix OFF -3.0");
    ASSERT_TRUE (editorShowsFader ("-3.0"));
    session().getQuestions().answerNext ("Load snapshot: ", 0);
    clickCentre (control().getLoadButton());
    EXPECT_TRUE (runUntil ([&] { return mute() == "ON"; })) << mute();
    EXPECT_EQ (fader(), "-3.0");
    EXPECT_TRUE (editorShowsFader ("-3.0"));

    // Nothing in the scope: the warning, and no recall.
    for (int g = 0; g < SnapshotControl::groupCount; ++g)
    {
        if (! control().getAllToggle (g).getToggleState())
            clickCentre (control().getAllToggle (g));
        clickCentre (control().getAllToggle (g));
    }
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/-snap/05/scope") == "\"" + std::string (59, '-') + "\""; }))
        << mixerValues ("/-snap/05/scope");
    clickCentre (control().getLoadButton());
    EXPECT_TRUE (runUntil ([] { return openAlert ("    Snapshot Recall Scope!") != nullptr; }));
    if (auto* alert = openAlert ("    Snapshot Recall Scope!"))
    {
        alert->exitModalState (0);
        runUntil ([] { return openAlert ("    Snapshot Recall Scope!") == nullptr; });
    }
    EXPECT_EQ (session().getMixer().snap->load->getIndex(), 0);

    // Delete empties the slot, on the mixer and in the table.
    session().getQuestions().answerNext ("Delete snapshot? ", 0);
    clickCentre (control().getDeleteButton());
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/-snap/05/name") == "\"\""; })) << mixerValues ("/-snap/05/name");
    EXPECT_TRUE (runUntil ([&] { return session().getMixer().snap->items[4]->name->textCopy().empty(); }));
}

// A group's "All" shows whether its whole group is in the scope: lit once
// it switched the group on, dark again when the user switched the group's
// switches off one by one, and dark for a slot whose scope leaves it out.
TEST_F (SnapshotWindowOnTheMixer, AllIsLitOnlyWhileItsWholeGroupIsOn)
{
    ASSERT_TRUE (connect());
    ASSERT_TRUE (openWithKey());
    constexpr int global = 2;
    auto& all = control().getAllToggle (global);
    // The tick is drawn in the light text colour; the box alone has none of it.
    const auto tickPixels = [&] {
        int n = 0;
        for (int y = 0; y < all.getHeight(); ++y)
            for (int x = 0; x < std::min (all.getWidth(), all.getHeight()); ++x)
                if (const auto c = pixelAt (all, { x, y }); (c & 0xff) > 0xc0 && ((c >> 8) & 0xff) > 0xc0)
                    ++n;
        return n;
    };

    clickRow (4); // an empty slot: nothing in its scope
    ASSERT_TRUE (runUntil ([&] { return ! all.getToggleState(); }));
    const int dark = tickPixels();

    clickCentre (all);
    EXPECT_TRUE (runUntil ([&] { return all.getToggleState() && tickPixels() > dark + 10; })) << "lit with its group";

    for (int s = 0; s < SnapshotControl::scopeCount; ++s)
        if (SnapshotControl::groupOf (s) == global)
            clickScope (s);
    EXPECT_TRUE (runUntil ([&] { return ! all.getToggleState() && tickPixels() <= dark + 2; }))
        << "still lit with its whole group off";
    shot ("snapshots-all-dark");
}

// Another client's recall reaches the editor whole: afterwards every value
// the editor holds equals the mixer's.
TEST_F (SnapshotWindowOnTheMixer, AnotherClientsRecallReachesTheEditorWhole)
{
    ASSERT_TRUE (connect());
    cli ("set /-snap/name Verse");
    cli ("set /-snap/07/scope " + std::string (59, '+'));
    cli ("set /ch/02/mix ON -6.0");
    cli ("set /bus/3/config/name Wedges");
    cli ("set /-snap/save 7");
    cli ("set /ch/02/mix OFF -20.0");
    cli ("set /bus/3/config/name Other");
    cli ("set /routing/aux/02 Ch09 PRE");
    ASSERT_TRUE (runUntil ([&] { return shown (*session().getMixer().channels[1]->mix->fader) == "-20.0"; }));

    cli ("set /-snap/load 7");
    ASSERT_TRUE (runUntil ([&] { return shown (*session().getMixer().channels[1]->mix->fader) == "-6.0"; }));
    pump (1000);

    // Every mixing parameter, compared through the mixer's own scene text.
    const auto sceneFile = (dataDir / "mixer.scn").string();
    cli ("save-scene " + sceneFile);
    auto mixerTree = buildMixerTree();
    mixerTree->applyText (juce::File (sceneFile).loadFileAsString().toStdString());
    std::vector<std::string> differing;
    const auto all = parametersBelow (*mixerTree);
    ASSERT_GT (all.size(), 3000u);
    for (const auto* p : all)
    {
        auto* mine = session().getMixer().findAddress (p->path);
        if (p->path[1] == '-' || mine == nullptr || ! mine->isParameter())
            continue;
        if (inFile (*p) != inFile (*static_cast<Parameter*> (mine)))
            differing.push_back (std::string (p->path) + " " + inFile (*p) + " / " + inFile (*static_cast<Parameter*> (mine)));
    }
    EXPECT_TRUE (differing.empty()) << differing.size() << " differ, first " << differing.front();
    EXPECT_EQ (session().getMixer().snap->index->getIndex(), 7);
}

// A double click recalls a named slot at once, without a question; on an
// empty slot it does nothing.
TEST_F (SnapshotWindowOnTheMixer, ADoubleClickRecallsANamedSlotOnly)
{
    ASSERT_TRUE (connect());
    cli ("set /ch/03/mix ON -12.0");
    cli ("set /-snap/name Last");
    cli ("set /-snap/64/scope " + std::string (59, '+'));
    cli ("set /-snap/save 64");
    cli ("set /ch/03/mix ON -3.0");
    ASSERT_TRUE (editorShowsFader ("-3.0"));
    ASSERT_TRUE (runUntil ([&] { return session().getMixer().snap->items[63]->name->textCopy() == "Last"; }));
    ASSERT_TRUE (openWithKey());

    auto doubleClickRow = [&] (int row) {
        auto& table = control().getTable();
        table.scrollToEnsureRowIsOnscreen (row);
        pump (100);
        const auto p = onScreen (table, table.getRowPosition (row, true).getCentre());
        display.doubleClick (p.x, p.y);
        pump (100);
    };

    doubleClickRow (9);
    pump (800);
    EXPECT_EQ (fader(), "-3.0");
    EXPECT_EQ (control().getSelectedRow(), 9);

    doubleClickRow (63);
    EXPECT_TRUE (runUntil ([&] { return fader() == "-12.0"; })) << fader();
    EXPECT_TRUE (editorShowsFader ("-12.0"));
    EXPECT_TRUE (runUntil ([&] { return session().getMixer().snap->index->getIndex() == 64; }));
}

// The window at GUI scale 1 and 2, full and compact (screenshots for a
// person to look at with ORVA_TEST_SHOTS): compact hides the scope.
TEST_F (SnapshotWindowOnTheMixer, FullAndCompactAtBothScales)
{
    ASSERT_TRUE (connect());
    cli ("set /-snap/name Verse");
    cli ("set /-snap/save 2");
    ASSERT_TRUE (openWithKey());
    auto& scale = *session().getMixer().localPrefs->guiscale;

    for (float s : { 1.0f, 2.0f })
    {
        scale.setReal (s);
        pump (500);
        clickRow (1);
        EXPECT_TRUE (control().getScopeSwitch (0).isShowing());
        shot ("snapshots-scale" + std::to_string ((int) s));
        clickCentre (control().getCompactSwitch());
        EXPECT_TRUE (runUntil ([&] { return ! control().getScopeSwitch (0).isVisible(); }));
        shot ("snapshots-compact-scale" + std::to_string ((int) s));
        clickCentre (control().getCompactSwitch());
        EXPECT_TRUE (runUntil ([&] { return control().getScopeSwitch (0).isVisible(); }));
    }
    scale.setReal (1.0f);
}

} // namespace orva::test
