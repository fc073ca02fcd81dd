/*
 * Remembers the batch the queue last reported as started and answers the progress window from it.
 * Each callback of source() takes its own shared pointer through current(), so a batch stays alive
 * while a question about it is answered, even if the next load replaces it meanwhile.
 */
#include "LoadProgress.h"

#include "model/ChangeQueue.h"
#include "model/WriteBatch.h"

namespace orva
{

LoadProgress::LoadProgress (ChangeQueue& q) : queue (q)
{
    queue.setJobWatcher ([this] (const std::shared_ptr<WriteBatch>& started) {
        {
            const std::lock_guard<std::mutex> guard (lock);
            batch = started;
        }
        // Called with the lock already released: the mutex is not recursive, so a callback that
        // led to current() on this thread would hang.
        if (onStarted)
            onStarted();
    });
}

LoadProgress::~LoadProgress()
{
    // The watcher captures this, so it is taken off before the members go.
    queue.setJobWatcher ({});
}

std::shared_ptr<WriteBatch> LoadProgress::current() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return batch;
}

juce::String LoadProgress::statusOf (const WriteBatch& b)
{
    const auto tally = b.getTally();
    return juce::String::fromUTF8 (b.getName().c_str()) + ": line " + juce::String (tally.linesApplied) + " of "
           + juce::String (tally.lines);
}

ProgressWindow::Source LoadProgress::source()
{
    ProgressWindow::Source s;
    // Shown while lines are applied: the writes still unanswered after the
    // last line are told by the load's report, and need no window.
    s.isRunning = [this] { auto b = current(); return b != nullptr && b->isApplying(); };
    s.progress = [this] { auto b = current(); return b != nullptr ? b->getProgress() : 0.0; };
    s.status = [this] { auto b = current(); return b != nullptr ? statusOf (*b) : juce::String(); };
    s.cancel = [this] { if (auto b = current()) b->cancel(); };
    s.showAfterMs = showAfterMs;
    return s;
}

} // namespace orva
