#include "surface/SurfaceEditor.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/UtilityWindow.h"
#include "app/WindowSet.h"
#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/SavedWindowState.h"
#include "model/GroupMembership.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "model/Strip.h"
#include "model/UserStripSet.h"
#include "sections/StripChooser.h"
#include "sections/StripSection.h"
#include "surface/MixerStrip.h"

namespace orva::test
{

/** The strip-section windows at GUI scale 1 and 2, with a full user set:
    what is drawn where, and that the windows keep up with the mixer. */
class SectionScale : public SurfaceEditor
{
protected:
    // A full user set with its mixer strips is 3856 pixels wide at scale 2.
    SectionScale() : SurfaceEditor (4000, 1700) {}

    static constexpr int column = 47, blank = 36;

    struct Window
    {
        const char* key;
        std::vector<std::string> modifiers;
        const char* title;
        const char* page;
        int entry;
        int width, height; // the section, in design pixels
    };

    MixerRoot& mixer() { return session().getMixer(); }
    StripSection& sectionPage (const char* name) { return *dynamic_cast<StripSection*> (findPage (name)); }
    UtilityWindow* utilityWindow (int entry) { return mainWindow->getContent().getWindows().window (entry); }

    void setScale (float s)
    {
        mixer().localPrefs->guiscale->setReal (s);
        pump (500);
    }

    /** All 36 strips with a blank between the kinds of strip: 40 entries. */
    static std::vector<int> fullSet()
    {
        std::vector<int> list;
        for (int j = 0; j < blank; ++j)
        {
            if (j == Strip::auxReturn || j == Strip::firstBus || j == Strip::firstFxSend || j == Strip::mainLR)
                list.push_back (blank);
            list.push_back (j);
        }
        return list;
    }

    void fillUserSet (int set, const std::vector<int>& list, bool showMixer)
    {
        auto& s = *mixer().localPrefs->users[set];
        for (size_t i = 0; i < list.size(); ++i)
            s.channels[i]->setIndex (list[i]);
        s.count->setIndex ((int) list.size());
        s.showmix->setIndex (showMixer ? 1 : 0);
        pump (100);
    }

    void keyOnMainWindow (const Window& w)
    {
        focusMainWindow();
        display.key (w.key, w.modifiers);
        pump (200);
    }

    std::optional<XWindowId> openWithKey (const Window& w)
    {
        keyOnMainWindow (w);
        std::optional<XWindowId> found;
        runUntil ([&] { return (found = display.findWindow (w.title)).has_value(); }, 10000);
        return found;
    }

    /** A rectangle of a section in design pixels, on the screen. */
    XSession::Rect onScreen (StripSection& s, juce::Rectangle<int> r)
    {
        const float scale = juce::Desktop::getInstance().getGlobalScaleFactor();
        const auto topLeft = SurfaceEditor::onScreen (s, r.getPosition());
        return { topLeft.x, topLeft.y, juce::roundToInt ((float) r.getWidth() * scale),
                 juce::roundToInt ((float) r.getHeight() * scale) };
    }

    /** The share of a rectangle's pixels in a strip's background colours. */
    float stripShare (const XSession::Rect& r)
    {
        const auto pixels = display.capture (r);
        if (pixels.empty())
            return 0.0f;
        int n = 0;
        for (unsigned p : pixels)
            if (p == (Palette::panel & 0xffffffu) || p == (Palette::panelLight & 0xffffffu))
                ++n;
        return (float) n / (float) pixels.size();
    }

    /** Each entry of a row of strips: a strip where it should be, or black. */
    void expectStripsDrawn (StripSection& s, const std::vector<int>& list, int stripTop, bool mixerStrips,
                            const std::string& where)
    {
        for (size_t i = 0; i < list.size(); ++i)
        {
            const int x = 2 + column * (int) i;
            const auto strip = onScreen (s, { x, stripTop, column, 370 });
            const auto above = onScreen (s, { x, 2, column, 316 });
            const auto what = where + ", entry " + std::to_string (i) + " (strip " + std::to_string (list[i]) + ")";
            if (list[i] == blank)
            {
                EXPECT_EQ (display.countDifferent (strip, 0x000000), 0) << what;
                continue;
            }
            EXPECT_GT (stripShare (strip), 0.3f) << what;
            if (mixerStrips && list[i] < 32)
                EXPECT_GT (stripShare (above), 0.15f) << what << ": its mixer strip";
            else if (mixerStrips)
                EXPECT_EQ (display.countDifferent (above, 0x000000), 0) << what << ": no mixer strip";
        }
    }

    /** The window is the section at the scale with its frame, and the
        section's grey frame is drawn on both sides, so nothing is cut. */
    void expectWindowFits (XWindowId id, const Window& w, float scale)
    {
        auto* uw = utilityWindow (w.entry);
        ASSERT_NE (uw, nullptr) << w.title;
        const auto border = uw->getBorderThickness();
        const auto g = display.geometry (id);
        EXPECT_EQ (g.width, juce::roundToInt (scale * (float) (w.width + border.getLeftAndRight()))) << w.title;
        EXPECT_EQ (g.height, juce::roundToInt (scale * (float) (w.height + uw->getTitleBarHeight()
                                                                 + border.getTopAndBottom())))
            << w.title;

        auto& s = sectionPage (w.page);
        const unsigned frame = Palette::sectionFrame & 0xffffffu;
        EXPECT_EQ (pixelAt (s, { 0, w.height / 2 }), frame) << w.title;
        EXPECT_EQ (pixelAt (s, { w.width - 1, w.height / 2 }), frame) << w.title;
        EXPECT_EQ (pixelAt (s, { w.width / 2, w.height - 1 }), frame) << w.title;
    }

    /** The value bubbles on the screen: the untitled windows that are shown. */
    std::vector<XWindowId> bubbles()
    {
        std::vector<XWindowId> shown;
        for (auto w : display.windows ([] (const std::string& title) { return title.empty(); }))
            if (display.isViewable (w) && display.geometry (w).width > 1)
                shown.push_back (w);
        return shown;
    }
};

// Every section window opens with its key at both scales, as large as its
// strips need and with every strip drawn in its place; the spill lists
// DCA 1 and its members in strip order.
TEST_F (SectionScale, EveryWindowOpensWithItsKeyAtBothScalesWithItsStripsDrawn)
{
    // Built while connected: the entries share one address, which the mixer
    // must neither be sent nor answer, or every entry would become the first.
    ASSERT_TRUE (connect());
    const auto user = fullSet();
    ASSERT_EQ (user.size(), 40u);
    fillUserSet (0, user, true);
    display.moveTo (0, 0); // no slider under the pointer shows its value bubble

    std::vector<int> spill { 32 };
    for (int j : { 2, 5, 8, 16, 21, 24 })
    {
        mixer().channels[j]->grp->dca->setIndex (1);
        spill.push_back (j);
    }
    mixer().localPrefs->activedca->setIndex (0);
    mixer().localPrefs->users[2]->showmix->setIndex (1);
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/bus/4/grp/dca") == "%0001"; })) << mixerValues ("/bus/4/grp/dca");

    const int spillWidth = column * (int) spill.size() + 48;
    const std::vector<Window> windows {
        { "F7", { "Shift_L" }, "Buses", "buses", EditorPreferences::busesWindow, 351, 467 },
        { "F10", { "Shift_L" }, "DCAs", "dcas", EditorPreferences::dcasWindow, 192, 374 },
        { "F11", { "Shift_L" }, "User 1", "user1", EditorPreferences::user1Window, column * 40 + 48, 690 },
        { "F12", { "Shift_L" }, "User 2", "user2", EditorPreferences::user2Window, 128, 374 },
        { "d", { "Control_L" }, "DCA Spill", "dcaSpill", EditorPreferences::dcaSpillWindow, spillWidth, 690 },
    };

    for (float scale : { 1.0f, 2.0f })
    {
        setScale (scale);
        // A window reopened at another GUI scale comes back where it was in
        // the other scale's units, which may be off this screen: each scale
        // starts from centred windows.
        for (const auto& w : windows)
            mixer().localPrefs->windowStates[w.entry]->state->setText ("", 0);
        for (const auto& w : windows)
        {
            const auto id = openWithKey (w);
            ASSERT_TRUE (id.has_value()) << w.title << " at scale " << scale;
            pump (300);
            expectWindowFits (*id, w, scale);

            auto& s = sectionPage (w.page);
            const auto where = std::string (w.title) + " at scale " + std::to_string ((int) scale);
            if (std::string (w.page) == "buses")
                for (int c = 0; c < 7; ++c)
                    EXPECT_GT (stripShare (onScreen (s, { c == 6 ? 302 : 2 + column * c, 94, column, 370 })), 0.3f)
                        << where << ", column " << c;
            else if (std::string (w.page) == "dcas")
                expectStripsDrawn (s, { 32, 33, 34, 35 }, 2, false, where);
            else if (std::string (w.page) == "user1")
                expectStripsDrawn (s, user, 318, true, where);
            else if (std::string (w.page) == "dcaSpill")
            {
                EXPECT_EQ (s.listedStrips(), spill) << where;
                expectStripsDrawn (s, spill, 318, true, where);
            }
            shot (std::string ("section-") + w.page + "-scale" + std::to_string ((int) scale));

            keyOnMainWindow (w);
            EXPECT_TRUE (runUntil ([&] { return ! display.findWindow (w.title).has_value(); }, 10000)) << where;
        }
    }
    setScale (1.0f);
}

// The pointer resting on the lower edge of a mixer strip's send bar in the
// full user window at scale 2: the bar's value bubble shows beside it and
// stays, one window that leaves the pointer on the bar. (A bubble over the
// pointer took it from the bar, was hidden, and came back, a new window
// each time, for as long as the pointer rested there.)
TEST_F (SectionScale, ASendBarsValueBubbleStaysBesideTheBarUnderTheRestingPointer)
{
    fillUserSet (0, fullSet(), true);
    ASSERT_TRUE (connect());
    display.moveTo (0, 0);
    setScale (2.0f);
    const Window user1 { "F11", { "Shift_L" }, "User 1", "user1", EditorPreferences::user1Window, column * 40 + 48, 690 };
    ASSERT_TRUE (openWithKey (user1).has_value());
    pump (300);
    ASSERT_TRUE (bubbles().empty());

    auto& s = sectionPage ("user1");
    for (int entry : { 1, 21 }) // channel 2 and the last return
    {
        auto* strip = s.getMixerStrip (entry);
        ASSERT_NE (strip, nullptr);
        for (int send : { 0, 9 })
        {
            auto& bar = strip->getSendBar (send);
            const auto where = "entry " + std::to_string (entry) + ", send " + std::to_string (send + 1);
            const auto pointer = SurfaceEditor::onScreen (bar, { bar.getWidth() / 2, bar.getHeight() - 2 });
            display.moveTo (0, 0);
            ASSERT_TRUE (runUntil ([&] { return bubbles().empty(); }, 3000)) << where;
            display.moveTo (pointer.x, pointer.y);
            ASSERT_TRUE (runUntil ([&] { return bubbles().size() == 1; }, 3000)) << where;
            const auto bubble = bubbles().front();
            for (int sample = 0; sample < 10; ++sample)
            {
                pump (50);
                EXPECT_EQ (bubbles(), std::vector<XWindowId> { bubble }) << where << ", sample " << sample;
            }
            const auto g = display.geometry (bubble);
            EXPECT_FALSE (pointer.x >= g.x && pointer.x < g.x + g.width && pointer.y >= g.y && pointer.y < g.y + g.height)
                << where << ": the bubble at " << g.x << "," << g.y << " " << g.width << "x" << g.height
                << " covers the pointer at " << pointer.x << "," << pointer.y;
            shot ("user1-send-bubble-" + std::to_string (entry) + "-" + std::to_string (send + 1));
        }
    }
    display.moveTo (0, 0);
    EXPECT_TRUE (runUntil ([&] { return bubbles().empty(); }, 3000));
    setScale (1.0f);
}

// Taking the first entry out of a full set moves every later entry forward,
// a burst of changes to the set: the window at scale 2 then shows the 39
// strips that are left, each in its new place, and has shrunk to them.
TEST_F (SectionScale, TakingTheFirstEntryOutOfAFullSetMovesEveryStripAlong)
{
    auto list = fullSet();
    fillUserSet (0, list, true);
    display.moveTo (0, 0);
    setScale (2.0f);
    const Window user1 { "F11", { "Shift_L" }, "User 1", "user1", EditorPreferences::user1Window, column * 40 + 48, 690 };
    // Opened the first time, centred at the size of the set's strips.
    mixer().localPrefs->windowStates[user1.entry]->state->setText ("", 0);
    const auto id = openWithKey (user1);
    ASSERT_TRUE (id.has_value());
    pump (300);

    auto& s = sectionPage ("user1");
    clickCentre (s.getSelectButton());
    ASSERT_TRUE (runUntil ([] { return openCallOut<StripChooser>() != nullptr; }, 5000));
    pump (200);
    auto* chan1 = dynamic_cast<juce::Button*> (openCallOut<StripChooser>()->findChildWithID ("Chan 01"));
    ASSERT_NE (chan1, nullptr);
    clickCentre (*chan1);
    if (auto* box = openCallOut<StripChooser>()->findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
    ASSERT_TRUE (runUntil ([] { return openCallOut<StripChooser>() == nullptr; }, 5000));

    list.erase (list.begin());
    auto shrunk = user1;
    shrunk.width -= column;
    const auto wanted = juce::roundToInt (2.0f * (float) (shrunk.width + utilityWindow (user1.entry)->getBorderThickness().getLeftAndRight()));
    EXPECT_TRUE (runUntil ([&] { return display.geometry (*id).width == wanted; }, 10000)) << display.geometry (*id).width;
    pump (300);
    expectWindowFits (*id, shrunk, 2.0f);
    expectStripsDrawn (s, list, 318, true, "after the first entry went");
    shot ("user1-first-entry-out-scale2");
    setScale (1.0f);
}

} // namespace orva::test
