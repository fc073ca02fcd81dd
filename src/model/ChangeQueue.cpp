/*
 * Moves change records from the threads that post them, through a ring, to one queue thread that
 * acts on them and forwards them. post fills the ring under ringLock; run calls processOne, which
 * takes one record and either hands it to handle or parks a text job. A local change goes to the
 * mixer link first and then to the forward sink. A text job travels as a record that is posted
 * again after each applied line, so other records get their turn in between. Packets and jobs own
 * heap memory, which is released exactly where their journey ends.
 */
#include "ChangeQueue.h"

#include "EditObserver.h"

#include "TreeNode.h"
#include "Parameter.h"
#include "MixerLink.h"
#include "TextJob.h"
#include "WriteBatch.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace orva
{

ChangeQueue::ChangeQueue (ChangeSink& forwardTo)
    : juce::Thread ("messagequeue"), forward (forwardTo), ring ((size_t) slotCount)
{
    // The first 256 records the queue thread adds here need no allocation.
    overflow.reserve (256);
}

ChangeQueue::~ChangeQueue()
{
    // The thread has to stop first, because the code below takes records and frees a job that it
    // would otherwise still be using.
    stopThread (2000);

    ChangeMessage m;
    while (take (m))
        discard (m);

    // A parked job has already left the ring, so the loop above cannot find it.
    delete pendingJob;
}

bool ChangeQueue::isConnected() const noexcept
{
    auto* link = mixerLink.load();
    return link != nullptr && link->isConnected();
}

void ChangeQueue::setOfflineReaction (std::function<void (const ChangeMessage&)> reaction)
{
    offlineReaction = std::move (reaction);
}

//==============================================================================
bool ChangeQueue::tryPut (const ChangeMessage& message, bool dedupe, bool& dropped) noexcept
{
    std::lock_guard<std::mutex> lock (ringLock);

    if (dedupe)
    {
        // Looks back over at most the four newest waiting records, wrapping at the start: from
        // writePosition 0 the first one compared is slot 20479. The whole record must match, so a
        // local and a mixer change of one parameter both stay.
        int position = writePosition;
        for (int n = 0; n < dedupeDepth && position != readPosition; ++n)
        {
            position = (position + slotCount - 1) % slotCount;
            if (ring[(size_t) position] == message)
            {
                dropped = true;
                return true;
            }
        }
    }

    // One slot always stays empty, so that equal positions can only mean an empty ring; it
    // therefore holds at most 20479 records.
    const int nextWrite = (writePosition + 1) % slotCount;
    if (nextWrite == readPosition)
    {
        if (juce::Thread::getCurrentThreadId() != getThreadId())
            return false;

        overflow.push_back (message);
        return true;
    }

    ring[(size_t) writePosition] = message;
    writePosition = nextWrite;
    return true;
}

// Sends as usual, then reports the write to each batch through notSent, the same call sendOrSettle
// makes while offline.
void MixerLink::sendParameter (const Parameter& param, const WriteBatches& batches) noexcept
{
    sendParameter (param);
    for (const auto& b : batches)
        b->notSent (param);
}

void ChangeQueue::noteBatchWrite (const ChangeMessage& message)
{
    const auto& batch = WriteBatch::current();
    auto* p = message.parameter();
    if (batch == nullptr || message.type() != ChangeType::localChange || p == nullptr || p->path[0] != '/')
        return;

    batch->noted (*p);
    const std::lock_guard<std::mutex> guard (batchLock);
    // A batch is listed once per parameter however often it writes it; the first record of that
    // parameter to be handled takes the whole list.
    auto& batches = batchWrites[p];
    if (std::find (batches.begin(), batches.end(), batch) == batches.end())
        batches.push_back (batch);
}

WriteBatches ChangeQueue::takeBatchWrites (const Parameter& param)
{
    const std::lock_guard<std::mutex> guard (batchLock);
    const auto entry = batchWrites.find (&param);
    if (entry == batchWrites.end())
        return {};
    auto batches = std::move (entry->second);
    batchWrites.erase (entry);
    return batches;
}

void ChangeQueue::post (const ChangeMessage& message, bool dedupe)
{
    // Noted before the record can be taken, so that the batch never looks
    // done while its last writes still wait in the ring.
    noteBatchWrite (message);
    bool dropped = false;

    while (! tryPut (message, dedupe, dropped))
    {
        // A full ring blocks the poster until the queue thread made room; a
        // queue that is stopping drops the record instead of hanging.
        if (threadShouldExit() || ! isThreadRunning())
        {
            discard (message);
            return;
        }
        notify();
        std::this_thread::yield();
    }

    // A dropped duplicate needs no wake-up, since its twin is still waiting in the ring.
    if (! dropped)
        notify();
}

bool ChangeQueue::take (ChangeMessage& out) noexcept
{
    std::lock_guard<std::mutex> lock (ringLock);
    return takeLocked (out);
}

// The caller must hold ringLock. Overflow records come out only once the ring is empty.
bool ChangeQueue::takeLocked (ChangeMessage& out) noexcept
{
    if (readPosition == writePosition)
    {
        if (overflow.empty())
            return false;

        out = overflow.front();
        overflow.erase (overflow.begin());
        return true;
    }

    out = ring[(size_t) readPosition];
    readPosition = (readPosition + 1) % slotCount;
    return true;
}

bool ChangeQueue::isBusy() const noexcept
{
    std::lock_guard<std::mutex> lock (ringLock);
    return readPosition != writePosition || ! overflow.empty() || jobsInFlight.load() > 0 || handling;
}

void ChangeQueue::postPacket (const char* data, int size)
{
    // A record stores the size in 16 bits, so 65536 would wrap to 0.
    if (size <= 0 || size > 0xffff)
        return;

    auto* copy = new char[(size_t) size];
    std::memcpy (copy, data, (size_t) size);
    post (ChangeMessage::packet (copy, size), false);
}

void ChangeQueue::setJobWatcher (std::function<void (const std::shared_ptr<WriteBatch>&)> watcher)
{
    const std::lock_guard<std::mutex> guard (watcherLock);
    jobWatcher = std::move (watcher);
}

void ChangeQueue::startJob (TreeNode& start, std::string text, std::shared_ptr<WriteBatch> batch, bool fromMixer)
{
    // Observer and watcher hear of the job before it is posted, thus before its first line can be
    // applied. The watcher runs with watcherLock held and must not call setJobWatcher itself.
    if (auto* observer = start.root()->editObserver())
        observer->loadStarting (start);
    if (batch != nullptr)
    {
        const std::lock_guard<std::mutex> guard (watcherLock);
        if (jobWatcher)
            jobWatcher (batch);
    }
    ++jobsInFlight;
    post (ChangeMessage::job (new TextJob (start, std::move (text), std::move (batch), fromMixer)), false);
}

// Frees what a record owns and takes an unapplied job out of the count. Other records only point
// to data owned elsewhere.
void ChangeQueue::discard (const ChangeMessage& message) noexcept
{
    if (message.type() == ChangeType::packet)
    {
        delete[] message.packetData();
    }
    else if (message.type() == ChangeType::textJob)
    {
        delete message.textJob();
        --jobsInFlight;
    }
}

//==============================================================================
void ChangeQueue::run()
{
    while (! threadShouldExit())
    {
        if (processOne())
            continue;

        // An idle turn. While a text job runs, its next line is due in a
        // millisecond whatever else arrives; otherwise there is nothing to do
        // until a record is posted (stopping wakes the thread too).
        if (jobsInFlight.load() > 0)
            pause();
        else
            wait (-1);
    }
}

void ChangeQueue::pause() noexcept
{
    std::this_thread::sleep_for (std::chrono::milliseconds (1));
}

// Records go ahead of job lines. With a job and then a change in the ring, the first turn parks
// the job, the second handles the change, and the third finds nothing, applies one line and posts
// the job again. That third turn returns false, which makes run pause before the next line.
bool ChangeQueue::processOne()
{
    ChangeMessage message;
    bool got, isRecord;
    {
        // Taken and marked in one step, so that nobody sees the queue idle
        // while a record is still being applied.
        std::lock_guard<std::mutex> lock (ringLock);
        got = takeLocked (message);
        handling = isRecord = got && message.type() != ChangeType::textJob;
    }

    if (isRecord)
    {
        handle (message);
        std::lock_guard<std::mutex> lock (ringLock);
        handling = false;
        return true;
    }

    // The pointer is cleared before the call, because applyJobLine either posts the job again or
    // deletes it. If another job was just taken, it is parked after this line has been applied.
    if (pendingJob != nullptr)
        applyJobLine (std::exchange (pendingJob, nullptr));

    if (got)
    {
        pendingJob = message.textJob();
        return true;
    }

    return false;
}

void ChangeQueue::handle (ChangeMessage message)
{
    // Read once, so that sending and the offline reaction below act on the same answer.
    const bool connected = isConnected();

    if (message.type() == ChangeType::packet)
    {
        if (auto* link = mixerLink.load())
            link->applyPacket (message.packetData(), message.packetSize());
        discard (message);
        return;
    }

    if (message.type() == ChangeType::mixerChange)
    {
        message.markShown();
    }
    else if (message.type() == ChangeType::localChange)
    {
        if (auto* p = message.parameter())
            sendOrSettle (*p, connected);
    }

    forward.post (message, false);

    if (! connected && message.type() == ChangeType::localChange && offlineReaction)
        offlineReaction (message);
}

void ChangeQueue::sendOrSettle (const Parameter& p, bool connected)
{
    // Taken in either case, so that no batch stays listed for a record that has already left the
    // ring.
    const auto batches = takeBatchWrites (p);
    if (! connected || p.path[0] != '/')
    {
        // Offline the value is simply the editor's: nothing to confirm.
        for (const auto& b : batches)
            b->notSent (p);
        return;
    }

    auto* link = mixerLink.load();
    if (batches.empty())
        link->sendParameter (p);
    else
        link->sendParameter (p, batches);
    pause(); // paces sending at about one parameter per millisecond
}

void ChangeQueue::applyJobLine (TextJob* job)
{
    const auto& batch = job->getBatch();
    // A job whose text is already finished counts as complete even if its batch was cancelled
    // late.
    const bool cancelled = batch != nullptr && batch->isCancelled() && ! job->isFinished();
    if (cancelled)
        batch->setFirstUnapplied (job->nextAddress());

    // While lines remain, the job returns to the queue and stays counted in jobsInFlight, so
    // isBusy holds true between lines.
    if (! cancelled && job->applyNextLine())
    {
        post (ChangeMessage::job (job), false);
        return;
    }

    if (batch != nullptr)
        batch->finishApplying();

    if (auto* observer = job->getStart().root()->editObserver())
        observer->loadFinished (job->getStart());
    // Deleted last, since batch is a reference obtained from the job and the observer still needs
    // its start node.
    delete job;
    --jobsInFlight;
}

} // namespace orva
