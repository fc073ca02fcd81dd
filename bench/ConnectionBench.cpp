#include "model/EditorState.h"
#include "model/ChangeQueue.h"
#include "model/Parameter.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"
#include "net/NetworkState.h"
#include "net/MixerConnection.h"
#include "net/SyncLists.h"
#include "net/TransferThread.h"

#include "BenchSimulator.h"

#include <benchmark/benchmark.h>

using namespace orva;
using namespace orva::bench;

namespace
{
    // The simulator's answer delays: a quiet wired network and a Wi-Fi one.
    const std::vector<int64_t> delays { 1, 5 };
}

namespace
{
    /** One whole transfer in the given direction against the simulator,
        every answer applied to the tree. Arguments: the simulator's delay
        in ms, the window of requests in flight (1: one at a time); the share
        of datagrams it loses is given in %. */
    void timeTransfer (benchmark::State& state, int direction, int lossPercent = 0)
    {
        BenchConnection connection (state, (int) state.range (0), lossPercent);
        if (! connection.ready())
            return;

        auto& queue = connection.queue;
        auto& tree = connection.tree;
        auto local = buildLocalTree (tree.get());
        tree->setModelFromName ("Kestrel");
        queue.setLink (&connection.com);
        queue.startThread();

        const auto network = NetworkState::of (*tree, *local);
        TransferThread transfer (connection.com, nullptr, network);
        transfer.setOptions ({ true, (int) state.range (1) });

        for (auto _ : state)
        {
            network.syncDir->setIndex (direction);
            transfer.launch();
            while (transfer.isThreadRunning())
                juce::Thread::sleep (1);
            while (queue.isBusy())
                juce::Thread::sleep (1);

            if (! transfer.completed() || ! transfer.getTally().complete())
            {
                state.SkipWithError (("transfer did not complete: " + transfer.getTally().describe()).c_str());
                break;
            }
        }

        state.counters["requests"] = SyncLists::preferenceCount + SyncLists::mixingCount;
        queue.stopThread (2000);
        queue.setLink (nullptr);
    }
}

/** "Mixer -> PC": 82 preference and 693 mixing requests. */
static void mixerToPcTransfer (benchmark::State& state)
{
    timeTransfer (state, NetworkState::mixerToEditor);
}
BENCHMARK (mixerToPcTransfer)
    ->ArgNames ({ "delay", "window" })
    ->ArgsProduct ({ delays, { 1, 4, 8, 16, 32 } })
    ->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);

/** "PC -> Mixer": 82 preference requests and 693 node writes, which keep
    5 ms between them whatever the window. */
static void pcToMixerTransfer (benchmark::State& state)
{
    timeTransfer (state, NetworkState::editorToMixer);
}
BENCHMARK (pcToMixerTransfer)
    ->ArgNames ({ "delay", "window" })
    ->ArgsProduct ({ delays, { 1, 16 } })
    ->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);

/** "PC -> Mixer" over a lossy link: the simulator drops 0, 5, 10 or 15 % of
    the datagrams either way (1 ms late, the default window). */
static void pcToMixerUnderLoss (benchmark::State& state)
{
    timeTransfer (state, NetworkState::editorToMixer, (int) state.range (2));
}
BENCHMARK (pcToMixerUnderLoss)
    ->ArgNames ({ "delay", "window", "loss" })
    ->ArgsProduct ({ { 1 }, { NetworkState::requestWindowSize }, { 0, 5, 10, 15 } })
    ->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);

namespace
{
    /** One orva-cli process against the simulator, start to exit. */
    void timeCli (benchmark::State& state, int delayMs, juce::StringArray command, int lossPercent = 0)
    {
        BenchSimulator sim (delayMs, lossPercent);
        if (! sim.started)
        {
            state.SkipWithError ("simulator did not start");
            return;
        }

        juce::StringArray args { ORVA_CLI_PATH, "--mixer", "127.0.0.1", "--port", juce::String (sim.port) };
        args.addArray (command);

        for (auto _ : state)
        {
            juce::ChildProcess cli;
            cli.start (args, 0);
            if (! cli.waitForProcessToFinish (60000) || cli.getExitCode() != 0)
            {
                state.SkipWithError (("orva-cli failed: " + args.joinIntoString (" ")).toRawUTF8());
                break;
            }
        }
    }
}

/** A backup from the command line: discovery of the named mixer, the whole
    read and the scene file, as one process. Arguments: the simulator's delay
    in ms, 1 for one request at a time (--slow-sync). */
static void cliSaveScene (benchmark::State& state)
{
    const auto file = juce::File::createTempFile (".scn");
    juce::StringArray command { "save-scene", file.getFullPathName() };
    if (state.range (1) != 0)
        command.insert (0, "--slow-sync");

    timeCli (state, (int) state.range (0), command);
    file.deleteFile();
}
BENCHMARK (cliSaveScene)
    ->ArgNames ({ "delay", "slow" })
    ->ArgsProduct ({ delays, { 0, 1 } })
    ->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);

namespace
{
    /** A whole scene as save-scene writes it, gone with the benchmark. */
    struct WholeScene
    {
        WholeScene()
        {
            BenchSimulator sim;
            juce::ChildProcess cli;
            cli.start (juce::StringArray { ORVA_CLI_PATH, "--mixer", "127.0.0.1", "--port", juce::String (sim.port),
                                           "save-scene", file.getFullPathName() }, 0);
            cli.waitForProcessToFinish (60000);
        }

        ~WholeScene() { file.deleteFile(); }

        const juce::File file = juce::File::createTempFile (".scn");
    };
}

/** A backup and a restore from the command line over a lossy link: the
    simulator drops 0, 5, 10 or 15 % of the datagrams either way. Arguments:
    the loss in %, 1 for load-scene (a whole scene, every node of the mixing
    list read and then written) or 0 for save-scene. */
static void cliSceneUnderLoss (benchmark::State& state)
{
    const bool load = state.range (1) != 0;
    static const WholeScene scene;
    const auto saved = juce::File::createTempFile (".scn");
    juce::StringArray command { load ? "load-scene" : "save-scene", load ? scene.file.getFullPathName() : saved.getFullPathName() };

    timeCli (state, 0, command, (int) state.range (0));
    saved.deleteFile();
}
BENCHMARK (cliSceneUnderLoss)
    ->ArgNames ({ "loss", "load" })
    ->ArgsProduct ({ { 0, 5, 10, 15 }, { 0, 1 } })
    ->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);

/** The fixed cost of the tool: one value read on loopback, as one process. */
static void cliGet (benchmark::State& state)
{
    timeCli (state, 0, { "get", "/ch/01/mix/fader" });
}
BENCHMARK (cliGet)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (20);

BENCHMARK_MAIN();
