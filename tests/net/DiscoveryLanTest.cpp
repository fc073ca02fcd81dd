/*
 * Runs the editor's connection side against a simulator across a private veth link, so discovery
 * by unicast, subnet broadcast and limited broadcast goes through real routing. The fixture's
 * constructor builds the network and leaves its outcome in two flags, which a test checks before
 * it creates the editor. The tests then act through the editor's loop and judge the result by the
 * device list, the questions asked and the simulator's trace file. Network namespaces belong to
 * threads, so the editor must be created after the move for its sockets and threads to land on the
 * private side.
 */
#include "ConnectionTestSupport.h"

#include <fcntl.h>
#include <fstream>
#include <sched.h>
#include <unistd.h>

using namespace orva;
using namespace orva::test;

namespace
{
    int run (const std::string& command)
    {
        // Zero means the command succeeded; its output is discarded, so a failed step shows up
        // just as a nonzero result.
        return std::system ((command + " >/dev/null 2>&1").c_str());
    }

    std::string netNamespaceOf (const std::string& procPath)
    {
        char link[128] = {};
        // readlink adds no terminator, so the returned length n sets the end of the string.
        const auto n = readlink (procPath.c_str(), link, sizeof (link) - 1);
        return n > 0 ? std::string (link, (size_t) n) : std::string();
    }

    /** A private two-host LAN: this test's thread moves into a network
        namespace of its own (this host, 192.168.1.10/24), the simulator runs
        in another (the mixer, 192.168.1.1/24), and a veth pair links them.
        Everything disappears with the simulator's process and this thread's
        return to its original namespace, so parallel tests never meet. */
    struct PrivateLan : ::testing::Test
    {
        PrivateLan()
        {
            // Held open for the destructor: this descriptor is the way back to the original
            // namespace. The thread-self path matters because unshare moves just the calling
            // thread.
            original = open ("/proc/thread-self/ns/net", O_RDONLY);
            if (original < 0 || unshare (CLONE_NEWNET) != 0)
                return;

            moved = true;
            run ("ip link set lo up");

            // The final false skips the loopback probe: the simulator has its own loopback, which
            // this thread cannot reach. unshare executes the simulator in place without forking,
            // so sim->pid is the simulator's own pid and can name its namespace below.
            sim = std::make_unique<SimChild> (std::vector<std::string> { "--trace", trace.getFullPathName().toStdString() },
                                              std::vector<std::string> { "unshare", "--net", "--" }, false);
            if (! sim->started || ! waitForOwnNamespace())
                return;

            const auto pid = std::to_string (sim->pid);
            const auto inMixer = "nsenter -t " + pid + " -n ";
            ready = run ("ip link add veth0 type veth peer name veth1") == 0
                    && run ("ip link set veth1 netns " + pid) == 0
                    && run (inMixer + "ip link set lo up") == 0
                    && run (inMixer + "ip addr add 192.168.1.1/24 dev veth1") == 0
                    && run (inMixer + "ip link set veth1 up") == 0
                    && run ("ip addr add 192.168.1.10/24 dev veth0") == 0
                    && run ("ip link set veth0 up") == 0
                    && run ("ip route add default dev veth0") == 0;
        }

        ~PrivateLan() override
        {
            // The editor stops its threads while the simulator still runs. Resetting the simulator
            // kills and reaps it, so nothing is writing the trace when it is deleted.
            editor.reset();
            sim.reset();
            trace.deleteFile();
            if (moved)
                setns (original, CLONE_NEWNET);
            if (original >= 0)
                close (original);
        }

        bool waitForOwnNamespace()
        {
            const auto mine = netNamespaceOf ("/proc/thread-self/ns/net");
            return waitUntil ([&] { return netNamespaceOf ("/proc/" + std::to_string (sim->pid) + "/ns/net") != mine; });
        }

        // Rereads the whole trace, so the count is cumulative; callers take a baseline first and
        // compare against it.
        int rawProbesSeen()
        {
            std::ifstream in (trace.getFullPathName().toStdString());
            std::string line;
            int n = 0;
            while (std::getline (in, line))
                n += line.find (" /xinfo raw") != std::string::npos ? 1 : 0;
            return n;
        }

        bool rowAppears()
        {
            // The sync lets records already queued on the loop be handled before the list is read.
            return waitUntil ([this] { editor->loop.sync(); return editor->manager.devices().find ("192.168.1.1") >= 0; },
                              nullptr, 2000);
        }

        int original = -1;
        // moved false means the test is skipped for lack of privileges; moved true with ready
        // false means the LAN setup failed, and the test fails.
        bool moved = false, ready = false;
        juce::File trace = juce::File::createTempFile (".trace");
        std::unique_ptr<SimChild> sim;
        std::unique_ptr<EditorStack> editor;
    };
}

TEST_F (PrivateLan, ScanFindsTheMixerByEachRouteAndKeepsOneRow)
{
    if (! moved)
        GTEST_SKIP() << "needs root to make network namespaces";
    ASSERT_TRUE (ready);

    editor = std::make_unique<EditorStack> (sim->port);

    const auto targets = DiscoveryScan::targets();
    EXPECT_EQ (targets, juce::StringArray ({ "192.168.1.1", "192.168.1.255", "255.255.255.255" }));

    for (const auto& target : targets)
    {
        // An empty list ensures that the row awaited below comes from this target's answer and not
        // the previous one's.
        editor->onLoop ([&] { editor->manager.devices().clear(); });
        const int seen = rawProbesSeen();
        editor->com.sendProbe (target);
        EXPECT_TRUE (rowAppears()) << target;
        EXPECT_TRUE (waitUntil ([&] { return rawProbesSeen() == seen + 1; })) << target;
    }

    // The whole scan: three answers from one mixer make one row numbered 1.
    juce::Thread::sleep (100);
    const int before = rawProbesSeen();
    editor->onLoop ([&] { editor->manager.rescan(); });
    ASSERT_TRUE (rowAppears());
    // One raw probe for each of the three targets: a baseline of 3 must become 6.
    EXPECT_TRUE (waitUntil ([&] { return rawProbesSeen() == before + 3; }));
    // Gives late answers time to arrive, and the sync then has them handled; a duplicate row would
    // otherwise be missed by the size check.
    juce::Thread::sleep (200);
    editor->loop.sync();

    ASSERT_EQ (editor->manager.devices().size(), 1);
    const auto row = editor->manager.devices().row (0);
    EXPECT_EQ (row.number, 1);
    EXPECT_EQ (row.ip, "192.168.1.1");
    EXPECT_EQ (row.name, "ORVA-SIM");
    EXPECT_EQ (row.model, "Kestrel");
    EXPECT_EQ (row.firmware, "1.10");
    EXPECT_EQ (editor->status(), NetworkState::disconnected);
}

TEST_F (PrivateLan, LastMixerIsOfferedOnceAndConnectsOverTheLan)
{
    if (! moved)
        GTEST_SKIP() << "needs root to make network namespaces";
    ASSERT_TRUE (ready);

    editor = std::make_unique<EditorStack> (sim->port);
    editor->mixer->localPrefs->ipaddr->setText ("192.168.1.1", 11);
    editor->questions.script ({ 0, 2 }); // "Connect", then no transfer

    editor->onLoop ([&] { editor->manager.scan(); });
    ASSERT_TRUE (waitUntil ([&] { return editor->acceptedOnLoop(); }, nullptr, 5000));
    // Also passes when no transfer starts: waitForTransfer ignores the result of its 2 s wait for
    // a start and then requires just that the thread is not running.
    ASSERT_TRUE (editor->waitForTransfer());

    const auto shown = editor->questions.history();
    // Fatal on purpose, as shown[0] and shown[1] are indexed next.
    ASSERT_GE (shown.size(), 2u);
    EXPECT_EQ (shown[0].title, "Connect to Kestrel");
    EXPECT_EQ (shown[0].message, "NAME: ORVA-SIM, IP: 192.168.1.1");
    EXPECT_EQ (shown[1].title, "Synchronize (recommended)");
    EXPECT_EQ (editor->status(), NetworkState::connected);
    EXPECT_EQ (editor->manager.statusText(), "connected [192.168.1.1]");

    // Cancelling the offer forgets the address, so it is not offered again.
    editor->onLoop ([&] { editor->manager.disconnect(); });
    editor->questions.script ({ 1 });
    editor->onLoop ([&] { editor->manager.rescan(); });
    ASSERT_TRUE (rowAppears());
    editor->loop.sync();
    EXPECT_EQ (std::string (editor->mixer->localPrefs->ipaddr->textValue()), "");
    // Baseline after the cancelled offer: an equal count after another rescan shows that no
    // further question was asked.
    const auto count = editor->questions.history().size();
    editor->onLoop ([&] { editor->manager.rescan(); });
    ASSERT_TRUE (rowAppears());
    editor->loop.sync();
    EXPECT_EQ (editor->questions.history().size(), count);
}
