#include "EditorFixture.h"

#include <csignal>

namespace orva::test
{

namespace
{
    using namespace std::chrono_literals;

    // Values of the /-localprefs line: xmodel, guiscale, sendslink, fdrfine, winrestore, ...
    constexpr int winrestoreValue = 4;
}

class WindowStateTest : public EditorFixture
{
protected:
    /** Starts the editor, opens Setup and drags it by its title bar; where it
        went, or nothing. */
    std::optional<XSession::Rect> startAndMoveTheSetupWindow()
    {
        if (! startEditor() || ! waitForMainWindow())
            return std::nullopt;
        const auto setup = openSetupWindow();
        if (! setup)
            return std::nullopt;
        const auto before = x.geometry (*setup);
        // Takes hold 150 right and 12 down from the window's corner and pulls 180 left and 120 up:
        // a window at (400, 300) should end at (220, 180).
        x.drag (before.x + 150, before.y + 12, before.x + 150 - 180, before.y + 12 - 120);
        // The move reaches the window some time after the drag, so its position is polled; a
        // window that never gets there gives nothing.
        if (! XSession::waitUntil ([&] { return x.geometry (*setup).x == before.x - 180; }, 3s))
            return std::nullopt;
        return x.geometry (*setup);
    }
};

TEST_F (WindowStateTest, OpenWindowsComeBackWhereTheyWereAtTheirStandardSize)
{
    // First run: open Setup and drag it by its title bar.
    const auto movedTo = startAndMoveTheSetupWindow();
    ASSERT_TRUE (movedTo) << describe();
    const auto moved = *movedTo;
    ASSERT_EQ (closeEditor(), 0);

    const auto stored = initLine ("-localprefs/windows/setup");
    // rfind with position 0 looks only at the start of the line, so this means "begins with ON".
    ASSERT_EQ (stored.rfind ("ON ", 0), 0u) << "closing the program keeps the window's open flag: " << stored;

    // Restore on; a stored size other than the standard one; the snapshot and
    // recorder windows marked open.
    ASSERT_TRUE (setInitValue ("-localprefs", winrestoreValue, "ON"));
    // The position is the one from the first run, but 700 x 500 is not the standard size. The
    // checks below expect the position back and the size 600 x 406.
    ASSERT_TRUE (setInitLine ("-localprefs/windows/setup",
                              "ON \"" + std::to_string (moved.x) + " " + std::to_string (moved.y) + " 700 500\""));
    ASSERT_TRUE (setInitValue ("-localprefs/windows/snap", 0, "ON"));
    ASSERT_TRUE (setInitValue ("-localprefs/windows/rec", 0, "ON"));

    ASSERT_TRUE (startEditor());
    ASSERT_TRUE (waitForMainWindow()) << editorOutput();
    auto setup = x.waitForWindow ("Setup", 10s);
    ASSERT_TRUE (setup) << "the Setup window did not come back";
    const auto restored = x.geometry (*setup);
    EXPECT_EQ (restored.x, moved.x);
    EXPECT_EQ (restored.y, moved.y);
    EXPECT_EQ (restored.width, 600);
    EXPECT_EQ (restored.height, 406);
    EXPECT_EQ (closeEditor(), 0) << describe();

    // The two flags set by hand must be OFF after this run, while Setup, which came back and was
    // open at the end, stays ON.
    EXPECT_EQ (initLine ("-localprefs/windows/snap").rfind ("OFF", 0), 0u) << initLine ("-localprefs/windows/snap");
    EXPECT_EQ (initLine ("-localprefs/windows/rec").rfind ("OFF", 0), 0u) << initLine ("-localprefs/windows/rec");
    EXPECT_EQ (initLine ("-localprefs/windows/setup").rfind ("ON", 0), 0u);

    // Restore off: nothing opens, and the flags are cleared.
    ASSERT_TRUE (setInitValue ("-localprefs", winrestoreValue, "OFF"));
    ASSERT_TRUE (startEditor());
    ASSERT_TRUE (waitForMainWindow()) << editorOutput();
    // Waits the full two seconds when all is well, since the window is expected to stay away.
    EXPECT_FALSE (x.waitForWindow ("Setup", 2s));
    EXPECT_EQ (closeEditor(), 0) << describe();
    // The run before left this flag ON, so OFF here shows that this run cleared it.
    EXPECT_EQ (initLine ("-localprefs/windows/setup").rfind ("OFF", 0), 0u)
        << initLine ("-localprefs/windows/setup") << " / " << initLine ("-localprefs");
}

// The analyser window is the one the user sizes: it comes back at the size
// it was left at, not at its standard size.
TEST_F (WindowStateTest, TheAnalyserWindowComesBackAtItsStoredSize)
{
    ASSERT_TRUE (startEditor());
    ASSERT_TRUE (waitForMainWindow()) << editorOutput();
    ASSERT_EQ (closeEditor(), 0);

    ASSERT_TRUE (setInitValue ("-localprefs", winrestoreValue, "ON"));
    ASSERT_TRUE (setInitLine ("-localprefs/windows/rta", "ON \"120 90 1100 550\""));

    ASSERT_TRUE (startEditor());
    ASSERT_TRUE (waitForMainWindow()) << editorOutput();
    auto rta = x.waitForWindow ("RTA", 10s);
    ASSERT_TRUE (rta) << "the RTA window did not come back";
    const auto restored = x.geometry (*rta);
    EXPECT_EQ (restored.x, 120);
    EXPECT_EQ (restored.y, 90);
    EXPECT_EQ (restored.width, 1100);
    EXPECT_EQ (restored.height, 550);
    EXPECT_EQ (closeEditor(), 0) << describe();
}

TEST_F (WindowStateTest, EscapeClosesTheSetupWindowAndF9ClosesItToo)
{
    ASSERT_TRUE (startEditor());
    ASSERT_TRUE (waitForMainWindow()) << editorOutput();

    auto setup = openSetupWindow();
    ASSERT_TRUE (setup);
    // The key call names no window, so Setup must have the focus first.
    x.focus (*setup);
    x.key ("Escape");
    EXPECT_TRUE (XSession::waitUntil ([&] { return ! x.findWindow ("Setup"); }, 5s));

    setup = openSetupWindow();
    ASSERT_TRUE (setup);
    x.focus (*setup);
    x.key ("F9");
    EXPECT_TRUE (XSession::waitUntil ([&] { return ! x.findWindow ("Setup"); }, 5s));

    EXPECT_EQ (closeEditor(), 0) << describe();
    // A window closed by the user is stored as OFF, unlike one still open when the program ends.
    EXPECT_EQ (initLine ("-localprefs/windows/setup").rfind ("OFF", 0), 0u) << initLine ("-localprefs/windows/setup");
}

TEST_F (WindowStateTest, CtrlCInTheTerminalKeepsWhereTheWindowsWere)
{
    const auto movedTo = startAndMoveTheSetupWindow();
    ASSERT_TRUE (movedTo) << describe();
    const auto moved = *movedTo;

    // What Ctrl+C in the terminal the editor was started from sends.
    ASSERT_EQ (kill (editor.pid(), SIGINT), 0);
    // Code 0 means the editor caught the signal and ended in its normal way; a process killed by
    // SIGINT has no exit code of its own.
    EXPECT_EQ (editor.waitForExit (15s), 0) << describe();

    const auto stored = initLine ("-localprefs/windows/setup");
    EXPECT_EQ (stored.rfind ("ON ", 0), 0u) << stored;
    // The opening quote and the space after each number make the match exact, so a stored 1220
    // cannot pass for 220.
    EXPECT_NE (stored.find ("\"" + std::to_string (moved.x) + " " + std::to_string (moved.y) + " "), std::string::npos)
        << stored;
}

} // namespace orva::test
