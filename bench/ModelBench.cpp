// Costs of the parameter model: path lookup, display texts, writing the whole
// tree as text, the setters, which must never allocate, and recording an edit
// for undo, which must cost under a microsecond and never allocate either.

#include "TreeParameters.h"
#include "model/EditJournal.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/MixerTree.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace
{
    // Counts calls of the replaced operator new on any thread. It only ever grows, so a benchmark
    // reads it before and after its loop and reports the difference; memory taken straight from
    // malloc is not seen.
    std::atomic<long> allocations { 0 };
}

// Replaces the global allocator for the whole program, libraries linked into it included, and the
// default array form ends up here too.
void* operator new (std::size_t size)
{
    ++allocations;
    // malloc may return null for zero bytes, which would look like a failure here, so an empty
    // request asks for one byte.
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

// Both forms must release with free, because the memory came from malloc.
void operator delete (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }

namespace
{
    using namespace orva;

    using bench::collectParameters;

    // The pointers in params are borrowed from the tree under root and are valid only as long as
    // it lives.
    struct Tree
    {
        Tree() : root (buildMixerTree()) { collectParameters (*root, params); }
        std::unique_ptr<MixerRoot> root;
        std::vector<Parameter*> params;
    };

    // Built on first use and then shared, so values that one benchmark sets are still there for
    // the next.
    Tree& tree()
    {
        static Tree t;
        return t;
    }

    void lookUpEveryPath (benchmark::State& state)
    {
        // Fetched ahead of the loop, so that building the tree is not timed.
        auto& t = tree();
        for (auto _ : state)
            for (auto* p : t.params)
                benchmark::DoNotOptimize (t.root->findAddress (p->path));

        state.counters["paths"] = (double) t.params.size();
        // Shows the time of one lookup: the count is multiplied by the iterations, divided by the
        // time and inverted. With 1000 paths, 10 iterations in 10 ms give 1 µs.
        state.counters["per lookup"] = benchmark::Counter ((double) t.params.size(),
                                                           benchmark::Counter::kIsIterationInvariantRate
                                                               | benchmark::Counter::kInvert);
    }
    BENCHMARK (lookUpEveryPath)->Unit (benchmark::kMicrosecond);

    void formatEveryDisplayText (benchmark::State& state)
    {
        auto& t = tree();
        char out[Parameter::displayCapacity];
        for (auto _ : state)
            for (auto* p : t.params)
                benchmark::DoNotOptimize (p->formatValue (out));

        state.counters["texts"] = (double) t.params.size();
    }
    BENCHMARK (formatEveryDisplayText)->Unit (benchmark::kMicrosecond);

    void writeWholeTreeAsText (benchmark::State& state)
    {
        auto& t = tree();
        // One buffer of 1 MiB serves every iteration, so its allocation stays out of the timing.
        std::vector<char> buffer (1 << 20);
        int length = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize (length = t.root->writeText (buffer.data(), 0, 0, (int) buffer.size()));

        state.counters["bytes"] = length;
    }
    BENCHMARK (writeWholeTreeAsText)->Unit (benchmark::kMicrosecond);

    void setterWithoutSink (benchmark::State& state)
    {
        auto* fader = static_cast<Parameter*> (tree().root->findAddress ("/ch/01/mix/fader"));
        const long before = allocations.load();
        int i = 0;
        // The mask keeps the index within 0 to 1023, and each step differs from the one before.
        for (auto _ : state)
            fader->setIndex (++i & 1023);

        // A total over the whole run, not per iteration, so even one allocation shows.
        state.counters["allocations"] = (double) (allocations.load() - before);
    }
    BENCHMARK (setterWithoutSink);

    struct NullSink : ChangeSink
    {
        void post (const ChangeMessage& m, bool) override { benchmark::DoNotOptimize (m); }
    };

    void setterAnnouncing (benchmark::State& state)
    {
        NullSink sink;
        auto& t = tree();
        t.root->setChangeSink (&sink);
        auto* fader = static_cast<Parameter*> (t.root->findAddress ("/ch/01/mix/fader"));
        auto* name = static_cast<Parameter*> (t.root->findAddress ("/ch/01/config/name"));
        const long before = allocations.load();
        int i = 0;
        for (auto _ : state)
        {
            fader->setIndex (++i & 1023);
            // Runs from 0 to 1: i = 255 gives 1.0 and i = 256 starts again at 0.
            fader->setNormalizedFromMixer ((float) (i & 255) / 255.0f);
            // The length goes with the text and has to match it: 4 for Kick, 5 for Snare.
            name->setText ((i & 1) != 0 ? "Kick" : "Snare", (i & 1) != 0 ? 4 : 5);
        }
        // The sink lives on this stack frame but the tree outlives it, so it has to be detached
        // before returning.
        t.root->setChangeSink (nullptr);

        state.counters["allocations"] = (double) (allocations.load() - before);
    }
    BENCHMARK (setterAnnouncing);

    // A fader drag: many edits of one parameter in one step, a step per 64.
    void journalRecordsADrag (benchmark::State& state)
    {
        auto* fader = static_cast<Parameter*> (tree().root->findAddress ("/ch/01/mix/fader"));
        auto journal = std::make_unique<EditJournal>();
        const long before = allocations.load();
        int i = 0;
        for (auto _ : state)
        {
            // A step opens at i = 0, 64, 128 and closes once i has been raised to the next
            // multiple of 64.
            if ((i & 63) == 0)
                journal->beginStep ("Ch 01 fader");
            // Each edit starts from the value where the last one ended; the fader itself is not
            // moved.
            journal->record (*fader, i & 1023, (i + 1) & 1023);
            if ((++i & 63) == 0)
                journal->endStep();
        }
        // Closes a step the loop left open: after 100 iterations, the one begun at i = 64.
        journal->endStep();

        state.counters["allocations"] = (double) (allocations.load() - before);
        state.counters["steps"] = journal->undoCount();
    }
    BENCHMARK (journalRecordsADrag);

    // Typed values all over the tree, each a step of its own with its name, in
    // a journal that is full, so that every step drops the oldest.
    void journalRecordsStepsWhenFull (benchmark::State& state)
    {
        auto& t = tree();
        auto journal = std::make_unique<EditJournal>();
        // Fills the journal before counting starts. The tree must hold at least stepCapacity
        // parameters, as the index is not wrapped here.
        for (int n = 0; n < EditJournal::stepCapacity; ++n)
            journal->record (*t.params[(size_t) n], 0, 1);
        const long before = allocations.load();
        size_t i = 0;
        for (auto _ : state)
        {
            // Wraps around the list, so neighbouring steps concern different parameters.
            auto* p = t.params[i++ % t.params.size()];
            journal->record (*p, 0, 1);
        }

        state.counters["allocations"] = (double) (allocations.load() - before);
        state.counters["steps"] = journal->undoCount();
    }
    BENCHMARK (journalRecordsStepsWhenFull);

    // A scene load: one step of an edit for every parameter of the tree.
    void journalRecordsASceneLoad (benchmark::State& state)
    {
        auto& t = tree();
        auto journal = std::make_unique<EditJournal>();
        const long before = allocations.load();
        for (auto _ : state)
        {
            journal->beginStep ("Load scene");
            for (auto* p : t.params)
                journal->record (*p, 0, 1);
            journal->endStep();
        }

        state.counters["allocations"] = (double) (allocations.load() - before);
        // The time per edit, with the opening and closing of the step spread over all parameters.
        state.counters["per edit"] = benchmark::Counter ((double) t.params.size(),
                                                         benchmark::Counter::kIsIterationInvariantRate
                                                             | benchmark::Counter::kInvert);
    }
    BENCHMARK (journalRecordsASceneLoad)->Unit (benchmark::kMicrosecond);
}

BENCHMARK_MAIN();
