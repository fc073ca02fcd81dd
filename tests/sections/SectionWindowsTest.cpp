#include "surface/SurfaceEditor.h"

#include "app/CommandLine.h"
#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/WindowSet.h"
#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/SetupPageState.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "model/Strip.h"
#include "model/EqBand.h"
#include "model/StripEq.h"
#include "model/UserStripSet.h"
#include "sections/StripChooser.h"
#include "sections/StripSection.h"

namespace orva::test
{

/** The bus, DCA and user sections and the DCA spill in their windows,
    opened and used with real X events against a simulated mixer. */
class SectionWindows : public SurfaceEditor
{
protected:
    StripSection& sectionPage (const char* name)
    {
        return *dynamic_cast<StripSection*> (mainWindow->getContent().findPage (name));
    }

    bool windowOpen (int entry) { return mainWindow->getContent().getWindows().isOpen (entry); }

    void keyOnMainWindow (const char* key, const std::vector<std::string>& modifiers)
    {
        focusMainWindow();
        display.key (key, modifiers);
        pump (200);
    }

    /** The strip indices a section shows as channel strips on the screen. */
    static std::vector<int> shownStrips (StripSection& s)
    {
        std::vector<int> shown;
        for (int i = 0; i < s.entryCount(); ++i)
            if (auto* strip = s.getChannelStrip (i); strip != nullptr && strip->isShowing())
                shown.push_back (strip->getIndex());
        return shown;
    }

    StripChooser* openChooser (StripSection& s)
    {
        clickCentre (s.getSelectButton());
        runUntil ([] { return openCallOut<StripChooser>() != nullptr; }, 5000);
        pump (200);
        return openCallOut<StripChooser>();
    }

    void clickInChooser (StripChooser& chooser, const char* id)
    {
        auto* b = dynamic_cast<juce::Button*> (chooser.findChildWithID (id));
        ASSERT_NE (b, nullptr) << id;
        clickCentre (*b);
        pump (150);
    }

    void closeCallOut()
    {
        if (auto* c = openCallOut<StripChooser>())
            if (auto* box = c->findParentComponentOfClass<juce::CallOutBox>())
                box->dismiss();
        runUntil ([] { return openCallOut<StripChooser>() == nullptr; }, 3000);
    }

    UserStripSet& user1() { return *session().getMixer().localPrefs->users[0]; }

    std::vector<int> user1List()
    {
        std::vector<int> list;
        for (int i = 0; i < user1().count->getIndex(); ++i)
            list.push_back (user1().channels[i]->getIndex());
        return list;
    }

    /** Sets User 1's list in the preferences, as a loaded init file would. */
    void setUser1List (const std::vector<int>& list)
    {
        for (size_t i = 0; i < list.size(); ++i)
            user1().channels[i]->setIndex (list[i]);
        user1().count->setIndex ((int) list.size());
        user1().count->announce();
        runUntil ([&] { return shownStrips (sectionPage ("user1")) == list; }, 5000);
        pump (200); // the window takes the section's new size
    }

    StripSection& openUser1()
    {
        keyOnMainWindow ("F11", { "Shift_L" });
        EXPECT_TRUE (runUntil ([&] { return display.findWindow ("User 1").has_value(); }, 5000));
        pump (300);
        return sectionPage ("user1");
    }

    /** A point of strip column c of a user section, dx pixels into the
        column, on the section's bottom edge: the frame there is the one
        thing under the move pad whose colour is known. */
    static juce::Point<int> onColumn (StripSection& s, int c, int dx)
    {
        return { 2 + ChannelStrip::width * c + dx, s.getHeight() - 1 };
    }

    /** What the screen shows of colour over laid on under (0xRRGGBB). */
    static unsigned through (unsigned under, juce::uint32 over)
    {
        return juce::Colour (0xff000000 | under).overlaidWith (juce::Colour (over)).getARGB() & 0xffffffu;
    }

    /** The screen shows about that colour at a point of c, now or within two seconds. */
    bool showsNear (juce::Component& c, juce::Point<int> local, unsigned colour)
    {
        return runUntil ([&] { return near (pixelAt (c, local), colour); }, 2000);
    }

    static bool near (unsigned a, unsigned b)
    {
        for (int shift : { 0, 8, 16 })
            if (std::abs ((int) (a >> shift & 0xff) - (int) (b >> shift & 0xff)) > 3)
                return false;
        return true;
    }

    /** The blue pixels of a button's picture: its lines are grey while it
        is off and blue while it is lit. */
    int bluePixelsOf (juce::Component& button)
    {
        int n = 0;
        for (int y = 2; y < button.getHeight() - 2; ++y)
            for (int x = 2; x < button.getWidth() - 2; ++x)
                if (const auto c = pixelAt (button, { x, y }); (c & 0xff) > ((c >> 16) & 0xff) + 0x40)
                    ++n;
        return n;
    }

    /** A chooser's button shows its strip chosen: blue where it is grey otherwise. */
    bool looksLit (juce::Button& b)
    {
        const auto c = pixelAt (b, { 6, b.getHeight() / 2 });
        return (c & 0xff) > ((c >> 16) & 0xff) + 0x40;
    }

    static constexpr unsigned frame = Palette::sectionFrame & 0xffffffu;
    static unsigned veil() { return through (frame, Palette::movePadVeil); }
};

TEST_F (SectionWindows, ShiftF7AndShiftF10OpenTheBusAndDcaWindows)
{
    ASSERT_TRUE (connect());
    keyOnMainWindow ("F7", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("Buses").has_value(); }, 5000));
    EXPECT_TRUE (windowOpen (EditorPreferences::busesWindow));
    EXPECT_EQ (shownStrips (sectionPage ("buses")), (std::vector<int> { 21, 22, 23, 24, 25, 26, 31 }));
    shot ("buses");

    keyOnMainWindow ("F10", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("DCAs").has_value(); }, 5000));
    EXPECT_EQ (shownStrips (sectionPage ("dcas")), (std::vector<int> { 32, 33, 34, 35 }));
    shot ("dcas");

    // The same keys close them again.
    keyOnMainWindow ("F7", { "Shift_L" });
    EXPECT_TRUE (runUntil ([&] { return ! display.findWindow ("Buses").has_value(); }, 5000));
    keyOnMainWindow ("F10", { "Shift_L" });
    EXPECT_TRUE (runUntil ([&] { return ! display.findWindow ("DCAs").has_value(); }, 5000));
}

// A bus whose EQ is off draws its EQ curve in the bus section grey, and in
// blue again once the EQ is back on.
TEST_F (SectionWindows, TheBusSectionGreysTheCurveOfAnEqThatIsOff)
{
    auto& eq = *session().getMixer().channels[Strip::firstBus]->eq;
    ASSERT_EQ (eq.mode->getIndex(), 0) << "bus 1 starts with its parametric EQ";
    eq.bands[2]->g->setReal (12.0f); // a boost, so that the curve has an area to fill
    eq.on->setIndex (1);
    keyOnMainWindow ("F7", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("Buses").has_value(); }, 5000));
    pump (300);

    auto* column = sectionPage ("buses").getMixerStrip (0);
    ASSERT_NE (column, nullptr);
    auto& curve = column->getEqThumbnail();
    ASSERT_TRUE (curve.isShowing());
    EXPECT_TRUE (runUntil ([&] { return bluePixelsOf (curve) > 20; }, 3000)) << "the EQ on: a blue curve";

    eq.on->setIndex (0);
    EXPECT_TRUE (runUntil ([&] { return bluePixelsOf (curve) == 0; }, 3000)) << "the EQ off: still blue";
    shot ("buses-eq-off");

    eq.on->setIndex (1);
    EXPECT_TRUE (runUntil ([&] { return bluePixelsOf (curve) > 20; }, 3000));
}

TEST_F (SectionWindows, AUserSetBuiltInTheUserSectionSurvivesARestart)
{
    keyOnMainWindow ("F11", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("User 1").has_value(); }, 5000));
    auto* chooser = openChooser (sectionPage ("user1"));
    ASSERT_NE (chooser, nullptr);
    for (const char* id : { "Bus 03", "Chan 02", "Blank", "DCA 2", "Chan 07" })
        clickInChooser (*chooser, id);
    clickInChooser (*chooser, "Chan 07"); // taken out again
    shot ("user-chooser");
    closeCallOut();
    const std::vector<int> built { 23, 1, 33 };
    EXPECT_EQ (shownStrips (sectionPage ("user1")), built);
    shot ("user1");

    // Quit as the window's close button would, and start again.
    mainWindow->saveState();
    mainWindow.reset();
    CommandLine options;
    options.dataDir = dataDir.c_str();
    mainWindow = std::make_unique<MainWindow> (options);
    pump (500);

    const auto& set = *session().getMixer().localPrefs->users[0];
    ASSERT_EQ (set.count->getIndex(), 4);
    EXPECT_EQ (set.channels[2]->getIndex(), StripChooser::blank);
    keyOnMainWindow ("F11", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("User 1").has_value(); }, 5000));
    EXPECT_EQ (shownStrips (sectionPage ("user1")), built);
}

TEST_F (SectionWindows, TheDcaSpillShowsTheMembersOfItsDcaAndFollowsAnotherClient)
{
    ASSERT_TRUE (connect());
    cli ("set /ch/03/grp/dca %0010");
    cli ("set /ch/09/grp/dca %0011");
    cli ("set /bus/2/grp/dca %0010");
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/bus/2/grp/dca").find ("%0010") != std::string::npos; }))
        << mixerValues ("/bus/2/grp");

    keyOnMainWindow ("d", { "Control_L" });
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("DCA Spill").has_value(); }, 5000));
    auto& spill = sectionPage ("dcaSpill");

    // DCA 1 first, then DCA 2 through the DCA button's chooser.
    std::vector<int> shown;
    EXPECT_TRUE (runUntil ([&] { return (shown = shownStrips (spill)) == std::vector<int> { 32, 8 }; }, 5000))
        << ::testing::PrintToString (shown);
    clickCentre (*dynamic_cast<juce::Button*> (spill.findChildWithID ("DCA")));
    ASSERT_TRUE (runUntil ([] { return openCallOut<juce::Component>() != nullptr; }, 5000));
    pump (200);
    auto& desktop = juce::Desktop::getInstance();
    juce::Button* dca2 = nullptr;
    for (int i = 0; i < desktop.getNumComponents() && dca2 == nullptr; ++i)
        if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)))
            for (auto* child : box->getChildren())
                if (auto* b = dynamic_cast<juce::Button*> (child->findChildWithID ("DCA 2")))
                    dca2 = b;
    ASSERT_NE (dca2, nullptr);
    clickCentre (*dca2);
    EXPECT_TRUE (runUntil ([&] { return (shown = shownStrips (spill)) == std::vector<int> { 33, 2, 8, 22 }; }, 5000))
        << ::testing::PrintToString (shown);
    shot ("dca-spill");

    // Another client takes channel 9 out of DCA 2 and puts channel 12 in.
    cli ("set /ch/09/grp/dca %0001");
    cli ("set /ch/12/grp/dca %0010");
    EXPECT_TRUE (runUntil ([&] { return (shown = shownStrips (spill)) == std::vector<int> { 33, 2, 11, 22 }; }, 10000))
        << ::testing::PrintToString (shown);
}

// The DCAs, user and spill windows ask for the DCA levels while they show,
// and give them back on closing unless the main section shows a DCA.
TEST_F (SectionWindows, TheDcaWindowsAskForTheDcaMetersWhileTheyShow)
{
    ASSERT_TRUE (connect ({ "--demo" })); // faders up: a DCA with members has a level
    cli ("set /ch/01/grp/dca %0001");
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/grp/dca").find ("%0001") != std::string::npos; }));
    const auto traced = [&] (size_t from, const std::string& what) { return mixerTrace().find (what, from) != std::string::npos; };

    auto before = mixerTrace().size();
    keyOnMainWindow ("F10", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("DCAs").has_value(); }, 5000));
    EXPECT_TRUE (runUntil ([&] { return traced (before, "/batchsubscribe meters/8"); }));

    // DCA 1's meter lights from the bottom; DCA 4, without members, stays dark.
    auto& dcas = sectionPage ("dcas");
    const auto lit = [&] (int entry) {
        auto& meter = dcas.getChannelStrip (entry)->getFader().getLevelMeter (0);
        const int x = meter.getWidth() / 2;
        return pixelAt (meter, { x, meter.getHeight() - 2 }) != pixelAt (meter, { x, 1 });
    };
    EXPECT_TRUE (runUntil ([&] { return lit (0); })) << "no DCA 1 level on screen";
    EXPECT_FALSE (lit (3));
    shot ("dcas-metered");

    before = mixerTrace().size();
    keyOnMainWindow ("F10", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return ! display.findWindow ("DCAs").has_value(); }, 5000));
    EXPECT_TRUE (runUntil ([&] { return traced (before, "/unsubscribe meters/8"); }));

    // With a DCA on the main section's master strip the stream stays on.
    session().getLocal().busmaster->setIndex (11);
    pump (300);
    keyOnMainWindow ("F10", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("DCAs").has_value(); }, 5000));
    before = mixerTrace().size();
    keyOnMainWindow ("F10", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return ! display.findWindow ("DCAs").has_value(); }, 5000));
    pump (1500);
    EXPECT_FALSE (traced (before, "/unsubscribe meters/8"));
}

// The show-mixer switch puts mixer strips over a user set's channel strips
// (none over a DCA, which has no channel to show) and the window grows to
// hold them; the switch's picture is lit while they show.
TEST_F (SectionWindows, TheMixerSwitchShowsMixerStripsAboveTheUserSet)
{
    auto& set = *session().getMixer().localPrefs->users[0];
    set.channels[0]->setIndex (0);
    set.channels[1]->setIndex (32);
    set.count->setIndex (2);
    keyOnMainWindow ("F11", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("User 1").has_value(); }, 5000));
    const auto window = *display.findWindow ("User 1");
    auto& user = sectionPage ("user1");
    auto& mix = *dynamic_cast<juce::Button*> (user.findChildWithID ("Mix"));
    const int heightBefore = display.geometry (window).height;
    const auto bluePixels = [&] { return bluePixelsOf (mix); };
    EXPECT_EQ (bluePixels(), 0);

    clickCentre (mix);
    EXPECT_TRUE (runUntil ([&] { return set.showmix->getIndex() == 1; }));
    EXPECT_TRUE (runUntil ([&] { return display.geometry (window).height == heightBefore + 690 - 374; }))
        << display.geometry (window).height;
    EXPECT_TRUE (runUntil ([&] { return bluePixels() > 20; }));
    // Above Chan 01's channel strip the panel of its mixer strip; above the
    // DCA's the section's black.
    const auto mixerArea = [&] (int entry) { return pixelAt (user, { 2 + ChannelStrip::width * entry + 1, 150 }); };
    EXPECT_TRUE (runUntil ([&] { return mixerArea (0) != 0u; })) << std::hex << mixerArea (0);
    EXPECT_EQ (mixerArea (1), 0u) << std::hex << mixerArea (1);
    shot ("user1-mixer");

    clickCentre (mix);
    EXPECT_TRUE (runUntil ([&] { return set.showmix->getIndex() == 0; }));
    EXPECT_TRUE (runUntil ([&] { return display.geometry (window).height == heightBefore; }));
    EXPECT_TRUE (runUntil ([&] { return bluePixels() == 0; }));
}

// In the spill's chooser a click makes a strip a member of the DCA shown; a
// linked partner joins with it as the mixer answers, and its button shows it.
TEST_F (SectionWindows, TheSpillChooserShowsALinkedPartnerJoiningWithItsChannel)
{
    ASSERT_TRUE (connect());
    cli ("set /config/chlink/1-2 ON");
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/config/chlink/1-2").find ("ON") != std::string::npos; }));
    pump (300);
    keyOnMainWindow ("d", { "Control_L" });
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("DCA Spill").has_value(); }, 5000));
    auto& spill = sectionPage ("dcaSpill");
    auto* chooser = openChooser (spill);
    ASSERT_NE (chooser, nullptr);
    auto& partner = *dynamic_cast<juce::Button*> (chooser->findChildWithID ("Chan 02"));
    EXPECT_FALSE (looksLit (partner));

    clickInChooser (*chooser, "Chan 01");
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/02/grp/dca").find ("%0001") != std::string::npos; }))
        << mixerValues ("/ch/02/grp/dca");
    EXPECT_TRUE (runUntil ([&] { return looksLit (partner); })) << "the partner's button stays dark";
    std::vector<int> shown;
    EXPECT_TRUE (runUntil ([&] { return (shown = shownStrips (spill)) == std::vector<int> { 32, 0, 1 }; }))
        << ::testing::PrintToString (shown);
    shot ("dca-spill-chooser");

    // The click left the chooser's buttons without the keyboard: a stray
    // Return or space presses nothing again.
    for (const char* key : { "Return", "space" })
        display.key (key);
    pump (500);
    EXPECT_NE (mixerValues ("/ch/01/grp/dca").find ("%0001"), std::string::npos) << mixerValues ("/ch/01/grp/dca");
    EXPECT_TRUE (looksLit (partner));
    closeCallOut();
}

TEST_F (SectionWindows, DraggingAStripOnTheMovePadMovesItInTheUserSet)
{
    struct Gesture
    {
        const char* what;
        int from, fromDx, to, toDx; // strip columns, pixels into them
        std::vector<int> order;
    };
    const std::vector<int> before { 0, 1, 2, 21 };
    const Gesture gestures[] = {
        { "column 0 onto column 2", 0, 20, 2, 20, { 1, 2, 0, 21 } },
        { "the last column's first pixel onto the first", 3, 0, 0, 0, { 21, 0, 1, 2 } },
        { "column 1's last pixel onto column 2's", 1, 46, 2, 46, { 0, 2, 1, 21 } },
        { "column 2 onto column 0", 2, 20, 0, 20, { 2, 0, 1, 21 } },
        { "a plain click", 1, 20, 1, 20, before },
        { "within its own column", 1, 5, 1, 40, before },
        { "out right of the strips", 1, 20, 4, 20, before },
        { "out onto the frame left of them", 2, 20, 0, -2, before },
    };

    for (float scale : { 2.0f, 1.0f })
    {
        // At scale 2 the main window fills the screen only from its corner.
        window().setTopLeftPosition (0, 0);
        session().getMixer().localPrefs->guiscale->setReal (scale);
        pump (300);
        auto& user = openUser1();
        setUser1List (before);
        ASSERT_EQ (shownStrips (user), before);
        EXPECT_EQ (pixelAt (user, onColumn (user, 1, 20)), frame);
        clickCentre (user.getMoveButton());
        EXPECT_TRUE (showsNear (user, onColumn (user, 1, 20), veil())) << std::hex << pixelAt (user, onColumn (user, 1, 20));

        for (const auto& g : gestures)
        {
            SCOPED_TRACE (std::string (g.what) + " at scale " + std::to_string ((int) scale));
            setUser1List (before);
            const auto from = onScreen (user, onColumn (user, g.from, g.fromDx).withY (200));
            const auto to = onScreen (user, onColumn (user, g.to, g.toDx).withY (200));
            display.press (from.x, from.y);
            pump (100);
            for (int step = 1; from != to && step <= 5; ++step)
                display.moveTo (from.x + (to.x - from.x) * step / 5, to.y);
            pump (300);

            // The strip picked up is lit, the others lie under the veil,
            // and a red mark stands on the side of the column it will land on.
            const int other = g.from == 3 ? 0 : 3;
            EXPECT_TRUE (showsNear (user, onColumn (user, g.from, 23), through (veil(), Palette::movePadPicked)));
            if (g.to != other)
                EXPECT_TRUE (showsNear (user, onColumn (user, other, 23), veil()));
            if (g.order != before)
            {
                const int mark = g.to > g.from ? ChannelStrip::width - 2 : 0;
                EXPECT_TRUE (showsNear (user, onColumn (user, g.to, mark), 0xff0000u));
                EXPECT_EQ (pixelAt (user, onColumn (user, g.to, mark + 1)), 0xff0000u);
            }
            if (&g == &gestures[0])
                shot ("move-pad-dragging-scale" + std::to_string ((int) scale));

            display.release();
            pump (300);
            std::vector<int> shown;
            EXPECT_TRUE (runUntil ([&] { return (shown = shownStrips (user)) == g.order; }, 3000))
                << ::testing::PrintToString (shown);
            EXPECT_EQ (user1List(), g.order);
            // The strips were rebuilt, and the pad is still over them.
            EXPECT_TRUE (showsNear (user, onColumn (user, 1, 20), veil()));
        }

        // A strip added while moving is moved too.
        setUser1List ({ 0, 1, 2, 21, 5 });
        EXPECT_TRUE (showsNear (user, onColumn (user, 4, 20), veil()));
        shot ("move-pad-five-scale" + std::to_string ((int) scale));
        clickCentre (user.getMoveButton());
        EXPECT_TRUE (showsNear (user, onColumn (user, 4, 20), frame));

        // The next scale's window is one opened at that scale.
        keyOnMainWindow ("F11", { "Shift_L" });
        ASSERT_TRUE (runUntil ([&] { return ! display.findWindow ("User 1").has_value(); }, 5000));
    }
}

TEST_F (SectionWindows, SelectAndTheMixerSwitchTakeTheMovePadAway)
{
    auto& user = openUser1();
    setUser1List ({ 0, 1, 2 });
    auto& showmix = *user1().showmix;
    EXPECT_EQ (bluePixelsOf (user.getMoveButton()), 0);

    for (const char* button : { "Select", "Mix" })
    {
        SCOPED_TRACE (button);
        const int shown = showmix.getIndex();
        clickCentre (user.getMoveButton());
        ASSERT_TRUE (showsNear (user, onColumn (user, 1, 20), veil()));
        EXPECT_TRUE (runUntil ([&] { return bluePixelsOf (user.getMoveButton()) > 20; }, 2000));

        clickCentre (*dynamic_cast<juce::Button*> (user.findChildWithID (button)));
        EXPECT_TRUE (showsNear (user, onColumn (user, 1, 20), frame));
        shot (std::string ("move-off-by-") + button);
        // The chooser's box may lie over the button.
        closeCallOut();
        EXPECT_TRUE (runUntil ([&] { return bluePixelsOf (user.getMoveButton()) == 0; }, 2000));
        // The list is as it was; the mixer switch did its own work too.
        EXPECT_EQ (user1List(), (std::vector<int> { 0, 1, 2 }));
        EXPECT_EQ (showmix.getIndex(), button == std::string ("Mix") ? 1 - shown : shown);
    }
}

// A set that grew while its window was closed: the window opens at the size
// of the strips it shows, centred and on the screen, not where a window of
// the old size would have been centred.
TEST_F (SectionWindows, AWindowOpensCentredForTheListItShowsNowAfterItGrewWhileClosed)
{
    openUser1();
    keyOnMainWindow ("F11", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return ! display.findWindow ("User 1").has_value(); }, 5000));
    session().getMixer().localPrefs->windowStates[EditorPreferences::user1Window]->state->setText ("", 0);
    setUser1List ({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22 });

    keyOnMainWindow ("F11", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("User 1").has_value(); }, 5000));
    pump (300);
    const auto g = display.geometry (*display.findWindow ("User 1"));
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->totalArea;
    EXPECT_GE (g.width, ChannelStrip::width * 18 + 48);
    EXPECT_GE (g.x, 0);
    EXPECT_LE (g.x + g.width, screen.getWidth());
    EXPECT_NEAR (g.x + g.width / 2, screen.getWidth() / 2, 4) << g.x << " " << g.width;
    EXPECT_EQ (shownStrips (sectionPage ("user1")).size(), 18u);
}

// A place kept at one GUI scale is a place off the screen at another: the
// window comes back onto the screen at its size.
TEST_F (SectionWindows, AWindowKeptRightOfTheMiddleAtScaleOneOpensOnTheScreenAtScaleTwo)
{
    openUser1();
    setUser1List ({ 0, 1, 2, 3, 4, 5 });
    auto& windows = mainWindow->getContent().getWindows();
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->totalArea;
    auto* w = windows.window (EditorPreferences::user1Window);
    ASSERT_NE (w, nullptr);
    // On the screen at scale 1; at scale 2 the same numbers put most of it beyond the right edge.
    w->setTopLeftPosition (screen.getWidth() / 2 - 100, 300);
    pump (200);
    keyOnMainWindow ("F11", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return ! display.findWindow ("User 1").has_value(); }, 5000));

    window().setTopLeftPosition (0, 0);
    session().getMixer().localPrefs->guiscale->setReal (2.0f);
    pump (500);
    keyOnMainWindow ("F11", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("User 1").has_value(); }, 5000));
    pump (300);
    const auto g = display.geometry (*display.findWindow ("User 1"));
    shot ("user1-kept-place-scale2");
    EXPECT_GE (g.x, 0);
    EXPECT_LE (g.x + g.width, screen.getWidth()) << g.x << " " << g.width;
    EXPECT_LE (g.y + g.height, screen.getHeight()) << g.y << " " << g.height;
    session().getMixer().localPrefs->guiscale->setReal (1.0f);
    pump (300);
}

// The chooser's rules for the list, clicked with real events: a gap never
// opens the list or follows a gap, a gap left at either end goes, and a full
// list takes no 41st strip, whose button shows that by staying dark.
TEST_F (SectionWindows, TheStripChooserKeepsTheListWithoutLeadingOrDoubleGapsAndAtFortyAtMost)
{
    constexpr int blank = StripChooser::blank;
    struct Case
    {
        const char* what;
        std::vector<int> before;
        const char* click;
        std::vector<int> after;
    };
    const Case cases[] = {
        { "a gap does not open the list", {}, "Blank", {} },
        { "a gap does not follow a gap", { 0, blank }, "Blank", { 0, blank } },
        { "a strip is added at the end", { 0, blank }, "Bus 03", { 0, blank, 23 } },
        { "the first strip out takes the gap after it", { 0, blank, 1 }, "Chan 01", { 1 } },
        { "the last strip out takes the gap before it", { 0, blank, 1 }, "Chan 02", { 0 } },
    };
    auto& user = openUser1();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        setUser1List (c.before);
        auto* chooser = openChooser (user);
        ASSERT_NE (chooser, nullptr);
        clickInChooser (*chooser, c.click);
        EXPECT_TRUE (runUntil ([&] { return user1List() == c.after; }, 2000)) << ::testing::PrintToString (user1List());
        closeCallOut();
        EXPECT_TRUE (runUntil ([&] { return shownStrips (user).size() == (size_t) std::count_if (c.after.begin(), c.after.end(), [] (int e) { return e != blank; }); }, 2000));
    }

    std::vector<int> full;
    for (int i = 0; i < UserStripSet::capacity / 2; ++i)
        full.insert (full.end(), { 0, blank });
    setUser1List (full);
    // The window grew with the list and stayed on the screen, Select with it.
    const auto g = display.geometry (*display.findWindow ("User 1"));
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->totalArea;
    EXPECT_TRUE (g.x >= 0 && g.x + g.width <= screen.getWidth()) << g.x << " " << g.width;
    auto* chooser = openChooser (user);
    ASSERT_NE (chooser, nullptr);
    auto& chan02 = *dynamic_cast<juce::Button*> (chooser->findChildWithID ("Chan 02"));
    clickInChooser (*chooser, "Chan 02");
    pump (200);
    EXPECT_EQ (user1List(), full);
    EXPECT_FALSE (looksLit (chan02)) << "the 41st strip's button shows it was taken";
    EXPECT_TRUE (looksLit (*dynamic_cast<juce::Button*> (chooser->findChildWithID ("Chan 01"))));

    // With room again (the first Chan 01 out, and the gaps left at the ends),
    // the same click adds it and lights it.
    clickInChooser (*chooser, "Chan 01");
    EXPECT_TRUE (runUntil ([&] { return (int) user1List().size() == UserStripSet::capacity - 3; }, 2000))
        << ::testing::PrintToString (user1List());
    clickInChooser (*chooser, "Chan 02");
    EXPECT_TRUE (runUntil ([&] { return looksLit (chan02) && user1List().back() == 1; }, 2000))
        << ::testing::PrintToString (user1List());
    closeCallOut();
}

// Closing every window at once (the GUI preferences' "Initialize") ends the
// DCA stream as closing the window by itself does.
TEST_F (SectionWindows, ClosingAllWindowsGivesTheDcaMetersBack)
{
    ASSERT_TRUE (connect());
    auto before = mixerTrace().size();
    keyOnMainWindow ("F10", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("DCAs").has_value(); }, 5000));
    ASSERT_TRUE (runUntil ([&] { return mixerTrace().find ("/batchsubscribe meters/8", before) != std::string::npos; }));

    before = mixerTrace().size();
    session().getLocal().setup->closewindows->setIndex (1);
    EXPECT_TRUE (runUntil ([&] { return ! display.findWindow ("DCAs").has_value(); }, 5000));
    EXPECT_TRUE (runUntil ([&] { return mixerTrace().find ("/unsubscribe meters/8", before) != std::string::npos; }));
}

} // namespace orva::test
