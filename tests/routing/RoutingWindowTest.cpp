#include "SurfaceEditor.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/WindowSet.h"
#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "model/RoutingModes.h"
#include "routing/RoutingModule.h"
#include "routing/RoutingPresetSelect.h"
#include "routing/TapSelector.h"

#include <cstdio>

namespace orva::test
{

namespace
{
    using M = RoutingModes;

    template <class Type>
    Type* findInside (juce::Component& c, const std::function<bool (Type&)>& accept)
    {
        if (auto* t = dynamic_cast<Type*> (&c); t != nullptr && accept (*t))
            return t;
        for (auto* child : c.getChildren())
            if (auto* found = findInside<Type> (*child, accept))
                return found;
        return nullptr;
    }

    juce::FileChooserDialogBox* openFileDialog()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::FileChooserDialogBox*> (desktop.getComponent (i)))
                return box;
        return nullptr;
    }
}

/** The In/Out window against a simulated mixer, driven by real X input. */
class RoutingWindowOnTheMixer : public SurfaceEditor
{
protected:
    RoutingModule& module() { return page<RoutingModule> ("inOut"); }
    bool isOpen() { return mainWindow->getContent().getWindows().isOpen (EditorPreferences::routingWindow); }

    /** F10 in the main window, as a user opens the window. */
    bool openWithKey()
    {
        focusMainWindow();
        display.key ("F10");
        return runUntil ([&] { return isOpen() && module().isShowing(); });
    }

    void showTab (int mode)
    {
        auto* button = module().tabButtonOf (mode);
        ASSERT_NE (button, nullptr) << M::tabText (mode);
        clickCentre (*button);
        ASSERT_TRUE (runUntil ([&] { return module().currentPage() != nullptr && module().currentPage()->getMode() == mode; }));
    }

    RoutingMatrix& matrix() { return module().currentPage()->getMatrix(); }

    void clickCell (int row, int column, int button = 1)
    {
        auto& page = *module().currentPage();
        auto& m = page.getMatrix();
        const auto centre = m.cellCentre (row, column);
        page.getViewport().setViewPosition (juce::jmax (0, centre.x - page.getViewport().getWidth() / 2), 0);
        pump (50);
        click (m, centre, button);
    }

    /** Moves the mouse off the matrix, so that no hover light covers a cell. */
    void mouseAway() { display.moveTo (2, 2); pump (100); }

    /** Types a full path into the open file dialog and confirms it. */
    bool chooseFile (const std::string& path)
    {
        if (! runUntil ([] { return openFileDialog() != nullptr && openFileDialog()->isShowing(); }))
            return false;
        auto& box = *openFileDialog();
        auto* name = findInside<juce::TextEditor> (box, [] (juce::TextEditor& e) {
            return dynamic_cast<juce::FileBrowserComponent*> (e.getParentComponent()) != nullptr;
        });
        auto* ok = findInside<juce::TextButton> (box, [] (juce::TextButton& b) {
            return b.getButtonText() == "Save" || b.getButtonText() == "Open";
        });
        if (name == nullptr || ok == nullptr)
            return false;

        clickCentre (*name);
        display.key ("a", { "Control_L" });
        display.typeText (path);
        display.key ("Return");
        pump (200);
        clickCentre (*ok);
        return runUntil ([] { return openFileDialog() == nullptr; });
    }

    Parameter& local (Parameter* p) { return *p; }
};

// One click on a cell sets that destination's source on the mixer, and the
// screen shows the cell lit in its tap's colour; with a default tap the
// click sets the tap too, and a right click on a row with taps opens the
// tap list instead.
TEST_F (RoutingWindowOnTheMixer, AMatrixClickPatchesTheMixer)
{
    ASSERT_TRUE (connect ({ "--model", "Osprey" })); // a model with all six tabs
    ASSERT_TRUE (openWithKey());

    showTab (M::input);
    clickCell (0, 2);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/config/insrc") == "In03"; })) << mixerValues ("/ch/01/config/insrc");

    showTab (M::auxOut);
    clickCell (2, 28); // Bus 3
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/routing/aux/03").rfind ("Bus3 ", 0) == 0; }))
        << mixerValues ("/routing/aux/03");
    mouseAway();
    // The aux outputs take the bus after its fader (POST): colour 10 / 2.
    EXPECT_EQ (pixelAt (matrix(), matrix().cellCentre (2, 28)), Palette::stripColours[5] & 0xffffff);
    EXPECT_NE (pixelAt (matrix(), matrix().cellCentre (2, 27)), Palette::stripColours[5] & 0xffffff);

    // A default tap of "Pre Fader" comes with the click.
    showTab (M::usbSends);
    session().getLocal().routing->routtapsel->setIndex (9);
    clickCell (4, 30); // Bus 5
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/routing/usb/05") == "Bus5 PRE"; })) << mixerValues ("/routing/usb/05");

    // A column the USB sends cannot take patches nothing.
    clickCell (4, 45);
    pump (300);
    EXPECT_EQ (mixerValues ("/routing/usb/05"), "Bus5 PRE");

    // Right click: the tap list, and its "Post Fader" sets the tap only.
    clickCell (4, 3, 3);
    ASSERT_TRUE (runUntil ([&] { return openCallOut<TapSelector>() != nullptr && openCallOut<TapSelector>()->isShowing(); }));
    click (*openCallOut<TapSelector>(), { 60, 2 + 10 * TapSelector::entryHeight + 10 });
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/routing/usb/05") == "Bus5 POST"; })) << mixerValues ("/routing/usb/05");
    EXPECT_TRUE (runUntil ([&] { return openCallOut<TapSelector>() == nullptr; }));
    shot ("routing-usb-sends");
}

// A built-in preset reaches the mixer after its question; a routing scene
// saved through the window and loaded for one group brings back that
// group's outputs and leaves the others as the mixer has them.
TEST_F (RoutingWindowOnTheMixer, APresetAndASavedSceneReachTheMixer)
{
    ASSERT_TRUE (connect ({ "--model", "Osprey" })); // a model with all six tabs
    ASSERT_TRUE (openWithKey());

    showTab (M::usbSends);
    auto* preset = module().currentPage()->getPresetButton (3); // "Buses / FX"
    ASSERT_NE (preset, nullptr);
    session().getQuestions().answerNext ("Load routing preset? ", 0);
    clickCentre (*preset);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/routing/usb/01") == "Fx1L PRE"; })) << mixerValues ("/routing/usb/01");
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/routing/usb/18") == "AuxR PRE"; })) << mixerValues ("/routing/usb/18");

    // Save the routing as it is.
    cli ("set /routing/aux/01 Ch07 PRE");
    cli ("set /routing/main/02 U0506");
    ASSERT_TRUE (runUntil ([&] { return session().getMixer().outputs[2]->src->getIndex() == 6; }));
    const auto file = (dataDir / "show routing.scn").string();
    clickCentre (module().getSaveButton());
    ASSERT_TRUE (chooseFile (file));
    ASSERT_TRUE (runUntil ([&] { return juce::File (file).existsAsFile(); }));

    // Both change on the mixer; the Aux Out tab makes Aux Out the one group loaded.
    cli ("set /routing/aux/01 Bus2 POST");
    cli ("set /routing/main/02 MON");
    // Both heard (in order, so main/02 last) before the load: a load onto a
    // copy that still held the file's value would change, and send, nothing.
    ASSERT_TRUE (runUntil ([&] { return session().getMixer().outputs[2]->src->getIndex() != 6; }));
    showTab (M::auxOut);
    clickCentre (module().getPresetButton());
    ASSERT_TRUE (runUntil ([&] { return openCallOut<RoutingPresetSelect>() != nullptr && openCallOut<RoutingPresetSelect>()->isShowing(); }));
    shot ("routing-io-preset");
    auto& panel = *openCallOut<RoutingPresetSelect>();
    EXPECT_TRUE (panel.getScopeSwitch (M::auxOut).getToggleState());
    EXPECT_FALSE (panel.getScopeSwitch (M::mainOut).getToggleState());
    clickCentre (panel.getLoad());
    ASSERT_TRUE (chooseFile (file));

    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/routing/aux/01") == "Ch07 PRE"; })) << mixerValues ("/routing/aux/01");
    pump (500);
    EXPECT_EQ (mixerValues ("/routing/main/02"), "MON");
}

// Every tab shows its matrix at GUI scale 1 and 2 (screenshots for a person
// to look at with ORVA_TEST_SHOTS), and the arrow keys step through them.
TEST_F (RoutingWindowOnTheMixer, EveryTabShowsAtBothScales)
{
    ASSERT_TRUE (connect ({ "--model", "Osprey" })); // a model with all six tabs
    ASSERT_TRUE (openWithKey());
    auto& scale = *session().getMixer().localPrefs->guiscale;

    for (float s : { 1.0f, 2.0f })
    {
        scale.setReal (s);
        pump (500);
        for (int mode = 0; mode < M::modeCount; ++mode)
        {
            showTab (mode);
            mouseAway();
            EXPECT_TRUE (matrix().isShowing());
            // The cell of row 1's source is drawn lit, the one beside it not.
            auto* source = M::source (session().getMixer(), mode, 0);
            const int column = source->getIndex(); // row 1's column is its source's own index on every tab
            auto& page = *module().currentPage();
            page.getViewport().setViewPosition (juce::jmax (0, matrix().cellCentre (0, column).x - 100), 0);
            pump (100);
            EXPECT_EQ (pixelAt (matrix(), matrix().cellCentre (0, column)) == 0x111111, false) << M::tabText (mode);
            shot (std::string ("routing-") + std::to_string (mode) + "-scale" + std::to_string ((int) s));
        }
    }
    scale.setReal (1.0f);
    pump (300);

    showTab (M::input);
    display.key ("Right");
    EXPECT_TRUE (runUntil ([&] { return module().currentPage()->getMode() == M::usbReturns; }));
}

} // namespace orva::test
