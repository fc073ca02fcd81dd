/*
 * Drives a ChangeQueue between two recording doubles: a sink standing for the GUI and a link
 * standing for the mixer. Setting a parameter in the small tree announces the change through the
 * tree's root to the queue, which forwards it to the sink and, if it qualifies, to the link. Some
 * tests call take or processOne themselves, so each turn happens at a known point; others start
 * the queue's thread and poll the doubles, whose lists are then read through locked copies.
 */
#include "model/ChangeQueue.h"
#include "model/TreeNode.h"
#include "model/Parameter.h"
#include "model/MixerLink.h"
#include "model/NodeKind.h"
#include "model/WriteBatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace orva;
using namespace std::chrono_literals;

namespace
{
    /** Collects what the queue forwards; can hold the queue thread back. */
    struct HoldingSink : ChangeSink
    {
        void post (const ChangeMessage& m, bool) override
        {
            std::unique_lock<std::mutex> lock (mutex);
            // The wait gives up the mutex, so hold, release and snapshot still work while the
            // queue thread is stuck in this call.
            released.wait (lock, [this] { return open; });
            messages.push_back (m);
        }

        void hold()    { std::lock_guard<std::mutex> l (mutex); open = false; }
        // The flag changes under the mutex, so a thread between its check and its sleep cannot
        // miss the wake-up; notifying after the inner scope spares it from waking into a held
        // lock.
        void release() { { std::lock_guard<std::mutex> l (mutex); open = true; } released.notify_all(); }

        std::vector<ChangeMessage> snapshot() { std::lock_guard<std::mutex> l (mutex); return messages; }

        std::mutex mutex;
        std::condition_variable released;
        bool open = true;
        std::vector<ChangeMessage> messages;
    };

    // Records what reaches the mixer side. The lists are filled on whichever thread runs the
    // queue, hence the mutex and the atomic flag; packets has no locked copy, so read it only when
    // that thread is done.
    struct LockedLink : MixerLink
    {
        bool isConnected() const noexcept override { return connected; }
        void sendParameter (const Parameter& p) noexcept override
        {
            std::lock_guard<std::mutex> l (mutex);
            // Only the address is kept: a test can tell which parameter was sent and how often,
            // but not with what value.
            sent.push_back (&p);
        }
        void applyPacket (const char* data, int size) noexcept override
        {
            std::lock_guard<std::mutex> l (mutex);
            // The size is passed on because packets contain zero bytes, at which a plain C string
            // would end.
            packets.emplace_back (data, (size_t) size);
        }
        std::vector<const Parameter*> sentSnapshot() { std::lock_guard<std::mutex> l (mutex); return sent; }

        std::atomic<bool> connected { true };
        std::mutex mutex;
        std::vector<const Parameter*> sent;
        std::vector<std::string> packets;
    };

    // The root hands out the queue as the sink, which is how setIndex on a parameter below it ends
    // up as a record in the queue.
    struct QueueRoot : TreeNode
    {
        explicit QueueRoot (ChangeSink& s) : TreeNode ("/", 0, 0), sink (s) {}
        ChangeSink* changeSink() const noexcept override { return &sink; }
        ChangeSink& sink;
    };

    // Member order matters: queue is built on gui and root on queue, and destruction runs in
    // reverse, so each sink outlives what refers to it.
    struct QueueFixture : ::testing::Test
    {
        QueueFixture()
        {
            auto* mix = root.appendChild (new TreeNode ("mix", 16, 0));
            fader = mix->appendChild (Parameter::real ("fader", 1, 0, 0, 1024, "#f"));
            pan = mix->appendChild (Parameter::real ("pan", 2, -100, 100, 101, "%+f"));
            root.buildPaths();
            queue.setLink (&link);
        }

        // Polls on the calling thread, testing the condition at least once before the limit can
        // end the wait. Whatever the condition reads while the queue thread runs must be locked or
        // atomic.
        template <typename Condition>
        static bool waitFor (Condition condition, std::chrono::milliseconds limit = 20s)
        {
            const auto end = std::chrono::steady_clock::now() + limit;
            while (! condition())
            {
                if (std::chrono::steady_clock::now() > end)
                    return false;
                std::this_thread::sleep_for (1ms);
            }
            return true;
        }

        HoldingSink gui;
        ChangeQueue queue { gui };
        QueueRoot root { queue };
        LockedLink link;
        Parameter* fader;
        Parameter* pan;
    };
}

TEST_F (QueueFixture, IdenticalAnnouncementsWaitingAreDroppedAndOthersKept)
{
    fader->setIndex (10);
    queue.post ({ ChangeType::localChange, 16, 0, fader }, true);   // the same record again: dropped
    queue.post ({ ChangeType::localChange, 16, 0, fader }, true);
    pan->setIndex (3);
    // Together with pan's record the four ticks make five newer records. They are posted without
    // dedupe, so none is dropped as a copy of the one before.
    for (int n = 0; n < 4; ++n)
        queue.post (ChangeMessage::tick(), false);
    queue.post ({ ChangeType::localChange, 16, 0, fader }, true);   // now more than four newer ones lie between
    queue.post ({ ChangeType::localChange, 16, 0, fader }, false);  // without dedupe always kept

    int faders = 0;
    ChangeMessage m;
    while (queue.take (m))
        faders += m.parameter() == fader;
    // One from setIndex, one posted after the five other records and one posted without dedupe.
    EXPECT_EQ (faders, 3);
}

TEST_F (QueueFixture, LocalChangesAreSentAndMixerValuesAreNot)
{
    queue.startThread();
    fader->setIndex (100);
    fader->setIndexFromMixer (200);
    pan->setNormalizedFromMixer (1.0f);
    ASSERT_TRUE (waitFor ([this] { return gui.snapshot().size() == 3; }));
    queue.stopThread (2000);

    // The fader changed twice but is listed once: only setIndex (100) goes out, while 200 came
    // from the mixer and is not echoed to it.
    EXPECT_EQ (link.sentSnapshot(), std::vector<const Parameter*> { fader });
    for (const auto& m : gui.snapshot())
        EXPECT_EQ (m.type(), ChangeType::localChange);   // the GUI sees mixer values as ordinary changes
}

TEST_F (QueueFixture, NothingIsSentWhileOfflineButTheOfflineReactionRuns)
{
    link.connected = false;
    std::vector<ChangeMessage> reacted;
    queue.setOfflineReaction ([&] (const ChangeMessage& m) { reacted.push_back (m); });

    fader->setIndex (5);
    queue.post (ChangeMessage::tick(), false);
    // processOne returns false once nothing is left, so this drains the queue on the test's own
    // thread and reacted needs no lock.
    while (queue.processOne()) {}

    EXPECT_TRUE (link.sentSnapshot().empty());
    ASSERT_EQ (reacted.size(), 1u);
    EXPECT_EQ (reacted[0].parameter(), fader);
    EXPECT_EQ (gui.snapshot().size(), 2u);
}

TEST_F (QueueFixture, ParametersOutsideTheMixerTreeAreNeverSent)
{
    TreeNode local ("local", 36, 0);
    auto* p = local.appendChild (Parameter::integer ("x", 0, 0, 9));
    local.buildPaths();
    // Posted by hand because this tree's root does not hand out the queue. The link is connected,
    // so being offline cannot explain the empty list.
    queue.post ({ ChangeType::localChange, 36, 0, p }, true);
    while (queue.processOne()) {}
    EXPECT_TRUE (link.sentSnapshot().empty());
    EXPECT_EQ (gui.snapshot().size(), 1u);
}

TEST_F (QueueFixture, PacketsAreAppliedAndNotForwarded)
{
    // The size counts the padding: 10 characters and 2 zeros, then 2 and 2 for the type tag, then
    // 4 bytes of argument, 20 in all.
    queue.postPacket ("/mix/fader\0\0,f\0\0abcd", 20);
    while (queue.processOne()) {}
    ASSERT_EQ (link.packets.size(), 1u);
    EXPECT_EQ (link.packets[0].size(), 20u);
    EXPECT_TRUE (gui.snapshot().empty());
}

TEST_F (QueueFixture, TextJobAppliesOneLinePerIdleTurn)
{
    link.connected = false;
    queue.startJob (root, "/mix/fader -10\n\n/mix/pan +50\r\n/mix/fader 0\n");

    EXPECT_TRUE (queue.processOne());       // takes the job; nothing applied yet
    EXPECT_FALSE (fader->isValid());
    EXPECT_TRUE (queue.isBusy());

    int turns = 0;
    // The turn limit makes a job that never finishes fail the test instead of hanging it.
    while (queue.isBusy() && turns < 50)
    {
        queue.processOne();
        ++turns;
    }

    // The last fader line wins, and its 0 lies at index 767 of 0 to 1023. Pan's 101 steps are 2
    // apart from -100, so +50 is (50 + 100) / 2 = 75.
    EXPECT_EQ (fader->getIndex(), 767);
    EXPECT_EQ (pan->getIndex(), 75);
    EXPECT_GE (turns, 3);   // three lines, one per idle turn, with their announcements between
}

TEST_F (QueueFixture, AJobsBatchCountsItsLinesAndWritesAndItsCancelStopsItBetweenTwoLinesSayingWhere)
{
    // The default link counts every write as not sent: there is nobody to
    // confirm it, and nothing to wait for.
    for (const bool cancelled : { false, true })
    {
        SCOPED_TRACE (cancelled ? "cancelled after the first line" : "to its end");
        // The first pass leaves pan at 75, which would hide whether the cancelled pass touched it.
        // Draining the reset's own announcements then ensures that the next two turns are the job
        // and its first line.
        fader->setIndex (0);
        pan->setIndex (0);
        while (queue.processOne()) {}

        auto batch = std::make_shared<WriteBatch> ("Mix.scn");
        int settled = 0;
        batch->onSettled = [&] (const WriteBatch&) { ++settled; };
        queue.startJob (root, "/mix/fader -10\n/mix/pan +50\n/mix/fader 0\n", batch);

        queue.processOne(); // takes the job
        queue.processOne(); // the first line
        if (cancelled)
            batch->cancel();
        for (int turns = 0; queue.isBusy() && turns < 50; ++turns)
            queue.processOne();

        // Settling is reported exactly once, whether the job ran out or was cancelled.
        EXPECT_EQ (settled, 1);
        const auto tally = batch->getTally();
        EXPECT_EQ (tally.linesApplied, cancelled ? 1 : 3);
        EXPECT_EQ (tally.lines, 3);
        EXPECT_EQ (tally.cancelled, cancelled);
        EXPECT_EQ (tally.firstUnapplied, cancelled ? "/mix/pan" : "");
        EXPECT_EQ (pan->getIndex(), cancelled ? 0 : 75);
        EXPECT_EQ (tally.written, 0) << "nothing the mixer could confirm";
        if (cancelled)
            EXPECT_EQ (batch->describe(), "Mix.scn: cancelled after 1 of 3 lines, nothing applied from /mix/pan on; "
                                          "nothing was sent to a mixer");
    }
}

TEST_F (QueueFixture, LocalEditsAreSentBetweenTheLinesOfALongJob)
{
    std::string text;
    // The values run from -60 to -11 and start over, so no two neighbouring lines are equal and
    // each one changes the fader.
    for (int n = 0; n < 2000; ++n)
        text += "/mix/fader " + std::to_string (-60 + n % 50) + "\n";

    queue.startThread();
    const auto started = std::chrono::steady_clock::now();
    queue.startJob (root, text);
    // Waits until the job is well under way, so that the pan edit falls in its middle.
    ASSERT_TRUE (waitFor ([this] { return link.sentSnapshot().size() > 50; }));
    pan->setIndex (42);
    ASSERT_TRUE (waitFor ([this] { return ! queue.isBusy(); }, 60s));
    const auto took = std::chrono::steady_clock::now() - started;
    queue.stopThread (2000);

    // At most a line a millisecond, however much else wakes the queue.
    EXPECT_GE (took, 2000ms);

    // One copy serves both searches and the distance, as iterators from two snapshots could not be
    // compared.
    const auto sent = link.sentSnapshot();
    const auto panAt = std::find (sent.begin(), sent.end(), pan);
    ASSERT_NE (panAt, sent.end());
    EXPECT_LT (std::distance (sent.begin(), panAt), 1500);   // not after the whole file
    EXPECT_GE (std::count (sent.begin(), sent.end(), fader), 1000);
}

TEST_F (QueueFixture, AFullRingBlocksThePosterAndLosesNothing)
{
    gui.hold();
    queue.startThread();

    const int total = ChangeQueue::slotCount + 500;
    // Gives each record an address of its own, so that order and loss can be checked at the end;
    // the vector is sized up front and never moves.
    std::vector<int> payload ((size_t) total);
    std::atomic<int> posted { 0 };

    std::thread poster ([&]
    {
        for (int n = 0; n < total; ++n)
        {
            queue.post ({ ChangeType::tick, 3, 0, &payload[(size_t) n] }, false);
            ++posted;
        }
    });

    std::this_thread::sleep_for (200ms);
    EXPECT_LT (posted.load(), total);   // blocked while the queue thread is held

    // The release must come before the join: the poster can only finish once the queue thread
    // frees slots.
    gui.release();
    poster.join();
    ASSERT_TRUE (waitFor ([&] { return (int) gui.snapshot().size() == total; }));
    queue.stopThread (2000);

    const auto forwarded = gui.snapshot();
    for (int n = 0; n < total; ++n)
        ASSERT_EQ (forwarded[(size_t) n].payload(), &payload[(size_t) n]) << n;
}

TEST_F (QueueFixture, TheQueueIsBusyUntilATakenRecordIsApplied)
{
    // The link blocks while the packet is applied, as a slow tree update would.
    struct SlowLink : LockedLink
    {
        void applyPacket (const char* data, int size) noexcept override
        {
            // Signals first and spins without holding the mutex, which the base class takes only
            // afterwards.
            entered = true;
            while (! release)
                std::this_thread::yield();
            LockedLink::applyPacket (data, size);
        }
        std::atomic<bool> entered { false }, release { false };
    } slow;

    queue.setLink (&slow);
    queue.postPacket ("/x\0\0,\0\0\0", 8);
    // processOne does not return until the link is released, so it needs a thread of its own.
    std::thread loop ([this] { queue.processOne(); });

    ASSERT_TRUE (waitFor ([&] { return slow.entered.load(); }));
    EXPECT_TRUE (queue.isBusy());   // the ring is empty, but the record is not applied yet
    slow.release = true;
    loop.join();
    EXPECT_FALSE (queue.isBusy());
    // slow ends with this test body, before the fixture's queue does, so the queue must not keep
    // pointing at it.
    queue.setLink (&link);
}

TEST (ChangeRecord, EachTypeGivesOnlyItsOwnPayload)
{
    // A meter record's bytes once read as node kind 1 (an input channel) and
    // its buffer as a parameter; now each reading answers only for its type.
    int16_t values[100] {};
    const auto meters = ChangeMessage::meters (MeterStream::effects, values);
    EXPECT_EQ (meters.parameter(), nullptr);
    EXPECT_FALSE (meters.isFor (NodeKind::inputChannel, 3));
    EXPECT_EQ (meters.nodeKind(), -1);
    // Compares addresses, not contents: the record refers to the caller's buffer, which must
    // therefore live as long as the record is read.
    EXPECT_EQ (meters.meterValues (MeterStream::effects), values);
    EXPECT_EQ (meters.meterValues (MeterStream::selectedStrip), nullptr);

    TreeNode root ("", NodeKind::root, 0);
    auto* fader = root.appendChild (Parameter::real ("fader", 1, 0, 0, 1024, "#f"));
    const ChangeMessage change { ChangeType::mixerChange, NodeKind::mix, 3, fader };
    EXPECT_EQ (change.parameter(), fader);
    EXPECT_TRUE (change.isFor (NodeKind::mix, 3));
    EXPECT_FALSE (change.meterStream().has_value());
    EXPECT_EQ (change.meterValues (MeterStream::effects), nullptr);
    EXPECT_EQ (ChangeMessage::tick().parameter(), nullptr);
}
