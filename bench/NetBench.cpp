/*
 * Measures two costs of the link to the mixer with Google Benchmark. requestRoundTrip asks the
 * simulator for one value and waits until the request is no longer pending;
 * receivedMessagesApplied posts ready-made fader packets to a queue and lets the queue apply them
 * to a tree. The second needs no simulator: it builds its own tree, queue and connection and posts
 * to the queue directly.
 */
#include "model/ChangeQueue.h"
#include "model/MixerTree.h"
#include "net/MixerConnection.h"
#include "net/OscMessages.h"

#include "BenchSimulator.h"

#include <benchmark/benchmark.h>

#include <osc/OscOutboundPacketStream.h>

#include <string>
#include <vector>

using namespace orva;
using namespace orva::bench;

static void requestRoundTrip (benchmark::State& state)
{
    BenchConnection connection (state);
    if (! connection.ready())
        return;

    auto& com = connection.com;
    auto& queue = connection.queue;

    for (auto _ : state)
    {
        com.requestValue ("/ch/01/mix/fader");
        const auto deadline = juce::Time::getMillisecondCounter() + 1000;
        while (com.isRequestPending() && juce::Time::getMillisecondCounter() < deadline)
            std::this_thread::yield();

        if (com.isRequestPending())
        {
            state.SkipWithError ("no answer from the simulator");
            break;
        }

        // The answers pile up in the queue; nobody needs them here.
        ChangeMessage m;
        // A packet message carries its bytes in a heap array that whoever takes the message must
        // free, or the answers would leak round after round.
        while (queue.take (m))
            if (m.type() == ChangeType::packet)
                delete[] m.packetData();
    }

    com.setConnected (false);
}
BENCHMARK (requestRoundTrip)->Unit (benchmark::kMicrosecond)->UseRealTime();

static void receivedMessagesApplied (benchmark::State& state)
{
    NullSink gui;
    ChangeQueue queue (gui);
    auto tree = buildMixerTree();
    tree->setChangeSink (&queue);
    MeterStore meters;
    MixerConnection com (*tree, queue, meters, freePort());
    queue.setLink (&com);
    com.setConnected (true);

    // Faders of every channel with values that change each round, so every
    // message really writes the tree.
    std::vector<std::string> packets;
    // Four rounds of 16 channels make 64 packets with the values 0.1, 0.3, 0.5 and 0.7. The next
    // pass starts at 0.1 again, so its first write differs from the last one too.
    for (int round = 0; round < 4; ++round)
        for (int ch = 1; ch <= 16; ++ch)
        {
            char address[32], buffer[64];
            std::snprintf (address, sizeof (address), "/ch/%02d/mix/fader", ch);
            osc::OutboundPacketStream s (buffer, sizeof (buffer));
            s << osc::BeginMessage (address) << (0.1f + 0.2f * (float) round) << osc::EndMessage;
            packets.emplace_back (s.Data(), s.Size());
        }

    for (auto _ : state)
    {
        for (const auto& p : packets)
            queue.postPacket (p.data(), (int) p.size());
        while (queue.processOne()) {}
    }

    state.SetItemsProcessed ((int64_t) state.iterations() * (int64_t) packets.size());
    // com is destroyed before queue, so the queue has to drop its pointer first.
    queue.setLink (nullptr);
    tree->setChangeSink (nullptr);
}
BENCHMARK (receivedMessagesApplied);

BENCHMARK_MAIN();
