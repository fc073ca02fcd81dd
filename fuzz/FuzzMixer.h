#pragma once

#include "model/ChangeMessage.h"
#include "model/ChangeQueue.h"
#include "model/MixerRoot.h"
#include "model/MixerTree.h"

#include <memory>

namespace orva::fuzz
{

/** The complete mixer tree feeding a real change queue that the fuzzer
    drains itself, so every input runs to the end on one thread and a
    finding reproduces from its input alone. Built once per process: the
    tree keeps what earlier inputs left in it, as a running editor would. */
struct FuzzMixer
{
    struct NullSink : ChangeSink
    {
        void post (const ChangeMessage&, bool) override {}
    };

    FuzzMixer() { root->setChangeSink (&queue); }
    ~FuzzMixer() { root->setChangeSink (nullptr); }

    void drain()
    {
        while (queue.isBusy())
            queue.processOne();
    }

    NullSink gui;
    ChangeQueue queue { gui };
    std::unique_ptr<MixerRoot> root = buildMixerTree();
};

} // namespace orva::fuzz
