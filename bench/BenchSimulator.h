#pragma once

// What the network benchmarks share: a sink for the queue's GUI records,
// the mixer simulator on a free loopback port and the editor's transport
// connected to it. Run them inside a private network namespace.
#include "model/ChangeMessage.h"
#include "model/ChangeQueue.h"
#include "model/MixerRoot.h"
#include "model/MixerTree.h"
#include "net/MixerConnection.h"

#include <benchmark/benchmark.h>
#include <juce_core/juce_core.h>

namespace orva::bench
{

struct NullSink : ChangeSink
{
    void post (const ChangeMessage&, bool) override {}
};

inline int freePort()
{
    juce::DatagramSocket probe (false);
    probe.bindToPort (0, "127.0.0.1");
    return probe.getBoundPort();
}

/** The simulator as a child process, ended with the benchmark. */
struct BenchSimulator
{
    /** A delay of d ms holds back each of the simulator's answers by d ms;
        a loss of p % drops that share of the datagrams either way. */
    explicit BenchSimulator (int delayMs = 0, int lossPercent = 0)
    {
        started = process.start (juce::StringArray { ORVA_SIM_PATH, "--port", juce::String (port), "--bind",
                                                     "127.0.0.1", "--firmware-port", juce::String (freePort()),
                                                     "--delay", juce::String (delayMs),
                                                     "--loss", juce::String (lossPercent) }, 0);
        // It answers once its socket is bound; this is ample.
        juce::Thread::sleep (300);
    }

    ~BenchSimulator() { process.kill(); }

    const int port = freePort();
    juce::ChildProcess process;
    bool started = false;
};

/** The editor's transport and mixer tree, connected to the simulator; the
    benchmark is skipped when the simulator did not start. */
struct BenchConnection
{
    BenchConnection (benchmark::State& state, int delayMs = 0, int lossPercent = 0)
        : sim (delayMs, lossPercent), com (*tree, queue, meters, sim.port)
    {
        if (! sim.started)
            state.SkipWithError ("simulator did not start");

        com.setRemoteAddress ("127.0.0.1");
        com.setConnected (true);
    }

    bool ready() const noexcept { return sim.started; }

    BenchSimulator sim;
    NullSink gui;
    ChangeQueue queue { gui };
    std::unique_ptr<MixerRoot> tree = buildMixerTree();
    MeterStore meters;
    MixerConnection com;
};

} // namespace orva::bench
