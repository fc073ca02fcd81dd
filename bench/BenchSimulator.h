#pragma once

// What the network benchmarks share: a sink for the queue's GUI records and
// the mixer simulator on a free loopback port. Run them inside a private
// network namespace.
#include "model/ChangeMessage.h"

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
    BenchSimulator()
    {
        started = process.start (juce::StringArray { ORVA_SIM_PATH, "--port", juce::String (port), "--bind",
                                                     "127.0.0.1", "--firmware-port", juce::String (freePort()) }, 0);
        // It answers once its socket is bound; this is ample.
        juce::Thread::sleep (300);
    }

    ~BenchSimulator() { process.kill(); }

    const int port = freePort();
    juce::ChildProcess process;
    bool started = false;
};

} // namespace orva::bench
