#include "EditorFixture.h"
#include "LoopbackSniffer.h"

#include "app/ConnectPage.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace orva::test
{

namespace
{
    using namespace std::chrono_literals;
    using Layout = ConnectPage::Layout;

    constexpr int mixerPort = 10024;

    // Where the connection page sits in the Setup window: one pixel of window
    // border and the title bar, two pixels around the tabs, then the tab bar.
    constexpr int pageX = 1 + 2, pageY = 1 + 26 + 2 + 40;

    constexpr unsigned textColour = 0xededed;
    constexpr unsigned selectedRow = 0x3e3e3e;

    /** The state letter of a process in /proc ('Z' for one that ended and
        waits to be reaped), its parent and its command line; nothing when
        there is no such process. */
    struct ProcessInfo { char state; int parent; std::string command; };

    std::optional<ProcessInfo> processInfo (int pid)
    {
        const auto dir = "/proc/" + std::to_string (pid);
        const auto stat = readFile (dir + "/stat");
        // The command name in brackets may hold blanks and brackets itself.
        const auto end = stat.rfind (')');
        if (end == std::string::npos)
            return std::nullopt;

        ProcessInfo info { ' ', 0, readFile (dir + "/cmdline") };
        if (std::sscanf (stat.c_str() + end + 1, " %c %d", &info.state, &info.parent) != 2)
            return std::nullopt;
        std::replace (info.command.begin(), info.command.end(), '\0', ' ');
        return info;
    }

    /** The children of parent whose command line contains word. */
    std::vector<int> childrenRunning (int parent, const std::string& word)
    {
        std::vector<int> found;
        for (const auto& entry : std::filesystem::directory_iterator ("/proc"))
        {
            const auto name = entry.path().filename().string();
            if (name.find_first_not_of ("0123456789") != std::string::npos)
                continue;
            const int pid = std::stoi (name);
            if (const auto info = processInfo (pid); info && info->parent == parent && info->state != 'Z'
                                                     && info->command.find (word) != std::string::npos)
                found.push_back (pid);
        }
        return found;
    }

    bool hasEnded (int pid)
    {
        const auto info = processInfo (pid);
        return ! info || info->state == 'Z';
    }

    bool subscribed (const LoopbackSniffer& sniffer, const std::string& alias)
    {
        for (const auto& d : sniffer.sentTo (mixerPort, "127.0.0.1"))
            if (d.payload.rfind ("/batchsubscribe", 0) == 0 && d.payload.find (alias) != std::string::npos)
                return true;
        return false;
    }
}

using ConnectionTest = EditorFixture;

TEST_F (ConnectionTest, DemoConnectsToTheBundledSimulatorAndReadsIt)
{
    LoopbackSniffer sniffer;
    ASSERT_TRUE (sniffer.isOpen()) << "a raw socket needs the test namespace's CAP_NET_RAW";

    // The user's own settings, prepared offline for a show.
    std::filesystem::create_directories (dataDir());
    const std::string show = "ch/01/config \"Kick\" 1 RD 1\n";
    ASSERT_TRUE (writeFile (initFile().string(), show));

    ASSERT_TRUE (startEditor ({ "--demo" }));
    ASSERT_TRUE (waitForMainWindow()) << editorOutput();

    const std::string connected = "ORVA Edit [ORVA-Demo, IP: 127.0.0.1]";
    EXPECT_TRUE (XSession::waitUntil ([&] { return x.title (*mainWindow) == connected; }, 60s))
        << x.title (*mainWindow) << "\n" << describe();

    // Nothing was asked on the way.
    for (const auto& t : x.titles())
        EXPECT_TRUE (t.rfind ("ORVA Edit ", 0) == 0 || t == "Transferring parameters...") << t;

    EXPECT_TRUE (XSession::waitUntil ([&] { return subscribed (sniffer, "meters/1") && subscribed (sniffer, "meters/6"); },
                                      20s));

    // This editor's own simulator, not one that another editor started.
    const auto simulators = childrenRunning (editor.pid(), "orva-mixer-sim --bind 127.0.0.1 --name ORVA-Demo");
    ASSERT_EQ (simulators.size(), 1u) << describe();

    EXPECT_EQ (closeEditor(), 0) << describe();
    // The demo kept its settings in a folder of its own.
    EXPECT_EQ (readFile (initFile().string()), show);
    EXPECT_TRUE (std::filesystem::exists (dataDir() / "Demo" / "ORVAEdit.init"));
    // The simulator ends with the editor.
    EXPECT_TRUE (XSession::waitUntil ([&] { return hasEnded (simulators[0]); }, 5s));
}

// A data folder of the user's own choice holds a show too: the demo keeps to
// the folder's Demo subfolder, whether the folder is named on the command line
// or in the environment.
TEST_F (ConnectionTest, TheDemoLeavesTheShowInAChosenDataFolderAlone)
{
    struct Case { const char* how; std::vector<std::string> arguments; bool byVariable; };
    const auto folder = home / "shows";
    for (const auto& c : { Case { "--data-dir", { "--demo", "--data-dir", folder.string() }, false },
                           Case { "ORVA_EDIT_DATA_DIR", { "--demo" }, true } })
    {
        std::filesystem::remove_all (folder);
        std::filesystem::create_directories (folder);
        const std::string show = "ch/01/config \"Vocals\" 1 RD 1\n";
        ASSERT_TRUE (writeFile ((folder / "ORVAEdit.init").string(), show));

        LoopbackSniffer sniffer;
        ASSERT_TRUE (sniffer.isOpen()) << "a raw socket needs the test namespace's CAP_NET_RAW";
        ASSERT_TRUE (startEditor (c.arguments, c.byVariable ? folder.string() : std::string())) << c.how;
        ASSERT_TRUE (waitForMainWindow()) << c.how << "\n" << editorOutput();
        const std::string connected = "ORVA Edit [ORVA-Demo, IP: 127.0.0.1]";
        EXPECT_TRUE (XSession::waitUntil ([&] { return x.title (*mainWindow) == connected; }, 60s))
            << c.how << ": " << x.title (*mainWindow) << "\n" << describe();
        // The title shows the mixer while the transfer's window may still
        // hold the keyboard: Ctrl+Q goes in once the transfer is over and the
        // editor has gone on to ask for its meters, as in the demo test above.
        EXPECT_TRUE (XSession::waitUntil ([&] { return x.titles().size() == 1; }, 60s)) << c.how << "\n" << describe();
        EXPECT_TRUE (XSession::waitUntil ([&] { return subscribed (sniffer, "meters/1"); }, 20s)) << c.how;
        EXPECT_EQ (closeEditor(), 0) << c.how << "\n" << describe();

        // Compared whole, but not printed whole: an init file runs to thousands of lines.
        EXPECT_TRUE (readFile ((folder / "ORVAEdit.init").string()) == show) << c.how << ": the user's init file was written";
        EXPECT_TRUE (std::filesystem::exists (folder / "Demo" / "ORVAEdit.init")) << c.how;
    }
}

// Another program on the demo's port (another editor's demo, say): the demo
// mixer cannot start, the user is told, and the editor does not take the
// other program for its own demo.
TEST_F (ConnectionTest, ADemoWhosePortIsTakenSaysSoAndConnectsToNothing)
{
    Process other;
    ASSERT_TRUE (other.start (ORVA_SIM_PATH, { "--bind", "127.0.0.1", "--name", "Someone Else" }, {},
                              (home / "other.log").string()));
    ASSERT_TRUE (XSession::waitUntil ([&] { return readFile ((home / "other.log").string()).find ("port") != std::string::npos; },
                                      20s))
        << readFile ((home / "other.log").string());

    ASSERT_TRUE (startEditor ({ "--demo" }));
    ASSERT_TRUE (waitForMainWindow()) << describe();
    auto warning = x.waitForWindow ("Demo mixer not started!", 30s);
    ASSERT_TRUE (warning) << describe();
    x.focus (*warning);
    x.key ("Return");
    EXPECT_TRUE (XSession::waitUntil ([&] { return ! x.findWindow ("Demo mixer not started!"); }, 5s));
    EXPECT_EQ (x.title (*mainWindow).find ("Someone Else"), std::string::npos) << x.title (*mainWindow);
    EXPECT_TRUE (other.isRunning());
    EXPECT_EQ (closeEditor(), 0) << describe();
}

TEST_F (ConnectionTest, TheConnectionPageConnectsWithTheMouse)
{
    // Not on 127.0.0.1, where the demo test's simulator may be running at the
    // same time.
    const std::string mixerAddress = "127.0.0.2";
    Process mixer;
    // The transfer keeps many requests in flight: 20 ms per datagram keep it
    // on the screen for a couple of seconds, long enough to be seen.
    ASSERT_TRUE (mixer.start (ORVA_SIM_PATH, { "--bind", mixerAddress, "--name", "Stage Left", "--delay", "20" }, {},
                              (home / "sim.log").string()));

    ASSERT_TRUE (startEditor());
    ASSERT_TRUE (waitForMainWindow()) << editorOutput();

    auto setup = openSetupWindow();
    ASSERT_TRUE (setup) << "F9 did not open the Setup window";
    const auto s = x.geometry (*setup);
    EXPECT_EQ (s.width, 600);
    EXPECT_EQ (s.height, 406);

    auto at = [&] (juce::Rectangle<int> r) {
        return std::pair { s.x + pageX + r.getCentreX(), s.y + pageY + r.getCentreY() };
    };

    // The mixer is not on a broadcast address here: type its address.
    auto [ax, ay] = at (Layout::address());
    x.click (ax, ay);
    x.typeText (mixerAddress);
    auto [mx, my] = at (Layout::manualIp());
    x.click (mx, my);

    const auto table = Layout::table();
    const XSession::Rect firstRow { s.x + pageX + table.getX() + 2, s.y + pageY + table.getY() + Layout::headerHeight + 1,
                                    300, Layout::rowHeight - 2 };
    // The row's text is drawn in the text colour.
    ASSERT_TRUE (XSession::waitUntil ([&] { return x.countEqual (firstRow, textColour) > 20; }, 15s))
        << "the mixer did not appear in the table";

    x.click (firstRow.x + 150, firstRow.y + firstRow.height / 2);
    EXPECT_TRUE (XSession::waitUntil ([&] { return x.pixel (firstRow.x + 298, firstRow.y + 4) == selectedRow; }, 3s));

    auto [cx, cy] = at (Layout::connect());
    x.click (cx, cy);

    auto question = x.waitForWindow ("Synchronize (recommended)", 10s);
    ASSERT_TRUE (question) << "no direction question";
    if (const char* shots = std::getenv ("ORVA_TEST_SHOTS"))
        x.savePng (std::string (shots) + "/question.png");
    // "Mixer -> PC" is the first button, which Return presses.
    x.focus (*question);
    x.key ("Return");

    EXPECT_TRUE (x.waitForWindow ("Transferring parameters...", 10s)) << "no progress window";

    const std::string connected = "ORVA Edit [Stage Left, IP: " + mixerAddress + "]";
    EXPECT_TRUE (XSession::waitUntil ([&] { return x.title (*mainWindow) == connected; }, 10s))
        << x.title (*mainWindow);
    EXPECT_TRUE (XSession::waitUntil ([&] { return ! x.findWindow ("Transferring parameters..."); }, 30s));

    // For a look by eye: ORVA_TEST_SHOTS=DIR keeps a picture of the result.
    if (const char* shots = std::getenv ("ORVA_TEST_SHOTS"))
        x.savePng (std::string (shots) + "/connected.png");
    EXPECT_EQ (closeEditor(), 0) << describe();
}

} // namespace orva::test
