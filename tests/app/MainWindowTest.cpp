#include "EditorFixture.h"

namespace orva::test
{

namespace
{
    using namespace std::chrono_literals;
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

} // namespace orva::test
