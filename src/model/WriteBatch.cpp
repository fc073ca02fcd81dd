/*
 * Follows the parameters written on behalf of one operation until each has an outcome, then
 * reports once. A Scope makes the batch current on its thread; noted() enters a parameter as
 * waiting, and confirmed(), notSent() or unconfirmed() resolves it. The batch settles when
 * applying has finished and nothing waits any more, whichever comes last. One mutex guards the
 * states and counts, while progress and the cancel flag are read atomically.
 */
#include "WriteBatch.h"

#include "Parameter.h"
#include "QuestionBox.h"

namespace orva
{

namespace
{
    // Each thread has its own slot, so a scope has no effect on what other threads see as current.
    thread_local std::shared_ptr<WriteBatch> scopeBatch;
}

WriteBatch::WriteBatch (std::string what) : name (std::move (what))
{
}

WriteBatch::Scope::Scope (std::shared_ptr<WriteBatch> batch, bool finishesBatch) noexcept
    : previous (std::exchange (scopeBatch, batch)), finished (finishesBatch ? std::move (batch) : nullptr)
{
}

WriteBatch::Scope::~Scope()
{
    // The outer batch is restored first, because finishApplying may run onSettled, whose own
    // changes must not find this batch as current.
    scopeBatch = std::move (previous);
    if (finished != nullptr)
        finished->finishApplying();
}

std::shared_ptr<WriteBatch> WriteBatch::toldTo (QuestionBox& box, std::string what, std::string title)
{
    auto batch = std::make_shared<WriteBatch> (std::move (what));
    // The box is held by reference and must outlive the batch. A complete tally raises no message.
    batch->onSettled = [&box, title = std::move (title)] (const WriteBatch& b) {
        const auto tally = b.getTally();
        if (! tally.complete())
            box.warn (QuestionBox::Icon::warning, tally.cancelled ? cancelledTitle : title, b.describe());
    };
    return batch;
}

const std::shared_ptr<WriteBatch>& WriteBatch::current() noexcept
{
    return scopeBatch;
}

//==============================================================================
void WriteBatch::noted (const Parameter& param)
{
    const std::lock_guard<std::mutex> guard (lock);
    // The count is of parameters, not writes: one noted twice before its answer adds 1 to waiting,
    // and a single answer takes it back to 0.
    auto [entry, isNew] = states.try_emplace (&param, State::waiting);
    if (isNew)
        order.push_back (&param);
    else if (entry->second != State::waiting)
        entry->second = State::waiting; // written again after an earlier answer
    else
        return;
    ++waiting;
}

void WriteBatch::confirmed (const Parameter& param)   { resolve (param, State::confirmed); }
void WriteBatch::notSent (const Parameter& param)     { resolve (param, State::notSent); }
void WriteBatch::unconfirmed (const Parameter& param) { resolve (param, State::unconfirmed); }

void WriteBatch::resolve (const Parameter& param, State state)
{
    std::unique_lock<std::mutex> guard (lock);
    const auto entry = states.find (&param);
    // Answers for unknown or already resolved parameters are ignored, which keeps waiting from
    // falling below zero.
    if (entry == states.end() || entry->second != State::waiting)
        return;

    entry->second = state;
    --waiting;
    settleIfDone (guard);
}

void WriteBatch::setProgress (int applied, int total) noexcept
{
    lines.store (total);
    linesApplied.store (applied);
}

void WriteBatch::setFirstUnapplied (std::string address)
{
    const std::lock_guard<std::mutex> guard (lock);
    firstUnapplied = std::move (address);
}

void WriteBatch::finishApplying()
{
    std::unique_lock<std::mutex> guard (lock);
    // Until this point answers may bring waiting to 0 between two lines without settling the
    // batch.
    applying = false;
    settleIfDone (guard);
}

bool WriteBatch::settledLocked() const noexcept
{
    return ! applying && waiting == 0;
}

void WriteBatch::settleIfDone (std::unique_lock<std::mutex>& guard)
{
    if (settled || ! settledLocked())
        return;

    settled = true;
    // The callback may call getTally or describe, which take the same mutex, so it must be free.
    // Setting settled beforehand ensures a single call.
    guard.unlock();
    if (onSettled)
        onSettled (*this);
}

bool WriteBatch::isSettled() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return settled;
}

bool WriteBatch::isApplying() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return applying;
}

double WriteBatch::getProgress() const noexcept
{
    const int total = lines.load();
    return total > 0 ? (double) linesApplied.load() / (double) total : 1.0;
}

//==============================================================================
WriteBatch::Tally WriteBatch::getTally() const
{
    const std::lock_guard<std::mutex> guard (lock);
    Tally t;
    t.linesApplied = linesApplied.load();
    t.lines = lines.load();
    t.firstUnapplied = firstUnapplied;
    // A cancel counts only when an unapplied address was recorded.
    t.cancelled = cancelled.load() && ! firstUnapplied.empty();

    for (const auto* param : order)
    {
        const auto state = states.at (param);
        if (state == State::notSent)
            continue;

        ++t.written;
        if (state == State::confirmed)
            ++t.confirmed;
        else if (state == State::waiting)
            ++t.waiting;
        else
            ++t.unconfirmed;

        // The order of first writing decides which path is named; a parameter still waiting counts
        // as unconfirmed here.
        if (state != State::confirmed && t.firstUnconfirmed.empty())
            t.firstUnconfirmed = param->path;
    }
    return t;
}

std::string WriteBatch::describe() const
{
    const auto t = getTally();
    std::string text = name + ": ";
    if (t.cancelled)
        text += "cancelled after " + std::to_string (t.linesApplied) + " of " + std::to_string (t.lines)
              + " lines, nothing applied from " + t.firstUnapplied + " on; ";

    // Offline nothing is sent, so there is nothing the mixer could confirm.
    if (t.written == 0)
        return text + "nothing was sent to a mixer";

    // With five parameters noted, one not sent, three confirmed and one waiting, this reads "3 of
    // 4 values confirmed by the mixer, 1 not".
    text += std::to_string (t.confirmed) + " of " + std::to_string (t.written) + " values confirmed by the mixer";
    if (const int missing = t.written - t.confirmed; missing > 0)
        text += ", " + std::to_string (missing) + " not: the first " + t.firstUnconfirmed;
    return text;
}

} // namespace orva
