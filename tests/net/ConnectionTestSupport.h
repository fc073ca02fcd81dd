#pragma once

#include "NetTestSupport.h"
#include "support/ScriptedQuestions.h"

#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/MixerPreferences.h"
#include "net/OscMessages.h"
#include "model/MixerRoot.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"
#include "net/ConnectionManager.h"
#include "net/DiscoveryScan.h"
#include "net/FirmwareUpdater.h"
#include "net/HeadlessMessageLoop.h"
#include "net/MeterFeed.h"
#include "net/NetworkState.h"
#include "net/SubscriptionKeeper.h"
#include "net/SyncLists.h"
#include "net/TransferThread.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orva::test
{

inline int freeUdpPort()
{
    juce::DatagramSocket probe (false);
    probe.bindToPort (0, "127.0.0.1");
    return probe.getBoundPort();
}

/** The simulator as a child process, optionally started through a wrapper
    (such as "unshare --net" for a host of its own). */
struct SimChild
{
    explicit SimChild (std::vector<std::string> extra = {}, std::vector<std::string> wrapper = {},
                       bool waitForAnswer = true)
    {
        std::vector<std::string> args = wrapper;
        args.insert (args.end(), { ORVA_SIM_PATH, "--port", "0", "--firmware-port", "0" });
        args.insert (args.end(), extra.begin(), extra.end());

        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back (a.data());
        argv.push_back (nullptr);

        // The simulator's error output comes through a pipe: its start-up
        // line names the ports it bound.
        int output[2] = { -1, -1 };
        if (pipe2 (output, O_CLOEXEC) != 0)
            return;

        const pid_t test = getpid();
        pid = fork();
        if (pid == 0)
        {
            // The simulator goes with the test, however the test ends (a
            // sanitizer aborts it): ctest waits for every holder of a test's
            // output to let go before it reports the test.
            prctl (PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != test)
                _exit (127);
            dup2 (output[1], STDERR_FILENO);
            execvp (argv[0], argv.data());
            _exit (127);
        }
        close (output[1]);
        fromSim = output[0];
        started = pid > 0 && readPorts();
        if (fromSim >= 0)
            forwarder = std::thread ([fd = fromSim] { forwardUntilEnd (fd); });

        if (started && waitForAnswer)
            started = answers();
    }

    /** Reads the simulator's output until its start-up line, passing it on
        to the test's own, or until it ends without one. */
    bool readPorts()
    {
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = read (fromSim, buffer, sizeof (buffer))) != 0;)
        {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return false;
            text.append (buffer, (size_t) n);
            std::fwrite (buffer, 1, (size_t) n, stderr);
            if (simulatorPorts (text, port, firmwarePort))
                return true;
        }
        return false;
    }

    /** The rest of the simulator's output, a sanitizer's report say, goes
        to the test's own until the simulator ends. */
    static void forwardUntilEnd (int fd)
    {
        char buffer[4096];
        for (ssize_t n; (n = read (fd, buffer, sizeof (buffer))) != 0;)
            if (n > 0)
                std::fwrite (buffer, 1, (size_t) n, stderr);
            else if (errno != EINTR)
                break;
        close (fd);
    }

    bool answers()
    {
        // Before the simulator binds, each probe comes back as an error at
        // once, so the wait is counted in time rather than in attempts.
        PeerSocket client;
        const auto deadline = juce::Time::getMillisecondCounter() + 5000;
        while ((juce::int32) (deadline - juce::Time::getMillisecondCounter()) > 0)
        {
            client.sendTo (port, "/xinfo");
            if (! client.receive (50).empty())
                return true;
            juce::Thread::sleep (20);
        }
        return false;
    }

    ~SimChild()
    {
        if (pid > 0)
        {
            kill (pid, SIGKILL);
            int status = 0;
            waitpid (pid, &status, 0);
        }
        if (forwarder.joinable())
            forwarder.join();
    }

    int port = 0;
    int firmwarePort = 0;
    pid_t pid = 0;
    bool started = false;
    int fromSim = -1;
    std::thread forwarder;
};

/** Collects meter records as the main component would receive them. */
struct MeterRecords : ChangeSink
{
    void post (const ChangeMessage& m, bool) override
    {
        if (const auto stream = m.meterStream())
            ++counts[streamNumber (*stream)];
    }
    int of (MeterStream stream) const noexcept { return counts[streamNumber (stream)].load(); }
    std::atomic<int> counts[meterStreamCount] {};
};

/** The editor's whole connection side, wired as the application wires it,
    with a headless loop in place of the message thread. */
struct EditorStack
{
    explicit EditorStack (int mixerPort)
        : com (*mixer, queue, store, mixerPort)
    {
        mixer->setChangeSink (&queue);
        local->setChangeSink (&queue);
        queue.setLink (&com);
        meters.setReceiver (&meterRecords);
        com.setListener (&manager);
        com.setQuestions (&questions);
        loop.setDispatcher (&com);
        loop.setRecordHandler ([this] (const ChangeMessage& m) { manager.handleChange (m); });
        com.setHandOver (&loop);
        sub.setActions ({ [this] { manager.disconnect(); }, [this] { return transfer.stop (1000); } });
        queue.startThread();
    }

    ~EditorStack()
    {
        sub.stopThread (2000);
        transfer.stop (10000);
        firmware.cancel();
        firmware.stopThread (10000);
        com.setHandOver (nullptr);
        com.setListener (nullptr);
        com.setQuestions (nullptr);
        loop.sync();
        queue.stopThread (2000);
        // What the queue handed over before it stopped runs now, and nothing
        // after: the loop outlives the trees its handler reads.
        loop.setRecordHandler ({});
        queue.setLink (nullptr);
        mixer->setChangeSink (nullptr);
        local->setChangeSink (nullptr);
    }

    void onLoop (std::function<void()> f) { loop.callAndWait (std::move (f)); }

    int status() const { return local->status->getIndex(); }

    /** Whether the connection is accepted, asked on the loop: the loop
        accepts it in one go (the connection flag first, the status and the
        direction question after), so a test thread that read the flag on
        its own could find the status not yet "connected". */
    bool acceptedOnLoop()
    {
        bool accepted = false;
        onLoop ([&] { accepted = com.isConnected(); });
        return accepted;
    }

    /** Lets the queue apply every reply that has arrived. */
    bool drain (int timeoutMs = 5000)
    {
        return waitUntil ([this] { loop.sync(); return ! queue.isBusy(); }, nullptr, timeoutMs);
    }

    /** Finds the mixer at ip (probing it directly), selects it and presses
        Connect until the connection is accepted or refused. */
    bool connectTo (const juce::String& ip, int attempts = 20)
    {
        // Sanitizer builds on a loaded machine can take several seconds to
        // answer a first probe: keep asking for up to 15 s.
        for (int i = 0; i < juce::jmax (attempts, 50) && manager.devices().find (ip) < 0; ++i)
        {
            com.sendProbe (ip);
            waitUntil ([&] { loop.sync(); return manager.devices().find (ip) >= 0; }, nullptr, 300);
        }

        const int row = manager.devices().find (ip);
        if (row < 0)
            return false;

        onLoop ([&] { manager.selectRow (row); });

        for (int i = 0; i < attempts; ++i)
        {
            onLoop ([&] { manager.connectPressed(); });
            if (waitUntil ([&] { return acceptedOnLoop() || ! questions.history().empty(); }, nullptr, 500))
                return acceptedOnLoop();
        }
        return false;
    }

    bool waitForTransfer (int timeoutMs = 60000)
    {
        waitUntil ([this] { return transfer.isThreadRunning(); }, nullptr, 2000);
        return waitUntil ([this] { return ! transfer.isThreadRunning(); }, nullptr, timeoutMs);
    }

    HeadlessMessageLoop loop;
    ScriptedQuestions questions;
    MeterRecords meterRecords;
    std::unique_ptr<MixerRoot> mixer = buildMixerTree();
    std::unique_ptr<EditorState> local = buildLocalTree (mixer.get());
    ChangeQueue queue { loop };
    MeterStore store;
    MixerConnection com;
    NetworkState state = NetworkState::of (*mixer, *local);
    MeterFeed meters { store, queue };
    SubscriptionKeeper sub { com, queue, state, questions };
    TransferThread transfer { com, &sub, state };
    FirmwareUpdater firmware { state };
    ConnectionManager manager { com, sub, transfer, meters, firmware, state, questions };
};

/** The editor's connection side, connected to a mixer played by hand that
    answers nothing unless the test answers. */
struct AgainstSilentMixer : ::testing::Test
{
    AgainstSilentMixer()
    {
        editor.com.setRemoteAddress ("127.0.0.1");
        editor.com.setConnected (true);
    }

    /** Addresses and first string arguments the mixer received, until
        nothing more came for waitMs; what is no OSC message (the raw
        six-byte probe) as "raw" and its text, for oscpack would throw. */
    std::vector<std::string> received (int waitMs = 100)
    {
        std::vector<std::string> all;
        for (auto d = mixer.receive (waitMs); ! d.empty(); d = mixer.receive (waitMs))
        {
            if (! OscMessages::isWellFormed (d.data(), (int) d.size()))
            {
                all.push_back ("raw " + std::string (d.c_str()));
                continue;
            }

            osc::ReceivedMessage m (osc::ReceivedPacket (d.data(), (osc::osc_bundle_element_size_t) d.size()));
            std::string line = m.AddressPattern();
            if (m.ArgumentCount() > 0 && m.ArgumentsBegin()->IsString())
                line += std::string (" ") + m.ArgumentsBegin()->AsString();
            all.push_back (line);
        }
        return all;
    }

    /** Sends bytes to the editor as the mixer. */
    void answer (const std::string& bytes) { mixer.sendTo (editor.com.getConnection().getLocalPort(), bytes); }

    PeerSocket mixer;
    EditorStack editor { mixer.port() };
};

/** Reads a mixer's values by hand, as a second client, retrying lost requests. */
struct MixerReader
{
    explicit MixerReader (int mixerPort) : port (mixerPort) {}

    /** The mixer's answer to a request for path, or empty. */
    std::string read (const std::string& path, int attempts = 30)
    {
        const auto request = oscMessage (path.c_str());
        for (int i = 0; i < attempts; ++i)
        {
            socket.sendTo (port, request);
            for (;;)
            {
                const auto d = socket.receive (30);
                if (d.empty())
                    break;
                if (std::string (d.c_str()) == path)
                    return d;
            }
        }
        return {};
    }

    /** Writes a node's message and waits for the mixer's answer. */
    bool write (const TreeNode& node, int attempts = 30)
    {
        char buffer[1500];
        const int size = OscMessages::buildNode (node, buffer, sizeof (buffer));
        for (int i = 0; i < attempts; ++i)
        {
            socket.sendTo (port, std::string (buffer, (size_t) size));
            for (;;)
            {
                const auto d = socket.receive (30);
                if (d.empty())
                    break;
                if (std::string (d.c_str()) == node.path)
                    return true;
            }
        }
        return false;
    }

    int port;
    PeerSocket socket;
};

/** The paths whose values are compared between editor and mixer. */
inline std::vector<std::string> comparedPaths (int modelClass, bool withPreferences)
{
    std::vector<std::string> paths;
    if (withPreferences)
    {
        const auto& prefs = SyncLists::preferences();
        for (int i = 0; i < SyncLists::preferenceCountFor (modelClass); ++i)
            // The recorder's clock moves on its own.
            if (prefs[(size_t) i] != "/-stat/tape")
                paths.push_back (prefs[(size_t) i]);
    }
    for (const auto& p : SyncLists::mixing())
        paths.push_back (p);
    return paths;
}

/** Paths where the mixer's answer differs from the editor's node message. */
inline std::vector<std::string> differences (MixerRoot& editor, MixerReader& reader, const std::vector<std::string>& paths)
{
    std::vector<std::string> differing;
    for (const auto& path : paths)
    {
        char buffer[1500];
        auto* node = editor.findAddress (path.c_str());
        const int size = node != nullptr ? OscMessages::buildNode (*node, buffer, sizeof (buffer)) : 0;
        if (reader.read (path) != std::string (buffer, (size_t) size))
            differing.push_back (path);
    }
    return differing;
}

/** Gives every parameter of the mixing nodes that the mixer does not react
    to on its own (links, mute groups and solo live in /config) a random value. */
inline void scramble (MixerRoot& tree, unsigned seed)
{
    std::mt19937 random (seed);
    for (const auto& path : SyncLists::mixing())
    {
        if (path.rfind ("/config", 0) == 0)
            continue;

        auto* node = tree.findAddress (path.c_str());
        for (auto* child = node->firstChildOrNull(); child != nullptr && child->isParameter();
             child = node->childAfter (child))
        {
            auto* p = static_cast<Parameter*> (child);
            if (p->isTextKind())
                p->setText ("N", 1);
            else
                p->setIndex (p->minIndex + (int) (random() % (unsigned) (p->maxIndex - p->minIndex + 1)));
        }
    }
}

/** Gives the simulator's mixing values random contents through the wire. */
inline bool scrambleMixer (int port, unsigned seed)
{
    auto scratch = buildMixerTree();
    scramble (*scratch, seed);
    MixerReader writer (port);
    for (const auto& path : SyncLists::mixing())
        if (path.rfind ("/config", 0) != 0)
            if (! writer.write (*scratch->findAddress (path.c_str())))
                return false;
    return true;
}

} // namespace orva::test
