#include "surface/SurfaceEditor.h"

#include "app/CommandLine.h"
#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/WindowSet.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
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
    // The picture's lines are grey while off and blue while on.
    const auto bluePixels = [&] {
        int n = 0;
        for (int y = 2; y < mix.getHeight() - 2; ++y)
            for (int x = 2; x < mix.getWidth() - 2; ++x)
                if (const auto c = pixelAt (mix, { x, y }); (c & 0xff) > ((c >> 16) & 0xff) + 0x40)
                    ++n;
        return n;
    };
    EXPECT_EQ (bluePixels(), 0);

    clickCentre (mix);
    EXPECT_TRUE (runUntil ([&] { return set.showmix->getIndex() == 1; }));
    EXPECT_TRUE (runUntil ([&] { return display.geometry (window).height == heightBefore + 690 - 374; }))
        << display.geometry (window).height;
    pump (300);
    EXPECT_GT (bluePixels(), 20);
    EXPECT_TRUE (user.getMixerStrip (0)->isShowing());
    EXPECT_TRUE (user.getMixerStrip (1) == nullptr || ! user.getMixerStrip (1)->isShowing());
    shot ("user1-mixer");

    clickCentre (mix);
    EXPECT_TRUE (runUntil ([&] { return set.showmix->getIndex() == 0; }));
    EXPECT_TRUE (runUntil ([&] { return display.geometry (window).height == heightBefore; }));
    EXPECT_FALSE (user.getMixerStrip (0)->isShowing());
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
    const auto lit = [&] (juce::Button& b) {
        const auto c = pixelAt (b, { 6, b.getHeight() / 2 });
        return (c & 0xff) > ((c >> 16) & 0xff) + 0x40;
    };
    EXPECT_FALSE (lit (partner));

    clickInChooser (*chooser, "Chan 01");
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/02/grp/dca").find ("%0001") != std::string::npos; }))
        << mixerValues ("/ch/02/grp/dca");
    EXPECT_TRUE (runUntil ([&] { return lit (partner); })) << "the partner's button stays dark";
    std::vector<int> shown;
    EXPECT_TRUE (runUntil ([&] { return (shown = shownStrips (spill)) == std::vector<int> { 32, 0, 1 }; }))
        << ::testing::PrintToString (shown);
    shot ("dca-spill-chooser");
    closeCallOut();
}

} // namespace orva::test
