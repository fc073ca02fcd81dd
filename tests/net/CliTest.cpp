#include "ConnectionTestSupport.h"

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <thread>

#include <sys/stat.h>

using namespace orva;
using namespace orva::test;

namespace
{
    struct Result
    {
        // Stays -1 when the process could not be started, which matches no exit code expected
        // here.
        int code = -1;
        std::string output;
    };

    Result run (const juce::StringArray& args)
    {
        juce::ChildProcess process;
        Result r;
        if (! process.start (args, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
            return r;
        r.output = process.readAllProcessOutput().toStdString();
        process.waitForProcessToFinish (60000);
        r.code = (int) process.getExitCode();
        return r;
    }

    Result cli (juce::StringArray args)
    {
        args.insert (0, ORVA_CLI_PATH);
        return run (args);
    }

    // Puts the connection options in front of the command, so a test only names the command and
    // its own arguments.
    juce::StringArray at (int port, juce::StringArray command)
    {
        // Generous: a loaded machine must not turn a slow answer into "no mixer".
        juce::StringArray args { "--mixer", "127.0.0.1", "--port", juce::String (port), "--timeout", "3" };
        args.addArray (command);
        return args;
    }

    /** The mixer's answer for every mixing path. */
    std::map<std::string, std::string> mixingValues (int port)
    {
        MixerReader reader (port);
        std::map<std::string, std::string> values;
        // Keeps each reply as the raw bytes received, so two snapshots are equal only if every
        // path was answered identically.
        for (const auto& path : SyncLists::mixing())
            values[path] = reader.read (path);
        return values;
    }

    // Moves on by one character after a match, so overlapping matches count separately.
    int countOf (const std::string& text, const std::string& part)
    {
        int n = 0;
        for (auto at = text.find (part); at != std::string::npos; at = text.find (part, at + 1))
            ++n;
        return n;
    }

    // The file exists on disk from construction and goes when the test leaves its scope, also when
    // an ASSERT returns early.
    struct TempFile
    {
        ~TempFile() { file.deleteFile(); }
        juce::String path() const { return file.getFullPathName(); }
        juce::File file = juce::File::createTempFile (".scn");
    };
}

TEST (Cli, SaveSceneThenLoadSceneRestoresAChangedMixer)
{
    SimChild sim ({ "--bind", "127.0.0.1" });
    ASSERT_TRUE (sim.started);
    // A fixed seed repeats the same values in each run; seed 4 further down gives a different set.
    ASSERT_TRUE (scrambleMixer (sim.port, 3));
    const auto saved = mixingValues (sim.port);

    TempFile scene, oneAtATime;
    const auto save = cli (at (sim.port, { "save-scene", scene.path() }));
    ASSERT_EQ (save.code, 0) << save.output;
    EXPECT_TRUE (scene.file.loadFileAsString().contains ("/ch/01/mix "));

    // Nothing writes to the mixer between the two saves, so fetching one node at a time must give
    // the same file as the default way.
    const auto slow = cli (at (sim.port, { "--slow-sync", "save-scene", oneAtATime.path() }));
    ASSERT_EQ (slow.code, 0) << slow.output;
    EXPECT_EQ (oneAtATime.file.loadFileAsString(), scene.file.loadFileAsString());

    ASSERT_TRUE (scrambleMixer (sim.port, 4));
    // Without this check the test could pass although load-scene did nothing, if the second
    // scramble had left the mixer as saved.
    ASSERT_NE (mixingValues (sim.port), saved);

    const auto load = cli (at (sim.port, { "load-scene", scene.path() }));
    ASSERT_EQ (load.code, 0) << load.output;

    const auto restored = mixingValues (sim.port);
    for (const auto& [path, value] : saved)
        EXPECT_EQ (restored.at (path), value) << path;
}

TEST (Cli, SetReadsValuesAsAFileLineAndGetPrintsTheLine)
{
    SimChild sim ({ "--bind", "127.0.0.1" });
    ASSERT_TRUE (sim.started);

    // A fresh mixer holds its defaults: a flat graphic EQ, not every band at its floor.
    std::string flat = "/bus/1/geq";
    // One value for each of the 31 bands, all on the single line of the node.
    for (int band = 0; band < 31; ++band)
        flat += " 0.0";
    EXPECT_EQ (cli (at (sim.port, { "get", "/bus/1/geq" })).output, flat + "\n");

    const auto set = cli (at (sim.port, { "set", "/ch/03/mix", "OFF", "-12.5" }));
    ASSERT_EQ (set.code, 0) << set.output;

    const auto get = cli (at (sim.port, { "get", "/ch/03/mix" }));
    ASSERT_EQ (get.code, 0) << get.output;
    // The set command prints the resulting line just as get does. Only the first two values were
    // given, so the comparison with the expected text covers just the beginning of the line.
    EXPECT_EQ (get.output, set.output);
    EXPECT_EQ (get.output.rfind ("/ch/03/mix OFF -12.5", 0), 0u) << get.output;

    // A single text takes the words as typed, quoted as in a file or not.
    for (const auto& words : { juce::StringArray { "\"Kick In\"" }, juce::StringArray { "Snare", "Top" } })
    {
        // The first pass types the quotes as part of the word, the second gives two bare words.
        // Both must end as one quoted text, so the expected line strips the quotes, if there are
        // any, and puts them back.
        juce::StringArray args { "set", "/ch/03/config/name" };
        args.addArray (words);
        const auto name = cli (at (sim.port, args));
        ASSERT_EQ (name.code, 0) << name.output;
        EXPECT_EQ (cli (at (sim.port, { "get", "/ch/03/config/name" })).output,
                   "/ch/03/config/name \"" + words.joinIntoString (" ").unquoted().toStdString() + "\"\n");
    }
}

TEST (Cli, AnEffectParameterReadsAndPrintsByItsSlotsType)
{
    SimChild sim ({ "--bind", "127.0.0.1" });
    ASSERT_TRUE (sim.started);

    // The type comes first, because it decides which words the slot's parameters accept.
    ASSERT_EQ (cli (at (sim.port, { "set", "/fx/2", "D/RV", "OFF" })).code, 0);

    // Words and texts of the delay's own laws, from a tool that knew nothing of the type.
    const auto pattern = cli (at (sim.port, { "set", "/fx/2/par/02", "1/2X" }));
    EXPECT_EQ (pattern.code, 0) << pattern.output;
    EXPECT_EQ (pattern.output, "/fx/2/par/02 1/2X\n");
    // This test never sets par/03; the reply shows its value in the k notation, where 7k6 stands
    // for 7600.
    EXPECT_EQ (cli (at (sim.port, { "get", "/fx/2/par/03" })).output, "/fx/2/par/03 7k6\n");
    // A word outside the delay's list is refused with the code for values that do not read.
    EXPECT_EQ (cli (at (sim.port, { "set", "/fx/2/par/02", "1/5" })).code, 4);

    // Another type, other words: what read before no longer does.
    ASSERT_EQ (cli (at (sim.port, { "set", "/fx/2/type", "DIMC" })).code, 0);
    EXPECT_EQ (cli (at (sim.port, { "set", "/fx/2/par/02", "1/2X" })).code, 4);
    EXPECT_EQ (cli (at (sim.port, { "set", "/fx/2/par/02", "M" })).output, "/fx/2/par/02 M\n");
    EXPECT_EQ (cli (at (sim.port, { "get", "/fx/2/par/12" })).output, "/fx/2/par/12 0\n");
}

TEST (Cli, EachErrorHasItsMessageAndExitCode)
{
    SimChild sim ({ "--bind", "127.0.0.1" });
    ASSERT_TRUE (sim.started);

    TempFile badScene;
    ASSERT_TRUE (badScene.file.replaceWithText ("/ch/01/mix ON -oo OFF +0\n/ch/01/mix/fader loud\n"));
    TempFile withMark, empty, tooMuch;
    // The three leading bytes are the UTF-8 byte order mark that some editors put at the start of
    // a file. It must not become part of the first address.
    const std::string marked = "\xef\xbb\xbf/ch/04/mix ON -7.0 OFF +0\n";
    ASSERT_TRUE (withMark.file.replaceWithData (marked.data(), marked.size()));
    ASSERT_TRUE (empty.file.replaceWithText (""));
    // The name has 19 characters, of which 16 fit, so the cut text ends in a blank. The fader is
    // out of range, while the pan of +40 is within its range and gives no warning.
    ASSERT_TRUE (tooMuch.file.replaceWithText ("/ch/05/config/name \"Lead Vocal Left Mic\"\n/ch/05/mix/fader +25\n/ch/05/mix/pan +40\n"));
    TempFile noScene;
    juce::MemoryBlock noise (3072);
    // The fixed seed makes the noise the same in each run, so a failure can be repeated.
    juce::Random (7).fillBitsRandomly (noise.getData(), noise.getSize());
    ASSERT_TRUE (noScene.file.replaceWithData (noise.getData(), noise.getSize()));
    const auto silentPort = freeUdpPort();

    struct Case { juce::StringArray args; int code; const char* message; };
    // The codes sort failures by cause: 1 for wrong usage, 2 for no answer, 3 for an unknown
    // address, 4 for values or scene lines that do not read, 5 for a file that cannot be opened.
    // Warnings leave the code at 0, as the scene is loaded all the same. The same scene is loaded
    // twice because each row checks for one message.
    const Case cases[] = {
        { at (silentPort, { "get", "/ch/01/mix" }), 2, "no mixer answering at 127.0.0.1" },
        { at (sim.port, { "get", "/ch/17/mix" }), 3, "unknown address /ch/17/mix" },
        { at (sim.port, { "set", "/ch/01/mix/fader", "loud" }), 4, "do not read" },
        { at (sim.port, { "set", "/ch/01/mix/fader", "-10", "+5" }), 4, "takes 1 value, left over: +5; a value with blanks" },
        { at (sim.port, { "load-scene", "/nonexistent/x.scn" }), 5, "cannot read /nonexistent/x.scn" },
        { at (sim.port, { "load-scene", badScene.path() }), 4, ":2: does not read: /ch/01/mix/fader loud" },
        { at (sim.port, { "load-scene", noScene.path() }), 4, "do not read (the first 5 shown); nothing was sent" },
        { at (sim.port, { "load-scene", empty.path() }), 4, "no scene lines; nothing was sent" },
        { at (sim.port, { "load-scene", withMark.path() }), 0, "1 nodes written" },
        { at (sim.port, { "load-scene", tooMuch.path() }), 0, ":1: warning: /ch/05/config/name cut to 16 characters: \"Lead Vocal Left \"" },
        { at (sim.port, { "load-scene", tooMuch.path() }), 0, ":2: warning: /ch/05/mix/fader +25 is out of range, clamped to +10.0" },
        { at (sim.port, { "firmware", "/nonexistent/x.update" }), 5, "cannot read" },
        { { "--timeout", "x", "discover" }, 1, "bad value 'x' for --timeout" },
        { { "frobnicate" }, 1, "unknown command frobnicate" },
        { { "get" }, 1, "wrong number of arguments for get" },
    };

    for (const auto& c : cases)
    {
        const auto r = cli (c.args);
        EXPECT_EQ (r.code, c.code) << c.args.joinIntoString (" ") << "\n" << r.output;
        EXPECT_NE (r.output.find (c.message), std::string::npos) << c.args.joinIntoString (" ") << "\n" << r.output;
        // The noise file has many bad lines, but no more than five may be listed one by one.
        EXPECT_LE (countOf (r.output, "does not read:"), 5) << c.args.joinIntoString (" ");
    }

    // A scene that does not read changes nothing on the mixer.
    EXPECT_EQ (cli (at (sim.port, { "get", "/ch/01/mix/fader" })).output, "/ch/01/mix/fader   -oo\n");

    // The line after the mark reached the mixer; a value within its range says nothing.
    EXPECT_EQ (cli (at (sim.port, { "get", "/ch/04/mix/fader" })).output, "/ch/04/mix/fader  -7.0\n");
    // Loading the scene once more warns again: the cut name and the clamped fader make two.
    EXPECT_EQ (countOf (cli (at (sim.port, { "load-scene", tooMuch.path() })).output, "warning:"), 2);

    const auto help = cli ({ "--help" });
    EXPECT_EQ (help.code, 0);
    EXPECT_NE (help.output.find ("usage: orva-cli"), std::string::npos);
}

// Read to the end, a link to /dev/zero ran orva-cli out of memory, and a
// pipe without a writer held it for ever.
TEST (Cli, LoadSceneRefusesWhatIsNoRegularFile)
{
    SimChild sim ({ "--bind", "127.0.0.1" });
    ASSERT_TRUE (sim.started);

    const auto dir = juce::File::createTempFile ("");
    ASSERT_TRUE (dir.createDirectory());
    const auto zero = dir.getChildFile ("zero.scn"), pipe = dir.getChildFile ("pipe.scn");
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (zero, false));
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);

    for (const auto& file : { zero, pipe })
    {
        const auto r = cli (at (sim.port, { "load-scene", file.getFullPathName() }));
        EXPECT_EQ (r.code, 5) << r.output;
        EXPECT_NE (r.output.find ("cannot read " + file.getFullPathName().toStdString() + ": is not a regular file"),
                   std::string::npos) << r.output;
    }
    dir.deleteRecursively();
}

TEST (Cli, DiscoverListsTheMixerAndFirmwareGoesThroughTheUpdatePort)
{
    SimChild sim ({ "--bind", "127.0.0.1", "--name", "Studio", "--model", "Osprey" });
    ASSERT_TRUE (sim.started);

    const auto found = cli (at (sim.port, { "discover" }));
    ASSERT_EQ (found.code, 0) << found.output;
    // Address, name, model and firmware are separated by tabs. The firmware was not given to the
    // simulator, so 1.10 is its default.
    EXPECT_EQ (found.output, "127.0.0.1\tStudio\tOsprey\t1.10\n");

    TempFile image;
    // The second argument fills the 12000 bytes with zeros.
    juce::MemoryBlock data (12000, true);
    ASSERT_TRUE (image.file.replaceWithData (data.getData(), data.getSize()));
    // The arguments are built here because the transfer also needs the firmware port, which the
    // usual helper does not pass.
    const auto update = cli ({ "--mixer", "127.0.0.1", "--port", juce::String (sim.port), "--firmware-port", juce::String (sim.firmwarePort),
                               "firmware", image.path() });
    EXPECT_EQ (update.code, 0) << update.output;
    EXPECT_NE (update.output.find ("Device will reboot now!"), std::string::npos) << update.output;
}

TEST (Cli, WatchPrintsChangesMadeByOtherClients)
{
    TempFile trace;
    SimChild sim ({ "--bind", "127.0.0.1", "--trace", trace.path().toStdString() });
    ASSERT_TRUE (sim.started);

    // Interrupted as a user would, so that it ends on its own terms; late
    // enough that a slow "set" on a loaded machine still happens meanwhile.
    juce::StringArray args { "timeout", "-s", "INT", "5", ORVA_CLI_PATH };
    args.addArray (at (sim.port, { "watch" }));
    juce::ChildProcess watcher;
    ASSERT_TRUE (watcher.start (args, juce::ChildProcess::wantStdOut));
    // The change is made once the mixer has heard the watcher ask for changes.
    ASSERT_TRUE (waitUntil ([&] { return trace.file.loadFileAsString().contains ("/xremotenfb"); }, nullptr, 5000));

    ASSERT_EQ (cli (at (sim.port, { "set", "/ch/02/mix/fader", "-20" })).code, 0);

    const auto printed = watcher.readAllProcessOutput().toStdString();
    EXPECT_TRUE (watcher.waitForProcessToFinish (5000));
    EXPECT_NE (printed.find ("/ch/02/mix/fader -20.0\n"), std::string::npos) << printed;
}

TEST (Cli, KeysArePrintedMaskedUnlessAskedForAndSetReadsOneFromStandardInput)
{
    SimChild sim ({ "--bind", "127.0.0.1" });
    ASSERT_TRUE (sim.started);
    const std::string key = "my \"top\" xyzzy";
    const std::string masked = "\"********\"";

    // Given on standard input the key stays off the command line, taken whole.
    const auto command = "printf '%s\\n' '" + key + "' | " + ORVA_CLI_PATH + " --mixer 127.0.0.1 --port "
                         + std::to_string (sim.port) + " --timeout 3 set /-prefs/is/key -";
    const auto set = run ({ "sh", "-c", command });
    ASSERT_EQ (set.code, 0) << set.output;
    EXPECT_EQ (set.output, "/-prefs/is/key " + masked + "\n");
    const auto answer = MixerReader (sim.port).read ("/-prefs/is/key");
    ASSERT_FALSE (answer.empty());
    osc::ReceivedMessage onMixer (osc::ReceivedPacket (answer.data(), (osc::osc_bundle_element_size_t) answer.size()));
    EXPECT_EQ (std::string (onMixer.ArgumentsBegin()->AsString()), key);

    struct Case { juce::StringArray args; std::string printed; };
    const Case cases[] = {
        { at (sim.port, { "get", "/-prefs/is/key" }), "/-prefs/is/key " + masked + "\n" },
        { at (sim.port, { "get", "/-prefs/is" }), "/-prefs/is OPEN \"\" " + masked + " STATIC\n" },
        { at (sim.port, { "get", "/-prefs/ap" }), "/-prefs/ap OPEN \"\" \"\" 1\n" }, // an empty key is no secret
        { at (sim.port, { "--show-secrets", "get", "/-prefs/is" }), "/-prefs/is OPEN \"\" \"my \\\"top\\\" xyzzy\" STATIC\n" },
        { at (sim.port, { "set", "/-prefs/ap", "WEP", "Stage", "\"abc def\"", "3" }), "/-prefs/ap WEP \"Stage\" " + masked + " 3\n" },
        { at (sim.port, { "set", "/-prefs/ap", "WEP", "Stage", "\"abc def\"", "3", "ghi" }), "" },
    };
    for (const auto& c : cases)
    {
        const auto r = cli (c.args);
        if (! c.printed.empty())
            EXPECT_EQ (r.output, c.printed) << c.args.joinIntoString (" ");
        EXPECT_EQ (r.output.find ("xyzzy") != std::string::npos, c.args.contains ("--show-secrets"))
            << c.args.joinIntoString (" ") << "\n" << r.output;
        EXPECT_EQ (r.output.find ("abc"), std::string::npos) << c.args.joinIntoString (" ") << "\n" << r.output;
    }

    // Watch masks what another client changes.
    juce::ChildProcess watcher;
    auto args = at (sim.port, { "watch" });
    args.insert (0, ORVA_CLI_PATH);
    ASSERT_TRUE (watcher.start (args, juce::ChildProcess::wantStdOut));
    std::atomic<bool> seen { false };
    std::thread writer ([&] {
        auto scratch = buildMixerTree();
        MixerReader other (sim.port);
        // A new key each time until the watcher has shown one: it may not be
        // listening yet, and only a change is reported.
        // Paced by the clock, not by the mixer's answers, which come at once:
        // counted by answers, the writer gave up within half a second, before
        // a slow watcher listened.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds (30);
        for (int i = 0; std::chrono::steady_clock::now() < end && ! seen.load(); ++i)
        {
            const auto text = "watched xyzzy " + std::to_string (i);
            scratch->prefs->isKey->setText (text.data(), (int) text.size());
            char buffer[1500];
            const int size = OscMessages::buildParameter (*scratch->prefs->isKey, buffer, sizeof (buffer));
            other.socket.sendTo (sim.port, std::string (buffer, (size_t) size));
            const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds (50);
            while (std::chrono::steady_clock::now() < next)
                other.socket.receive (10);
        }
        // A watcher that showed nothing in all that time ends here, so that
        // the read below comes back and the test fails instead of hanging.
        if (! seen.load())
            watcher.kill();
    });
    std::string printed;
    for (char c = 0; printed.find ("/-prefs/is") == std::string::npos || printed.back() != '\n';)
    {
        if (watcher.readProcessOutput (&c, 1) != 1)
            break;
        printed += c;
    }
    seen = true;
    writer.join();
    watcher.kill();
    EXPECT_NE (printed.find (masked + "\n"), std::string::npos) << "the watcher printed: " << printed;
    EXPECT_EQ (printed.find ("xyzzy"), std::string::npos) << printed;
}

namespace
{
    /** Between the tool and the simulator: passes every datagram both ways
        except the writes to one address, which the mixer then never gets. */
    struct WriteSwallower : juce::Thread
    {
        WriteSwallower (int mixerPort, std::string swallowed)
            : juce::Thread ("write swallower"), mixer (mixerPort), address (std::move (swallowed))
        {
            // Started in the constructor body, when both sockets and the address have been
            // initialised, as run uses them at once.
            startThread();
        }

        // The thread is stopped here, before the members are destroyed, because run still uses the
        // sockets until it returns.
        ~WriteSwallower() override { stopThread (2000); }

        void run() override
        {
            while (! threadShouldExit())
            {
                // Short waits on each side in turn keep traffic moving both ways and let the loop
                // notice the request to stop.
                if (const auto d = toolSide.receive (5); ! d.empty())
                {
                    // Replies have to go back to the port the tool sent from, which is known only
                    // after its first datagram.
                    tool = toolSide.lastPort;
                    // A write carries values: a type tag after the ','.
                    const auto tags = padded (d.c_str()).size();
                    // The padded address gives the offset of the type tags: "/ch/02/mix" with its
                    // zero fills 12 bytes. A lone "," is a question, while ",i" is longer than one
                    // and marks a write. The size check comes first, so that a datagram without
                    // tags is not read past its end.
                    const bool write = tags < d.size() && std::strlen (d.data() + tags) > 1;
                    // Only this exact address is held back; questions about it and writes to its
                    // children pass.
                    if (! (write && std::string (d.c_str()) == address))
                        mixerSide.sendTo (mixer, d);
                }
                if (const auto d = mixerSide.receive (5); ! d.empty() && tool != 0)
                    toolSide.sendTo (tool, d);
            }
        }

        PeerSocket toolSide, mixerSide;
        const int mixer;
        const std::string address;
        std::atomic<int> tool { 0 };
    };
}

TEST (Cli, ALoadTheMixerDoesNotWhollyConfirmSaysHowFarItGotWithAnExitCodeOfItsOwn)
{
    SimChild sim ({ "--bind", "127.0.0.1" });
    ASSERT_TRUE (sim.started);
    // The middle one of three nodes is lost, so the report has to show that the load went on after
    // it: 2 confirmed, and the one that failed named.
    WriteSwallower link (sim.port, "/ch/02/mix");

    TempFile scene;
    ASSERT_TRUE (scene.file.replaceWithText ("/ch/01/mix ON -6.0 OFF +0\n/ch/02/mix ON -6.0 OFF +0\n"
                                             "/ch/03/mix ON -6.0 OFF +0\n"));
    const auto load = cli (at (link.toolSide.port(), { "load-scene", scene.path() }));
    EXPECT_EQ (load.code, 7) << load.output;
    EXPECT_NE (load.output.find ("scene partly loaded, 2 of 3 nodes confirmed by the mixer, 1 not: the first /ch/02/mix"),
               std::string::npos) << load.output;

    // What was confirmed is on the mixer. The relay may still be passing the
    // last write on when the tool has ended, so the mixer is asked until it
    // shows it, for a while.
    for (const char* path : { "/ch/01/mix/fader", "/ch/03/mix/fader" })
    {
        const auto expected = std::string (path) + "  -6.0\n";
        std::string shown;
        // The first question is asked at once and later ones 200 ms apart, so the pauses add up to
        // at most 4.8 s. A wrong value shows as the last text seen.
        for (int attempt = 0; attempt < 25 && shown != expected; ++attempt)
        {
            if (attempt > 0)
                std::this_thread::sleep_for (std::chrono::milliseconds (200));
            shown = cli (at (sim.port, { "get", path })).output;
        }
        EXPECT_EQ (shown, expected);
    }
}
