/*
 * Runs the mixer simulator as a child process and talks to it over UDP on loopback. One fixture
 * wires the editor's MixerConnection, ChangeQueue and mixer tree to it, so that a parameter set in
 * the tree goes out through the queue and the connection, and what the simulator sends comes back
 * the same way into the tree. The other fixture sends datagrams by hand and reads the answers. The
 * remaining tests start the program with options of their own and look at its output, exit code,
 * state file or replies. SimProcess::started has to be checked before anything is sent, as the
 * ports mean nothing until the simulator has named them.
 */
#include "NetTestSupport.h"

#include "net/HeadlessMessageLoop.h"

#include "model/MixerTree.h"
#include "net/OscMessages.h"

#include <cstdio>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child gets
// the environment of the test.
extern char** environ;

using namespace orva;
using namespace orva::test;

namespace
{
    // Binds to port 0, lets the system choose, and reports the choice. The probe closes on return,
    // so the number is not reserved; it serves tests that must know the port before the program
    // runs.
    int freePort()
    {
        juce::DatagramSocket probe (false);
        probe.bindToPort (0, "127.0.0.1");
        return probe.getBoundPort();
    }

    /** The simulator as a child process on ports of its own, which the
        system chooses as the simulator binds them. */
    struct SimProcess
    {
        // Starting takes two stages: the ports are read from the start-up line, then "/xinfo" is
        // sent until something answers. At up to 50 ms a try, 100 tries wait about five seconds.
        // Returning from within the loop is what leaves started true.
        explicit SimProcess (juce::StringArray extra = {})
        {
            juce::StringArray args { ORVA_SIM_PATH, "--port", "0", "--firmware-port", "0" };
            args.addArray (extra);
            // Only stderr is captured, so that is where the start-up line has to appear. readPorts
            // runs only if the process could be launched, and fills in port and firmwarePort.
            started = process.start (args, juce::ChildProcess::wantStdErr) && readPorts();

            PeerSocket client;
            for (int i = 0; i < 100 && started; ++i)
            {
                client.sendTo (port, "/xinfo");
                if (! client.receive (50).empty())
                    return;
            }
            // Reached when no try was answered, and also when the launch or the reading of the
            // ports had already failed.
            started = false;
        }

        // JUCE ends the child with SIGKILL on POSIX systems, so it cannot run any code on exit. A
        // test that needs an orderly end has to send SIGTERM itself.
        ~SimProcess() { process.kill(); }

        /** Reads the simulator's output up to its start-up line, which names
            the ports; false when it ends without one. */
        bool readPorts()
        {
            std::string text;
            char c = 0;
            // One byte at a time, because a larger read would wait for its buffer to fill while
            // the simulator has nothing more to print. The limit of 4096 ends the loop for a
            // program that prints on without naming its ports.
            while (text.size() < 4096 && process.readProcessOutput (&c, 1) == 1)
            {
                text += c;
                // Tried again after each byte. The line break it asks for keeps a port from being
                // cut short: "firmware port 50" would already scan as a number while "50123" is
                // still arriving.
                if (simulatorPorts (text, port, firmwarePort))
                    return true;
            }
            return false;
        }

        int port = 0;
        int firmwarePort = 0;
        juce::ChildProcess process;
        bool started = false;
    };

    /** The editor's transport and a complete mixer tree, connected to the simulator. */
    struct EditorAgainstSim : ::testing::Test
    {
        // The queue's thread starts last, when sink, link and listener are in place, so it does
        // not run against a half-wired connection. The fixture is built even if the simulator
        // failed to start, which is why each test asserts sim.started first.
        EditorAgainstSim()
        {
            tree->setChangeSink (&queue);
            queue.setLink (&com);
            com.setListener (&listener);
            com.setRemoteAddress ("127.0.0.1");
            com.setConnected (true);
            // Asks the simulator to report changes made by other clients; the tests that change a
            // value from a second socket depend on it.
            com.sendCommand ("/xremotenfb");
            queue.startThread();
        }

        // The thread is stopped before the pointers it may use are cleared. Both links have to be
        // cut here because com and tree, declared after queue, are destroyed before it.
        ~EditorAgainstSim() override
        {
            queue.stopThread (2000);
            queue.setLink (nullptr);
            tree->setChangeSink (nullptr);
        }

        // The result of findAddress is cast and dereferenced unchecked, so address must name an
        // existing parameter and not a node with children.
        Parameter& param (const char* address) { return *static_cast<Parameter*> (tree->findAddress (address)); }

        // Declared first because com takes sim.port in its initialiser. It is therefore also
        // destroyed last, and the simulator outlives the connection to it.
        SimProcess sim;
        NullSink gui;
        ChangeQueue queue { gui };
        std::unique_ptr<MixerRoot> tree = buildMixerTree();
        MeterStore meters;
        // Declared before com: its receive thread may call them until com is gone.
        RecordingListener listener;
        HeadlessMessageLoop loop;
        MixerConnection com { *tree, queue, meters, sim.port };
    };

    // An OSC datagram begins with its address and a terminating zero, and building the string from
    // c_str() stops there: "/lr/mix/on", zeros, ",i" and the value give just "/lr/mix/on".
    std::string firstAddress (const std::string& datagram) { return datagram.c_str(); }

    // The first argument must be a float. For another type, or for the empty string that
    // receiveFor returns on timeout, oscpack throws, and GoogleTest reports that as a failure.
    float firstFloat (const std::string& d)
    {
        osc::ReceivedMessage m (osc::ReceivedPacket (d.data(), (osc::osc_bundle_element_size_t) d.size()));
        return m.ArgumentsBegin()->AsFloat();
    }

    int firstInt (const std::string& d)
    {
        osc::ReceivedMessage m (osc::ReceivedPacket (d.data(), (osc::osc_bundle_element_size_t) d.size()));
        return m.ArgumentsBegin()->AsInt32();
    }

    /** The next datagram under address, skipping others. */
    std::string receiveFor (PeerSocket& socket, const char* address, int attempts = 40)
    {
        // Each attempt takes one datagram or waits 100 ms, so 40 attempts last about four seconds
        // on a silent socket. Datagrams under other addresses use up attempts too.
        for (int i = 0; i < attempts; ++i)
        {
            const auto d = socket.receive (100);
            if (! d.empty() && firstAddress (d) == address)
                return d;
        }
        return {};
    }
}

TEST_F (EditorAgainstSim, LocalFaderChangeLeavesAsFloatAndIsAcknowledged)
{
    ASSERT_TRUE (sim.started);
    PeerSocket observer;
    observer.sendTo (sim.port, oscMessage ("/xremotenfb"));
    // No report is expected under "none": this spends two attempts, up to 200 ms, so that the
    // subscription reaches the simulator before the fader moves. A change made earlier would not
    // be reported to the observer.
    receiveFor (observer, "none", 2);

    param ("/ch/01/mix/fader").setIndex (767);

    const auto report = receiveFor (observer, "/ch/01/mix/fader");
    ASSERT_FALSE (report.empty());
    // The fader has 1024 positions, 0 to 1023, and travels as a fraction of the last one: 767 /
    // 1023 is about 0.7498.
    EXPECT_FLOAT_EQ (firstFloat (report), 767.0f / 1023.0f);

    // Reading back is answered under the same address, which acknowledges the request.
    com.requestValue ("/ch/01/mix/fader");
    EXPECT_TRUE (waitUntil ([this] { return ! com.isRequestPending(); }));
    EXPECT_EQ (param ("/ch/01/mix/fader").getIndex(), 767);
}

TEST_F (EditorAgainstSim, ChangeBySecondClientArrivesAndSetsTheTree)
{
    ASSERT_TRUE (sim.started);
    PeerSocket other;
    other.sendTo (sim.port, oscMessage ("/ch/02/mix/fader", 0.25f));
    other.sendTo (sim.port, oscMessage ("/ch/02/config/name", "Vox"));

    // The cast cuts 0.25 * 1023.5 = 255.875 down to 255. Rounding 0.25 * 1023 = 255.75 would give
    // 256, so the expected index depends on this way of converting.
    EXPECT_TRUE (waitUntil ([this] { return param ("/ch/02/mix/fader").getIndex() == (int) (0.25f * 1023.5f); }));
    EXPECT_TRUE (waitUntil ([this] { return param ("/ch/02/config/name").textCopy() == "Vox"; }));
}

TEST_F (EditorAgainstSim, ATypeChangedByAnotherClientReshapesTheTreeWithTheMixersValues)
{
    ASSERT_TRUE (sim.started);
    PeerSocket other;
    other.sendTo (sim.port, oscMessage ("/fx/2/type", (osc::int32) 60)); // PIT
    // The simulator's answer shows that the new type is in force before the value for it is sent.
    receiveFor (other, "/fx/2/type");
    other.sendTo (sim.port, oscMessage ("/fx/2/par/03", 0.5f));

    // Formats the value as the editor displays it. The text depends on the law the parameter
    // currently has, so it shows whether the tree took over the new type and not only the number.
    auto shown = [this] (const char* address)
    {
        char text[Parameter::displayCapacity];
        return std::string (text, (size_t) param (address).formatValue (text));
    };

    // The report of the type comes before the values, which land in the new laws.
    EXPECT_TRUE (waitUntil ([&] { return shown ("/fx/2/par/03") == "22.4"; })) << shown ("/fx/2/par/03");
    // The third entry belongs to the value sent above, as 0.5 reads 22.4 under the new law.
    const char* const pit[] = { "0", "0", "22.4", "52", "15k8", "100", "0" };
    for (int i = 0; i < 7; ++i)
    {
        const auto address = "/fx/2/par/0" + std::to_string (i + 1);
        EXPECT_EQ (shown (address.c_str()), pit[i]) << address;
    }
    // The counts show that the parameters themselves were reshaped, which equal texts alone would
    // not prove. par/07 is left with a single position.
    EXPECT_EQ (param ("/fx/2/par/01").positionCount(), 25);
    EXPECT_EQ (param ("/fx/2/par/07").positionCount(), 1);
}

TEST_F (EditorAgainstSim, NodeRequestIsAnsweredAsTextAndApplied)
{
    ASSERT_TRUE (sim.started);
    PeerSocket other;
    other.sendTo (sim.port, oscMessage ("/ch/03/mix/on", (osc::int32) 1));
    receiveFor (other, "/ch/03/mix/on");

    // The path of a node request has no leading slash, unlike the parameter addresses. The end of
    // the request and the new value are waited for separately, as the value reaches the tree
    // through the queue.
    com.requestNode ("ch/03/mix");
    EXPECT_TRUE (waitUntil ([this] { return ! com.isRequestPending(); }));
    EXPECT_TRUE (waitUntil ([this] { return param ("/ch/03/mix/on").getIndex() == 1; }));
}

TEST_F (EditorAgainstSim, MeterBlobsAreReadIntoTheMeterLayout)
{
    ASSERT_TRUE (sim.started);
    // The meters are written and read on one thread, as on the application's message thread.
    loop.setDispatcher (&com);
    com.setHandOver (&loop);
    // Reads the level on the loop's thread, where it is also written. callAndWait returns after
    // the lambda has run, so capturing the local v by reference is sound.
    const auto meter = [this] (int index)
    {
        int16_t v = 0;
        loop.callAndWait ([&] { v = meters.value (MeterStream::mixLevels, index); });
        return v;
    };

    // The first string is the address under which the blobs come back, the second the meters
    // wanted. The request goes out through com and not a second socket, so that the blobs arrive
    // at the connection under test.
    const auto subscribe = oscMessage ("/batchsubscribe", "meters/1", "/meters/1", (osc::int32) 0,
                                       (osc::int32) 0, (osc::int32) 1);
    com.sendMessage (subscribe.data(), (int) subscribe.size());

    ASSERT_TRUE (waitUntil ([this] { return ! listener.updatedList().empty(); }));
    EXPECT_EQ (listener.updatedList()[0], 1);
    EXPECT_LT (meter (0), 0);

    // A strip's level follows its fader and falls to the bottom when it is muted;
    // the main carries what channel 2 sends it, so it goes first.
    param ("/ch/02/mix/fader").setIndex (767);
    param ("/ch/02/mix/on").setIndex (1);
    param ("/ch/02/mix/lr").setIndex (1);
    // The index counts from zero, so channel 2 is found at 1.
    struct Case { std::string strip; int index; };
    for (const Case& c : { Case { "/lr", 36 }, Case { "/ch/02", 1 } })
    {
        param ((c.strip + "/mix/fader").c_str()).setIndex (767);
        param ((c.strip + "/mix/on").c_str()).setIndex (1);
        // The level has to rise first; otherwise the wait for the bottom below would also succeed
        // with a meter that had not moved. The bottom is -32768, the lowest value of an int16_t.
        EXPECT_TRUE (waitUntil ([&] { return meter (c.index) > -32768; })) << c.strip;
        param ((c.strip + "/mix/on").c_str()).setIndex (0);
        EXPECT_TRUE (waitUntil ([&] { return meter (c.index) == -32768; })) << c.strip;
    }
}

//==============================================================================
namespace
{
    struct SimCommands : ::testing::Test
    {
        // Sends one datagram and waits up to about two seconds for an answer under address,
        // returning an empty string if none comes. Tests that drop the result still gain from the
        // wait: the simulator has handled one command before the next is sent.
        std::string ask (const std::string& bytes, const char* address)
        {
            client.sendTo (sim.port, bytes);
            return receiveFor (client, address, 20);
        }

        SimProcess sim;
        PeerSocket client;
    };

    // An argument that is no string becomes "?", so the count and the positions of the others stay
    // right and the wrong type shows up in the comparison. An empty datagram makes oscpack throw.
    std::vector<std::string> strings (const std::string& d)
    {
        std::vector<std::string> out;
        osc::ReceivedMessage m (osc::ReceivedPacket (d.data(), (osc::osc_bundle_element_size_t) d.size()));
        for (auto a = m.ArgumentsBegin(); a != m.ArgumentsEnd(); ++a)
            out.push_back (a->IsString() ? a->AsString() : "?");
        return out;
    }
}

TEST_F (SimCommands, DiscoveryAndStatusAnswerWithTheirStrings)
{
    ASSERT_TRUE (sim.started);
    struct Case { std::string request; const char* address; size_t count; size_t namePosition; };
    // The first request is the bare six characters, the second a complete OSC message, padded and
    // with an empty type tag, twelve bytes in all. Both have to get the same answer.
    const Case cases[] = { { "/xinfo", "/xinfo", 4, 1 },
                           { oscMessage ("/xinfo"), "/xinfo", 4, 1 },
                           { oscMessage ("/status"), "/status", 3, 2 } };

    for (const auto& c : cases)
    {
        const auto answer = ask (c.request, c.address);
        ASSERT_FALSE (answer.empty()) << c.address;
        const auto s = strings (answer);
        ASSERT_EQ (s.size(), c.count);
        EXPECT_EQ (s[c.namePosition], "ORVA-SIM");
    }

    EXPECT_EQ (strings (ask ("/xinfo", "/xinfo"))[2], "Kestrel");
}

TEST_F (SimCommands, SnapshotsAreSavedLoadedAndDeleted)
{
    ASSERT_TRUE (sim.started);
    ask (oscMessage ("/ch/05/mix/fader", 0.5f), "/ch/05/mix/fader");
    ask (oscMessage ("/-snap/name", "Verse"), "/-snap/name");
    ask (oscMessage ("/-snap/save", (osc::int32) 7), "/-snap/save");
    // Saving stores the name set before it under /-snap/name. The slot is given as the number 7 in
    // the command but as two digits, 07, in the address.
    EXPECT_EQ (strings (ask (oscMessage ("/-snap/07/name"), "/-snap/07/name")), std::vector<std::string> { "Verse" });

    // The scope decides what a recall takes, so with '+' throughout the fader is included. The
    // fader is then moved to 1.0 to give the recall something to bring back.
    ask (oscMessage ("/-snap/07/scope", std::string (59, '+').c_str()), "/-snap/07/scope");
    ask (oscMessage ("/ch/05/mix/fader", 1.0f), "/ch/05/mix/fader");
    ask (oscMessage ("/-snap/load", (osc::int32) 7), "/-snap/load");
    // On a scale of 1023 steps 0.5 falls between 511/1023 = 0.4995 and 512/1023 = 0.5005; the
    // tolerance admits either.
    EXPECT_NEAR (firstFloat (ask (oscMessage ("/ch/05/mix/fader"), "/ch/05/mix/fader")), 0.5f, 0.001f);

    ask (oscMessage ("/-snap/delete", (osc::int32) 7), "/-snap/delete");
    // A deleted slot still answers, with an empty name.
    EXPECT_EQ (strings (ask (oscMessage ("/-snap/07/name"), "/-snap/07/name")), std::vector<std::string> { "" });

    // The slot is gone: recalling it changes nothing and leaves no command pending.
    ask (oscMessage ("/ch/05/mix/fader", 0.75f), "/ch/05/mix/fader");
    ask (oscMessage ("/-snap/load", (osc::int32) 7), "/-snap/load");
    EXPECT_NEAR (firstFloat (ask (oscMessage ("/ch/05/mix/fader"), "/ch/05/mix/fader")), 0.75f, 0.001f);
    EXPECT_EQ (firstInt (ask (oscMessage ("/-snap/load"), "/-snap/load")), 0);
}

// A recall changes what the slot's scope takes and nothing else: a scope
// without the faders, or an empty one, leaves them where they are.
TEST_F (SimCommands, ARecallHonoursTheSlotsScope)
{
    ASSERT_TRUE (sim.started);
    ask (oscMessage ("/ch/05/mix/fader", 0.5f), "/ch/05/mix/fader");
    ask (oscMessage ("/ch/05/mix/on", (osc::int32) 1), "/ch/05/mix/on");
    ask (oscMessage ("/-snap/save", (osc::int32) 9), "/-snap/save");

    std::string withoutFaders (59, '+');
    // Each of the 59 signs takes '+' or leaves '-' one thing. Counted from zero, sign 4 stands for
    // channel 5 and sign 55 for the faders, so the scope below has to set both to bring back that
    // one fader.
    withoutFaders[55] = '-';
    std::string onlyChannel5Faders (59, '-');
    onlyChannel5Faders[4] = onlyChannel5Faders[55] = '+';

    // The slot holds fader 0.5 and on 1, and both are moved to 1.0 and 0 before each recall. An
    // expected 0.5 or 1 therefore means recalled, and 1.0 or 0 left alone.
    struct Case { std::string scope; float fader; int on; };
    const Case cases[] = { { "", 1.0f, 0 },                 // empty: nothing at all
                           { withoutFaders, 1.0f, 1 },      // the mute comes back, the fader stays
                           { onlyChannel5Faders, 0.5f, 0 } }; // the fader comes back, the mute stays

    for (const auto& c : cases)
    {
        // The scope is rewritten on the saved slot without saving again, so the stored values stay
        // the same for every row.
        ask (oscMessage ("/-snap/09/scope", c.scope.c_str()), "/-snap/09/scope");
        ask (oscMessage ("/ch/05/mix/fader", 1.0f), "/ch/05/mix/fader");
        ask (oscMessage ("/ch/05/mix/on", (osc::int32) 0), "/ch/05/mix/on");
        ask (oscMessage ("/-snap/load", (osc::int32) 9), "/-snap/load");
        EXPECT_NEAR (firstFloat (ask (oscMessage ("/ch/05/mix/fader"), "/ch/05/mix/fader")), c.fader, 0.001f)
            << "scope '" << c.scope << "'";
        EXPECT_EQ (firstInt (ask (oscMessage ("/ch/05/mix/on"), "/ch/05/mix/on")), c.on) << "scope '" << c.scope << "'";
    }
}

TEST_F (SimCommands, FirmwarePortAcceptsEachStep)
{
    ASSERT_TRUE (sim.started);
    std::string piece (1032, '\0');
    // Replaces four bytes by four, so the datagram keeps its length of 1032.
    piece.replace (0, 4, "sW**");

    // The steps go out in this order, and each one must be answered before the next is sent. Only
    // the first letter of the answer tells acceptance.
    for (const std::string& step : { std::string ("us**"), piece, std::string ("sUpd") })
    {
        client.sendTo (sim.firmwarePort, step);
        const auto answer = client.receive (1000);
        ASSERT_FALSE (answer.empty());
        EXPECT_EQ (answer[0], 'Y');
    }
}

TEST (SimProgram, RefusesFirmwareWhenAskedTo)
{
    SimProcess sim ({ "--refuse-firmware" });
    ASSERT_TRUE (sim.started);
    PeerSocket client;
    client.sendTo (sim.firmwarePort, "us**");
    const auto answer = client.receive (1000);
    // A refusal is still an answer; silence would fail here.
    ASSERT_FALSE (answer.empty());
    EXPECT_NE (answer[0], 'Y');
}

TEST (SimProgram, AStateFileThatIsNoRegularFileIsNoState)
{
    // A pipe without a writer held the simulator at start, a link to
    // /dev/zero ran it out of memory.
    const auto dir = juce::File::createTempFile ("");
    ASSERT_TRUE (dir.createDirectory());
    const auto zero = dir.getChildFile ("zero"), pipe = dir.getChildFile ("pipe");
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (zero, false));
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);

    for (const auto& file : { pipe, zero })
    {
        SimProcess sim ({ "--state", file.getFullPathName() });
        EXPECT_TRUE (sim.started) << file.getFileName();
    }
    // By default JUCE does not follow symbolic links here, so the link is removed and /dev/zero is
    // left alone.
    dir.deleteRecursively();
}

// The state written at exit replaces a state file that could not be read:
// the simulator says so as it starts, before its banner.
TEST (SimProgram, SaysWhyItStartsFromTheDefaultsWhenTheStateFileCannotBeRead)
{
    const auto dir = juce::File::createTempFile ("");
    ASSERT_TRUE (dir.createDirectory());
    const auto pipe = dir.getChildFile ("pipe");
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);

    juce::ChildProcess p;
    ASSERT_TRUE (p.start (juce::StringArray { ORVA_SIM_PATH, "--port", juce::String (freePort()), "--firmware-port",
                                              juce::String (freePort()), "--state", pipe.getFullPathName() },
                          juce::ChildProcess::wantStdErr));
    // Read until the banner, which follows the warning (or until it ends);
    // a byte at a time, as a read waits until its buffer is full.
    std::string output;
    for (char c = 0; output.find (" on port ") == std::string::npos && p.readProcessOutput (&c, 1) == 1;)
        output += c;
    p.kill();
    EXPECT_NE (output.find (pipe.getFullPathName().toStdString() + " is not a regular file: starting from the defaults"),
               std::string::npos) << output;
    dir.deleteRecursively();
}

TEST (SimProgram, BadOptionsFailWithAMessage)
{
    // 65536 is one above the highest UDP port and -1 one below 0, which is itself allowed and lets
    // the system choose.
    const char* const cases[][2] = { { "--port", "65536" }, { "--port", "-1" }, { "--model", "Sparrow" }, { "--loss", "150" }, { "--frobnicate", "1" } };

    for (const auto& c : cases)
    {
        juce::ChildProcess p;
        ASSERT_TRUE (p.start (juce::StringArray { ORVA_SIM_PATH, c[0], c[1] }, juce::ChildProcess::wantStdErr));
        // Reading to the end comes before waiting, so the child cannot block on a full pipe. Only
        // after it has finished is its exit code available.
        const auto output = p.readAllProcessOutput();
        p.waitForProcessToFinish (3000);
        // Bad options end with 2, while a port that cannot be bound ends with 1.
        EXPECT_EQ (p.getExitCode(), 2u) << c[0];
        EXPECT_TRUE (output.contains ("usage")) << c[0];
    }
}

TEST (SimProgram, StateSurvivesARestartAndSigtermEndsCleanly)
{
    const auto file = juce::File::createTempFile (".state");
    const auto path = file.getFullPathName().toStdString();
    // The output of this child is not captured, so its ports cannot be read from the start-up line
    // and have to be chosen beforehand.
    const int port = freePort();
    const auto portText = std::to_string (port);
    const auto firmwareText = std::to_string (freePort());
    // argv keeps pointers into path, portText and firmwareText, which therefore have to be named
    // variables that live past the spawn.
    const char* argv[] = { ORVA_SIM_PATH, "--port", portText.c_str(), "--firmware-port", firmwareText.c_str(),
                           "--state", path.c_str(), nullptr };

    pid_t pid = 0;
    // Spawned directly because the test needs the process id, to send SIGTERM and to read the exit
    // status.
    ASSERT_EQ (posix_spawn (&pid, ORVA_SIM_PATH, nullptr, nullptr, const_cast<char**> (argv), environ), 0);

    PeerSocket client;
    std::string answer;
    // The name is sent again until the simulator is up and answers, for at most about five
    // seconds. Setting the same name more than once changes nothing.
    for (int i = 0; i < 50 && answer.empty(); ++i)
    {
        client.sendTo (port, oscMessage ("/ch/09/config/name", "Organ"));
        answer = client.receive (100);
    }
    ASSERT_FALSE (answer.empty());

    ::kill (pid, SIGTERM);
    int status = -1;
    // Waiting for the end also ensures that the state has been written before the next simulator
    // reads the file.
    ASSERT_EQ (::waitpid (pid, &status, 0), pid);
    // WIFEXITED is false for a process killed by the signal, so this holds only if the simulator
    // handles SIGTERM and returns 0 by itself.
    EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0);

    SimProcess again ({ "--state", file.getFullPathName() });
    ASSERT_TRUE (again.started);
    client.sendTo (again.port, oscMessage ("/ch/09/config/name"));
    answer = receiveFor (client, "/ch/09/config/name");
    ASSERT_FALSE (answer.empty());
    EXPECT_EQ (strings (answer)[0], "Organ");
    file.deleteFile();
}

TEST (SimProgram, ASecondSimulatorRefusesAPortThatIsTaken)
{
    SimProcess first;
    ASSERT_TRUE (first.started);

    // Each row takes one port from the first simulator and leaves the other to the system, so a
    // failure can come only from the port named in what.
    struct Case { const char* what; juce::StringArray ports; };
    const Case cases[] = { { "OSC port", { "--port", juce::String (first.port), "--firmware-port", "0" } },
                           { "firmware port", { "--port", "0", "--firmware-port", juce::String (first.firmwarePort) } } };

    for (const auto& c : cases)
    {
        juce::ChildProcess second;
        juce::StringArray args { ORVA_SIM_PATH };
        args.addArray (c.ports);
        ASSERT_TRUE (second.start (args, juce::ChildProcess::wantStdErr));
        // One that took the port runs on: it is stopped, not waited for.
        const bool ended = second.waitForProcessToFinish (10000);
        if (! ended)
            second.kill();
        ASSERT_TRUE (ended) << c.what << ": the second simulator took the port";
        const auto output = second.readAllProcessOutput();
        EXPECT_EQ (second.getExitCode(), 1u) << c.what;
        EXPECT_TRUE (output.contains ("cannot bind UDP port")) << c.what << ": " << output;
    }

    PeerSocket client;
    client.sendTo (first.port, "/xinfo");
    EXPECT_FALSE (client.receive (2000).empty()) << "the first simulator still answers";
}

TEST (SimProgram, StartsFromTheDefaultsAndTheDemoPutsAShowOnTop)
{
    struct Case { juce::StringArray options; const char* kickName; bool kickFaderUp; };
    for (const Case& c : { Case { {}, "", false }, Case { { "--demo" }, "Kick", true } })
    {
        SimProcess sim (c.options);
        ASSERT_TRUE (sim.started);
        PeerSocket client;

        client.sendTo (sim.port, oscMessage ("/ch/01/eq/1/g"));
        EXPECT_FLOAT_EQ (firstFloat (receiveFor (client, "/ch/01/eq/1/g")), 0.5f) << "0 dB, not the floor";
        client.sendTo (sim.port, oscMessage ("/ch/01/config/name"));
        EXPECT_EQ (strings (receiveFor (client, "/ch/01/config/name")), std::vector<std::string> { c.kickName });
        client.sendTo (sim.port, oscMessage ("/ch/01/mix/fader"));
        // Compares two truth values, so the fader must be above half with the demo and must not be
        // without it.
        EXPECT_EQ (firstFloat (receiveFor (client, "/ch/01/mix/fader")) > 0.5f, c.kickFaderUp);
    }
}

TEST (SimProgram, MetersStopWhenToldToAndAfterUnsubscribing)
{
    struct Case { juce::StringArray options; bool unsubscribe; };
    // Either the program stops its meters by itself after half a second, or the client
    // unsubscribes; both have to end in silence.
    const Case cases[] = { { { "--meters-stop-after", "0.5" }, false }, { {}, true } };

    for (const auto& c : cases)
    {
        SimProcess sim (c.options);
        ASSERT_TRUE (sim.started);
        PeerSocket client;
        client.sendTo (sim.port, oscMessage ("/batchsubscribe", "meters/8", "/meters/8", (osc::int32) 0,
                                             (osc::int32) 0, (osc::int32) 1));
        // Meters must arrive first, or the silence checked at the end would prove nothing.
        ASSERT_FALSE (receiveFor (client, "meters/8").empty());

        if (c.unsubscribe)
            client.sendTo (sim.port, oscMessage ("/unsubscribe"));

        // 700 ms outlasts the half second of the first case. Blobs sent before the stop may still
        // wait in the socket, so they are drained until 10 ms pass without one; only what comes
        // after that counts.
        juce::Thread::sleep (700);
        while (! client.receive (10).empty()) {}
        EXPECT_TRUE (receiveFor (client, "meters/8", 3).empty()) << (c.unsubscribe ? "unsubscribed" : "stopped");
    }
}
