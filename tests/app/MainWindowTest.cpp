#include "EditorFixture.h"

#include <csignal>
#include <sys/stat.h>

namespace orva::test
{

namespace
{
    using namespace std::chrono_literals;

    /** Clicks the mute switch of input strip n (0 = the first) in the main
        window, as the fader section lays the strips out; true once the
        switch is drawn anew (the editor has taken the click). */
    bool clickMute (XSession& x, XWindowId window, int n)
    {
        constexpr int stripWidth = 47, stripsTop = 342, stripHeight = 370;
        const auto g = x.geometry (window);
        const XSession::Rect button { g.x + 1 + stripWidth * n + 3, g.y + stripsTop + stripHeight - 44, 42, 24 };
        const int cx = button.x + button.width / 2, cy = button.y + button.height / 2;

        // A pressed switch looks different before it has switched (that
        // happens on the release), so the click counts only once the
        // switch, at rest with the pointer away from it, looks different.
        const int awayX = g.x + stripWidth * n + 20, awayY = g.y + stripsTop - 60;
        // Steady means unchanged for half a second: a slow start may still be
        // drawing the strips when the window first shows.
        const auto steady = [&] {
            auto last = x.capture (button);
            auto since = std::chrono::steady_clock::now();
            XSession::waitUntil ([&] {
                auto now = x.capture (button);
                if (now != last)
                {
                    last = std::move (now);
                    since = std::chrono::steady_clock::now();
                }
                return std::chrono::steady_clock::now() - since >= std::chrono::milliseconds (500);
            }, std::chrono::seconds (10));
            return last;
        };
        x.focus (window);
        x.moveTo (awayX, awayY);
        const auto atRest = steady();
        x.moveTo (cx, cy);
        const auto hovered = steady();
        x.click (cx, cy);
        if (! XSession::waitUntil ([&] { return x.capture (button) != hovered; }, std::chrono::seconds (10)))
            return false;
        // The first look that differs may still be the press (or the hover)
        // of a slow editor that has not read the release yet: the switch has
        // switched once its picture, the pointer away, settles on another look.
        x.moveTo (awayX, awayY);
        return XSession::waitUntil ([&] { return steady() != atRest; }, std::chrono::seconds (10));
    }

    /** Files in dir whose names begin with prefix. */
    std::vector<std::filesystem::path> filesStartingWith (const std::filesystem::path& dir, const std::string& prefix)
    {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator (dir))
            if (entry.path().filename().string().rfind (prefix, 0) == 0)
                found.push_back (entry.path());
        return found;
    }
}

using MainWindowTest = EditorFixture;

TEST_F (MainWindowTest, FirstStartCreatesTheInitFileAndCtrlQWritesItOnTheWayOut)
{
    ASSERT_FALSE (std::filesystem::exists (initFile()));
    ASSERT_TRUE (startEditor());

    auto w = waitForMainWindow();
    ASSERT_TRUE (w) << describe();
    EXPECT_EQ (x.title (*w), notConnected);

    const auto g = x.geometry (*w);
    EXPECT_EQ (g.width, 1154);
    EXPECT_EQ (g.height, 712);
    // Centred on the 1600 x 1000 screen.
    EXPECT_NEAR (g.x, (1600 - 1154) / 2, 2);
    EXPECT_NEAR (g.y, (1000 - 712) / 2, 2);

    // Written at once when missing, not only at exit.
    EXPECT_TRUE (XSession::waitUntil ([&] { return std::filesystem::exists (initFile()); }, 5s));
    // No utility window opens on a first start.
    EXPECT_EQ (x.titles().size(), 1u);

    std::filesystem::remove (initFile());
    const auto code = closeEditor();
    ASSERT_TRUE (code) << "the editor did not end after Ctrl+Q";
    EXPECT_EQ (*code, 0) << editorOutput();

    // Rewritten at exit, with the main window's place in it.
    ASSERT_TRUE (std::filesystem::exists (initFile()));
    const auto mainState = initLine ("-localprefs/windows/main");
    EXPECT_NE (mainState.find ("1154 712"), std::string::npos) << mainState;
}

TEST_F (MainWindowTest, ASecondInstanceRunsBesideTheFirst)
{
    ASSERT_TRUE (startEditor());
    ASSERT_TRUE (waitForMainWindow());

    Process second;
    ASSERT_TRUE (second.start (ORVA_EDIT_PATH, {},
                               { { "HOME", home.string() }, { "DISPLAY", x.displayName() }, { "XDG_CONFIG_HOME", "" } },
                               (home / "second.log").string()));
    EXPECT_TRUE (XSession::waitUntil ([&] { return x.windows ([] (const std::string& t) {
                                                      return t.rfind ("ORVA Edit ", 0) == 0;
                                                  }).size() == 2; },
                                      20s));
    EXPECT_TRUE (editor.isRunning());
    second.stop();
}

TEST_F (MainWindowTest, CommandLineHelpAndVersionNeedNoDisplay)
{
    Process help;
    ASSERT_TRUE (help.start (ORVA_EDIT_PATH, { "--help" }, { { "DISPLAY", "" } }, (home / "help.log").string()));
    EXPECT_EQ (help.waitForExit (10s), 0);
    EXPECT_NE (readFile ((home / "help.log").string()).find ("--demo"), std::string::npos);

    Process version;
    ASSERT_TRUE (version.start (ORVA_EDIT_PATH, { "--version" }, { { "DISPLAY", "" } }, (home / "version.log").string()));
    EXPECT_EQ (version.waitForExit (10s), 0);
    // The package's version: the one of the project.
    EXPECT_EQ (readFile ((home / "version.log").string()), "ORVA-Edit " ORVA_PROJECT_VERSION "\n");

    Process bad;
    ASSERT_TRUE (bad.start (ORVA_EDIT_PATH, { "--mixer", "not-an-address" }, { { "DISPLAY", "" } },
                            (home / "bad.log").string()));
    EXPECT_EQ (bad.waitForExit (10s), 2);
}

TEST_F (MainWindowTest, DataDirectoryOptionMovesTheInitFile)
{
    const auto elsewhere = home / "elsewhere";
    ASSERT_TRUE (startEditor ({ "--data-dir", elsewhere.string() }));
    ASSERT_TRUE (waitForMainWindow());
    EXPECT_TRUE (XSession::waitUntil ([&] { return std::filesystem::exists (elsewhere / "ORVAEdit.init"); }, 5s));
    EXPECT_EQ (closeEditor(), 0) << describe();
    EXPECT_FALSE (std::filesystem::exists (initFile()));
}

TEST_F (MainWindowTest, ADataDirectoryThatCannotHoldTheSettingsIsReportedAtStart)
{
    const std::string content = "a file of the user's, not a folder\n";
    const auto file = home / "taken";
    ASSERT_TRUE (writeFile (file.string(), content));

    for (const auto& dir : { file, file / "below" })
    {
        ASSERT_TRUE (startEditor ({ "--data-dir", dir.string() }));
        ASSERT_TRUE (waitForMainWindow()) << describe();

        // Told at once, not after a session's changes were lost at exit.
        auto warning = x.waitForWindow ("Settings cannot be saved", 10s);
        ASSERT_TRUE (warning) << dir << "\n" << describe();
        x.focus (*warning);
        x.key ("Return");
        EXPECT_TRUE (XSession::waitUntil ([&] { return ! x.findWindow ("Settings cannot be saved"); }, 5s));

        EXPECT_EQ (closeEditor(), 0) << describe();
        EXPECT_EQ (readFile (file.string()), content);
    }
}

TEST_F (MainWindowTest, AKeysFileItCouldNotReadIsLeftAsItWas)
{
    // Shortcuts are changed by editing the keys file; one slip and the editor
    // starts with the defaults, but the user's work is still in the file.
    const std::string edited = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<KEYMAPPINGS basedOnDefaults=\"1\">\n"
                               "  <MAPPING commandId=\"2010\" description=\"Setup\" key=\"F5\"/>\n"
                               "  <UNMAPPING commandId=\"2010\" description=\"Setup\" key=\"F9\">\n"
                               "</KEYMAPPINGS>\n";
    std::filesystem::create_directories (dataDir());
    ASSERT_TRUE (writeFile (keysFile().string(), edited));

    ASSERT_TRUE (startEditor());
    ASSERT_TRUE (waitForMainWindow()) << describe();
    EXPECT_EQ (closeEditor(), 0) << describe();
    EXPECT_EQ (readFile (keysFile().string()), edited);
}

TEST_F (MainWindowTest, OfflineEditsAreWrittenWhenTheySettleAndOnTermAndHangUp)
{
    ASSERT_TRUE (startEditor());
    ASSERT_TRUE (waitForMainWindow()) << describe();
    ASSERT_TRUE (XSession::waitUntil ([&] { return initLine ("ch/01/mix").rfind ("ON ", 0) == 0; }, 10s)) << describe();

    // A mute switched offline is in the init file a moment later, with the
    // editor still running: a crash or a lost display loses no more.
    ASSERT_TRUE (clickMute (x, *mainWindow, 0)) << describe();
    EXPECT_TRUE (XSession::waitUntil ([&] { return initLine ("ch/01/mix").rfind ("OFF ", 0) == 0; }, 15s))
        << initLine ("ch/01/mix") << "\n" << describe();

    // A logout (SIGTERM) or a closed terminal (SIGHUP) right after an edit:
    // the editor ends as Ctrl+Q ends it, the edit written.
    int strip = 1;
    for (const int signal : { SIGTERM, SIGHUP })
    {
        SCOPED_TRACE (signal == SIGTERM ? "SIGTERM" : "SIGHUP");
        if (strip > 1)
        {
            ASSERT_TRUE (startEditor());
            ASSERT_TRUE (waitForMainWindow()) << describe();
        }
        const auto path = "ch/0" + std::to_string (strip + 1) + "/mix";
        ASSERT_EQ (initLine (path).rfind ("ON ", 0), 0u) << initLine (path);

        ASSERT_TRUE (clickMute (x, *mainWindow, strip)) << describe();
        ASSERT_EQ (kill (editor.pid(), signal), 0);
        EXPECT_EQ (editor.waitForExit (15s), 0) << describe();
        EXPECT_EQ (initLine (path).rfind ("OFF ", 0), 0u) << initLine (path);
        EXPECT_EQ (initLine ("ch/01/mix").rfind ("OFF ", 0), 0u) << "kept from the first edit";
        ++strip;
    }
}

TEST_F (MainWindowTest, AnUnreadableInitFileStartsTheDefaultsIsKeptAsItWasAndIsReportedOnce)
{
    static const char bytes[] = "\0\x7f\xfe\xff zz9 qq \x01\x02 \x1b[0m\0\0ORV\xc3\n\xff\xfe";
    const std::string garbled (bytes, sizeof (bytes) - 1);
    for (const auto& content : { std::string(), garbled })
    {
        SCOPED_TRACE (content.empty() ? "empty" : "garbled");
        std::filesystem::remove_all (dataDir());
        std::filesystem::create_directories (dataDir());
        ASSERT_TRUE (writeFile (initFile().string(), content));

        ASSERT_TRUE (startEditor());
        ASSERT_TRUE (waitForMainWindow()) << describe();
        auto warning = x.waitForWindow ("Settings could not be read", 10s);
        ASSERT_TRUE (warning) << describe();
        x.focus (*warning);
        x.key ("Return");
        EXPECT_TRUE (XSession::waitUntil ([&] { return ! x.findWindow ("Settings could not be read"); }, 5s));

        // The user's file is still there, as it was, beside the new one.
        const auto kept = filesStartingWith (dataDir(), "ORVAEdit.init.unreadable-");
        ASSERT_EQ (kept.size(), 1u);
        EXPECT_EQ (readFile (kept[0].string()), content);

        // The defaults, not the tree as it was built: nothing muted, and
        // they are what goes back into the file at exit.
        EXPECT_EQ (closeEditor(), 0) << describe();
        for (const auto* path : { "ch/01/mix", "ch/16/mix", "lr/mix" })
            EXPECT_EQ (initLine (path).rfind ("ON ", 0), 0u) << path << " " << initLine (path);

        // Said once: the next start reads the new file without a word.
        ASSERT_TRUE (startEditor());
        ASSERT_TRUE (waitForMainWindow()) << describe();
        EXPECT_FALSE (x.waitForWindow ("Settings could not be read", 3s));
        EXPECT_EQ (closeEditor(), 0) << describe();
        EXPECT_EQ (filesStartingWith (dataDir(), "ORVAEdit.init.unreadable-").size(), 1u);
    }
}

// A link to a device or a pipe as the init or keys file was read until
// memory ran out, or waited on for ever, and the editor died at every start.
TEST_F (MainWindowTest, AnEndlessInitOrKeysFileIsNoFileTheEditorStartsWithTheDefaults)
{
    std::filesystem::create_directories (dataDir());
    std::filesystem::create_symlink ("/dev/zero", initFile());
    ASSERT_EQ (::mkfifo (keysFile().c_str(), 0600), 0);

    ASSERT_TRUE (startEditor());
    ASSERT_TRUE (waitForMainWindow()) << describe();
    auto warning = x.waitForWindow ("Settings could not be read", 10s);
    ASSERT_TRUE (warning) << describe();
    x.focus (*warning);
    x.key ("Return");
    EXPECT_TRUE (XSession::waitUntil ([&] { return ! x.findWindow ("Settings could not be read"); }, 5s));
    EXPECT_EQ (closeEditor(), 0) << describe();

    // The link was moved aside; the defaults took its place.
    const auto kept = filesStartingWith (dataDir(), "ORVAEdit.init.unreadable-");
    ASSERT_EQ (kept.size(), 1u);
    EXPECT_TRUE (std::filesystem::is_symlink (kept[0]));
    EXPECT_TRUE (std::filesystem::is_regular_file (std::filesystem::symlink_status (initFile())));
    EXPECT_EQ (initLine ("lr/mix").rfind ("ON ", 0), 0u) << initLine ("lr/mix");
}

} // namespace orva::test
