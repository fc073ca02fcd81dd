// The soak: the editor's connection side against the simulator with lost
// datagrams, fader and name traffic in both directions for a long time, then
// a "Mixer -> PC" synchronisation after which both trees must agree, and the
// editor's resident memory must not have grown past a bound. Run on demand
// (see the README), inside a private network namespace; never from ctest.
#include "net/ConnectionTestSupport.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

using namespace orva;
using namespace orva::test;

namespace
{
    struct SoakOptions
    {
        int seconds = 600;
        int lossPercent = 10;
        int intervalMs = 20;
        long rssGrowthKb = 32 * 1024;
    };

    // Filled by main before the tests run, since a gtest body takes no arguments.
    SoakOptions options;

    // Resident memory in kB, read from a line such as "VmRSS:   12345 kB": the 6 characters of the
    // label are cut off, and stol skips the blanks and stops at the unit. Gives -1 when there is
    // no such line.
    long residentKb()
    {
        std::ifstream status ("/proc/self/status");
        std::string line;
        while (std::getline (status, line))
            if (line.rfind ("VmRSS:", 0) == 0)
                return std::stol (line.substr (6));
        return -1;
    }

    // Channels are numbered from 1 and padded to two digits, so 7 with "mix/fader" gives
    // "/ch/07/mix/fader". The buffer holds at most 31 characters of path.
    std::string channelPath (int channel, const char* rest)
    {
        char path[32];
        std::snprintf (path, sizeof (path), "/ch/%02d/%s", channel, rest);
        return path;
    }

    // The path must name an existing parameter: the cast is unchecked and the callers use the
    // result at once.
    Parameter* param (MixerRoot& root, const std::string& path)
    {
        return static_cast<Parameter*> (root.findAddress (path.c_str()));
    }

    /** Another client of the mixer (a second editor, the console itself):
        its writes come back to the editor as the mixer's change reports. */
    struct MixerSideTraffic
    {
        explicit MixerSideTraffic (int mixerPort) : port (mixerPort) {}

        void step (std::mt19937& random, int n)
        {
            const int channel = 1 + (int) (random() % 16);
            // Every tenth step sends a name, the others a fader position from 0 to 1 in steps of
            // 1/1023.
            if (n % 10 == 0)
                socket.sendTo (port, oscMessage (channelPath (channel, "config/name").c_str(),
                                                 ("M" + std::to_string (n % 10000)).c_str()));
            else
                socket.sendTo (port, oscMessage (channelPath (channel, "mix/fader").c_str(),
                                                 (float) (random() % 1024) / 1023.0f));
        }

        int port;
        PeerSocket socket;
    };

    void editorStep (EditorStack& editor, std::mt19937& random, int n)
    {
        const int channel = 1 + (int) (random() % 16);
        const int value = (int) (random() % 1024);

        // The edit goes through onLoop, as do the test's calls to the connection manager. The
        // values are drawn beforehand and captured by reference, so onLoop must finish the edit
        // before this function returns.
        editor.onLoop ([&]
        {
            if (n % 10 == 0)
            {
                const auto name = "E" + std::to_string (n % 10000);
                param (*editor.mixer, channelPath (channel, "config/name"))->setText (name.c_str(), (int) name.size());
            }
            else
            {
                param (*editor.mixer, channelPath (channel, "mix/fader"))->setIndex (value);
            }
        });
    }
}

TEST (Soak, TrafficBothWaysUnderLossThenMixerToPcLeavesTheTreesEqual)
{
    SimChild sim ({ "--bind", "127.0.0.1", "--model", "Merlin", "--loss", std::to_string (options.lossPercent) });
    ASSERT_TRUE (sim.started);

    EditorStack editor (sim.port);
    editor.sub.startThread();
    editor.questions.script ({ 0 }); // "Mixer -> PC"
    ASSERT_TRUE (editor.connectTo ("127.0.0.1", 60));
    ASSERT_TRUE (editor.waitForTransfer (600000));
    ASSERT_TRUE (editor.drain());

    // Measured after the first full transfer, so that filling the tree does not count as growth.
    const long rssStart = residentKb();
    // The fixed seed repeats the same edits in the same order; how many are made still depends on
    // the running time. Both sides draw from this one generator in turn.
    std::mt19937 random (8);
    MixerSideTraffic mixerSide (sim.port);
    int editorEdits = 0, mixerEdits = 0;

    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds (options.seconds);
    for (int n = 0; std::chrono::steady_clock::now() < end; ++n)
    {
        editorStep (editor, random, n);
        ++editorEdits;
        mixerSide.step (random, n);
        ++mixerEdits;
        std::this_thread::sleep_for (std::chrono::milliseconds (options.intervalMs));
    }

    ASSERT_TRUE (editor.drain (60000));
    settle (editor.queue, 2000);
    ASSERT_TRUE (editor.com.isConnected()) << "the connection was lost during the soak";

    // Lost datagrams may have left the two sides different, so the mixer's values are fetched
    // again. The direction is set before the press; 0 is the same "Mixer -> PC" choice as in the
    // script above.
    editor.onLoop ([&] { editor.manager.setSyncDirection (0); editor.manager.synchronizePressed(); });
    ASSERT_TRUE (editor.waitForTransfer (600000));
    ASSERT_TRUE (editor.drain());
    const long rssEnd = residentKb();

    MixerReader reader (sim.port);
    const auto differing = differences (*editor.mixer, reader, comparedPaths (0, false));

    std::printf ("soak: %d s at %d %% loss; editor -> mixer %d edits, mixer -> editor %d edits (before loss)\n"
                 "soak: after Mixer -> PC %zu of %zu mixing paths differ\n"
                 "soak: resident memory %ld kB at start, %ld kB at end (bound: growth below %ld kB)\n",
                 options.seconds, options.lossPercent, editorEdits, mixerEdits,
                 differing.size(), comparedPaths (0, false).size(), rssStart, rssEnd, options.rssGrowthKb);

    // Compared with an empty list, not by size, so that a failure prints differing paths.
    EXPECT_EQ (differing, std::vector<std::string>());
    EXPECT_LT (rssEnd - rssStart, options.rssGrowthKb);
}

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    // InitGoogleTest has already taken its own flags out of argv, so what is left is read as pairs
    // of flag and number. An unknown flag prints the usage and returns 2 without running a test.
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string flag = argv[i];
        const int value = std::atoi (argv[i + 1]);
        if (flag == "--seconds")             options.seconds = value;
        else if (flag == "--loss")           options.lossPercent = value;
        else if (flag == "--interval-ms")    options.intervalMs = value;
        else if (flag == "--rss-growth-mb")  options.rssGrowthKb = (long) value * 1024;
        else
        {
            std::fprintf (stderr, "usage: orva_soak [--seconds N] [--loss PERCENT] [--interval-ms MS] [--rss-growth-mb MB]\n");
            return 2;
        }
    }

    return RUN_ALL_TESTS();
}
