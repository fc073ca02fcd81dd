#include "model/Clocal.h"
#include "model/CmessageQueue.h"
#include "model/Cparam.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"
#include "net/NetworkState.h"
#include "net/OscCom.h"
#include "net/SyncLists.h"
#include "net/TransferThread.h"

#include "BenchSimulator.h"

#include <benchmark/benchmark.h>

using namespace orva;
using namespace orva::bench;

/** The whole "Mixer -> PC" transfer: 82 preference and 693 mixing requests,
    one at a time, every answer applied to the tree. */
static void mixerToPcTransfer (benchmark::State& state)
{
    BenchSimulator sim;
    if (! sim.started)
    {
        state.SkipWithError ("simulator did not start");
        return;
    }

    NullSink gui;
    CmessageQueue queue (gui);
    auto tree = buildMixerTree();
    auto local = buildLocalTree (tree.get());
    tree->setModelFromName ("Kestrel");
    MeterStore meters;
    OscCom com (*tree, queue, meters, sim.port);
    queue.setLink (&com);
    queue.startThread();
    com.setRemoteAddress ("127.0.0.1");
    com.setConnected (true);

    const auto network = NetworkState::of (*tree, *local);
    TransferThread transfer (com, nullptr, network);

    for (auto _ : state)
    {
        network.syncDir->setIndex (NetworkState::mixerToEditor);
        transfer.launch();
        while (transfer.isThreadRunning())
            juce::Thread::sleep (1);
        while (queue.isBusy())
            juce::Thread::sleep (1);

        if (! transfer.completed())
        {
            state.SkipWithError ("transfer did not complete");
            break;
        }
    }

    state.counters["requests"] = SyncLists::preferenceCount + SyncLists::mixingCount;
    queue.stopThread (2000);
    queue.setLink (nullptr);
}
BENCHMARK (mixerToPcTransfer)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);

/** A backup from the command line: discovery of the named mixer, the whole
    read and the scene file, as one process. */
static void cliSaveScene (benchmark::State& state)
{
    BenchSimulator sim;
    if (! sim.started)
    {
        state.SkipWithError ("simulator did not start");
        return;
    }

    const auto file = juce::File::createTempFile (".scn");

    for (auto _ : state)
    {
        juce::ChildProcess cli;
        cli.start (juce::StringArray { ORVA_CLI_PATH, "--mixer", "127.0.0.1", "--port", juce::String (sim.port),
                                       "save-scene", file.getFullPathName() }, 0);
        if (! cli.waitForProcessToFinish (30000) || cli.getExitCode() != 0)
        {
            state.SkipWithError ("orva-cli save-scene failed");
            break;
        }
    }

    file.deleteFile();
}
BENCHMARK (cliSaveScene)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);

BENCHMARK_MAIN();
