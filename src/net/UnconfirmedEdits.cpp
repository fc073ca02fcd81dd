#include "UnconfirmedEdits.h"

#include "model/Parameter.h"
#include "model/WriteBatch.h"

#include <algorithm>
#include <cstring>

namespace orva
{

namespace
{
    /** A command the mixer sets back to 0 as soon as it has acted on it (a
        snapshot recall, save or delete; an action): its 0 after the write
        is the answer too, and written again it would act again. */
    bool isResetOnceDone (const Parameter& param) noexcept
    {
        const char* path = param.path;
        return std::strcmp (path, "/-snap/load") == 0 || std::strcmp (path, "/-snap/save") == 0
            || std::strcmp (path, "/-snap/delete") == 0 || std::strncmp (path, "/-action/", 9) == 0;
    }
}

UnconfirmedEdits::Value UnconfirmedEdits::Value::of (const Parameter& param)
{
    if (param.isTextKind())
        return { 0, param.textCopy() };
    return { param.getIndex(), {} };
}

void UnconfirmedEdits::sent (const Parameter& param, juce::uint32 now, const WriteBatches& batches)
{
    const auto value = Value::of (param);
    const std::lock_guard<std::mutex> guard (lock);

    Edit fresh;
    fresh.time = now;
    auto [edit, isNew] = edits.try_emplace (&param, std::move (fresh));
    if (isNew)
        if (const auto k = known.find (&param); k != known.end())
            edit->second.before = k->second;

    // An edit that is being checked, or asked about, stays so: the mixer's
    // report may still be of the time before this edit, and a "keep" sends
    // whatever the editor holds by then.
    edit->second.value = value;
    if (! edit->second.isOwn (value))
        edit->second.sentValues.push_back (value);
    if (edit->second.state == State::sent)
        edit->second.time = now;
    joinBatches (edit->second, batches, now);
}

void UnconfirmedEdits::joinBatches (Edit& edit, const WriteBatches& batches, juce::uint32 now)
{
    for (const auto& b : batches)
        if (std::find (edit.batches.begin(), edit.batches.end(), b) == edit.batches.end())
            edit.batches.push_back (b);

    if (! edit.awaitsAnswer())
        return;

    // A new value starts its tries afresh; the silence checks leave it to
    // the answer, which decides it better.
    edit.writes = 1;
    edit.rewriteAt = now + firstRewriteMs;
    if (edit.state == State::checking)
    {
        edit.state = State::sent;
        edit.due = false;
    }
}

std::vector<const Parameter*> UnconfirmedEdits::rewritesDue (juce::uint32 now)
{
    std::vector<const Parameter*> due;
    WriteBatches givenUp;
    std::vector<const Parameter*> givenUpParams;
    {
        const std::lock_guard<std::mutex> guard (lock);
        for (auto e = edits.begin(); e != edits.end() && due.size() < rewritesPerTurn;)
        {
            auto& [param, edit] = *e;
            if (! edit.awaitsAnswer() || edit.state != State::sent || (juce::int32) (now - edit.rewriteAt) < 0)
            {
                ++e;
                continue;
            }

            if (edit.writes >= maxWrites)
            {
                for (const auto& b : edit.batches)
                {
                    givenUp.push_back (b);
                    givenUpParams.push_back (param);
                }
                e = edits.erase (e);
                continue;
            }

            ++edit.writes;
            edit.rewriteAt = now + juce::jmin (longestRewriteMs, firstRewriteMs << juce::jmin (edit.writes - 1, 8));
            due.push_back (param);
            ++e;
        }
    }

    // Outside the lock: a batch that settles reports at once.
    for (size_t i = 0; i < givenUp.size(); ++i)
        givenUp[i]->unconfirmed (*givenUpParams[i]);
    return due;
}

std::vector<const Parameter*> UnconfirmedEdits::heard (juce::uint32 now)
{
    const std::lock_guard<std::mutex> guard (lock);

    const bool afterSilence = ! lastHeard || now - *lastHeard > silenceMs;
    lastHeard = now;

    for (auto e = edits.begin(); e != edits.end();)
    {
        auto& [param, edit] = *e;

        if (edit.awaitsAnswer())
        {
            ++e;
            continue;
        }

        if (afterSilence && (edit.state == State::sent || edit.state == State::checking))
        {
            edit.state = State::checking;
            edit.due = true;
        }
        else if (edit.state == State::sent && now - edit.time >= confirmMs)
        {
            known[param] = edit.value;
            e = edits.erase (e);
            continue;
        }
        else if (edit.state == State::checking && ! edit.due && now - edit.time >= checkAgainMs)
        {
            edit.due = true;
        }
        ++e;
    }
    return takeDueChecks (now);
}

std::vector<const Parameter*> UnconfirmedEdits::takeDueChecks (juce::uint32 now)
{
    std::vector<const Parameter*> toCheck;
    if (lastBurst && now - *lastBurst < burstSpacingMs)
        return toCheck;

    std::vector<std::pair<juce::uint32, const Parameter*>> due; // age, parameter
    for (const auto& [param, edit] : edits)
        if (edit.state == State::checking && edit.due)
            due.emplace_back (now - edit.time, param);

    // The longest waiting first, so that none is starved by the others' repeats.
    const auto count = std::min (due.size(), checksPerBurst);
    std::partial_sort (due.begin(), due.begin() + (std::ptrdiff_t) count, due.end(),
                       [] (const auto& a, const auto& b) { return a.first > b.first; });

    for (size_t i = 0; i < count; ++i)
    {
        auto& edit = edits.at (due[i].second);
        edit.due = false;
        edit.time = now;
        toCheck.push_back (due[i].second);
    }
    if (! toCheck.empty())
        lastBurst = now;
    return toCheck;
}

UnconfirmedEdits::Verdict UnconfirmedEdits::reported (const Parameter& param, const Value& value, juce::uint32 now)
{
    WriteBatches confirmedFor;
    const auto verdict = judge (param, value, now, confirmedFor);

    // Outside the lock, as everywhere here: the batch that settles with
    // this answer reports at once, and its report may ask the user.
    for (const auto& b : confirmedFor)
        b->confirmed (param);
    return verdict;
}

UnconfirmedEdits::Verdict UnconfirmedEdits::judge (const Parameter& param, const Value& value, juce::uint32 now,
                                                   WriteBatches& confirmedFor)
{
    const std::lock_guard<std::mutex> guard (lock);

    known[&param] = value;
    const auto e = edits.find (&param);
    if (e == edits.end())
        return Verdict::apply;

    if (e->second.awaitsAnswer() && e->second.state == State::sent)
        return checkAnswer (param, e->second, value, confirmedFor);
    return check (param, e->second, value, now);
}

UnconfirmedEdits::Verdict UnconfirmedEdits::checkAnswer (const Parameter& param, Edit& edit, const Value& reported,
                                                         WriteBatches& confirmedFor)
{
    // Anything but the value written is a late answer, a report from before
    // it, or the mixer still holding another value: the rewrite settles it.
    // A command set back to 0 was carried out: its own answer may be lost
    // on the way, and a recall written again would recall once more.
    const bool carriedOut = isResetOnceDone (param) && edit.value.index > 0 && reported.index == 0;
    if (! (reported == edit.value) && ! carriedOut)
        return Verdict::keep;

    confirmedFor = std::move (edit.batches);
    edits.erase (&param);
    return Verdict::apply;
}

UnconfirmedEdits::Verdict UnconfirmedEdits::check (const Parameter& param, Edit& edit, const Value& reported,
                                                   juce::uint32 now)
{
    switch (edit.state)
    {
        case State::sent:
            // The value from before the edit, or one the editor sent earlier,
            // while the last write is still unanswered, left the mixer before
            // that write reached it: the answer to a read sent earlier, a
            // second answer to a read asked twice, an earlier write's echo or
            // the mixer's report of it. Taken, it would put the old value back
            // on screen, and there for good should the write's own answer be
            // lost, while the mixer holds the new one. The write's answer, or
            // a value the editor never had, settles the edit.
            if (! (reported == edit.value) && edit.isOwnOrBefore (reported))
                return Verdict::keep;
            // Over a link that never went silent the mixer's word stands, as
            // it always has.
            edits.erase (&param);
            return Verdict::apply;

        case State::checking:
            if (reported == edit.value)
            {
                edits.erase (&param);
                return Verdict::apply;
            }
            // The value from before the edit means it was lost; one the
            // editor itself sent since means the mixer got only part of a
            // move. Either way the editor's last value is what belongs there.
            if (edit.isOwnOrBefore (reported))
            {
                edit.state = State::sent;
                edit.time = now;
                edit.due = false;
                return Verdict::sendAgain;
            }
            edit.state = questionOpen ? State::waiting : State::asking;
            if (edit.state == State::waiting)
                return Verdict::keep;
            questionOpen = true;
            return Verdict::askUser;

        case State::asking:
        case State::waiting:
            break;
    }
    return Verdict::keep;
}

bool UnconfirmedEdits::Edit::isOwn (const Value& v) const
{
    return std::find (sentValues.begin(), sentValues.end(), v) != sentValues.end();
}

bool UnconfirmedEdits::Edit::isOwnOrBefore (const Value& v) const
{
    return (before && v == *before) || isOwn (v);
}

const Parameter* UnconfirmedEdits::answered (const Parameter& param)
{
    std::vector<std::pair<const Parameter*, WriteBatches>> detached;
    const auto* next = nextQuestion (param, detached);
    // A value the user had to decide on is no value the mixer confirmed.
    tellUnconfirmed (detached);
    return next;
}

const Parameter* UnconfirmedEdits::nextQuestion (const Parameter& param,
                                                 std::vector<std::pair<const Parameter*, WriteBatches>>& detached)
{
    const std::lock_guard<std::mutex> guard (lock);

    if (const auto e = edits.find (&param); e != edits.end())
    {
        if (e->second.awaitsAnswer())
            detached.emplace_back (&param, std::move (e->second.batches));
        edits.erase (e);
    }
    questionOpen = false;

    for (auto& [next, edit] : edits)
    {
        if (edit.state == State::waiting)
        {
            edit.state = State::asking;
            questionOpen = true;
            return next;
        }
    }
    return nullptr;
}

std::optional<UnconfirmedEdits::Value> UnconfirmedEdits::mixerValue (const Parameter& param) const
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto k = known.find (&param);
    return k != known.end() ? std::optional<Value> (k->second) : std::nullopt;
}

bool UnconfirmedEdits::isUnconfirmed (const Parameter& param) const
{
    const std::lock_guard<std::mutex> guard (lock);
    return edits.count (&param) > 0;
}

std::vector<std::pair<const Parameter*, WriteBatches>> UnconfirmedEdits::detachBatches()
{
    std::vector<std::pair<const Parameter*, WriteBatches>> detached;
    for (auto& [param, edit] : edits)
        if (edit.awaitsAnswer())
            detached.emplace_back (param, std::exchange (edit.batches, {}));
    return detached;
}

void UnconfirmedEdits::tellUnconfirmed (const std::vector<std::pair<const Parameter*, WriteBatches>>& detached)
{
    for (const auto& [param, batches] : detached)
        for (const auto& b : batches)
            b->unconfirmed (*param);
}

void UnconfirmedEdits::suspend (const std::function<bool (const Parameter&)>& keeps)
{
    std::vector<std::pair<const Parameter*, WriteBatches>> detached;
    {
        const std::lock_guard<std::mutex> guard (lock);
        detached = detachBatches();

        // A question of the lost connection is never answered (its answer
        // is ignored): the next connection checks and asks afresh.
        for (auto e = edits.begin(); e != edits.end();)
        {
            if (! keeps (*e->first))
            {
                e = edits.erase (e);
                continue;
            }
            e->second.state = State::sent;
            e->second.due = false;
            ++e;
        }
        lastHeard.reset();
        lastBurst.reset();
        questionOpen = false;
    }
    tellUnconfirmed (detached);
}

void UnconfirmedEdits::clear()
{
    std::vector<std::pair<const Parameter*, WriteBatches>> detached;
    {
        const std::lock_guard<std::mutex> guard (lock);
        detached = detachBatches();
        edits.clear();
        known.clear();
        lastHeard.reset();
        lastBurst.reset();
        questionOpen = false;
    }
    tellUnconfirmed (detached);
}

std::vector<std::string> UnconfirmedEdits::unconfirmedPaths() const
{
    const std::lock_guard<std::mutex> guard (lock);
    std::vector<std::string> paths;
    for (const auto& [param, edit] : edits)
        paths.emplace_back (param->path);
    std::sort (paths.begin(), paths.end());
    return paths;
}

} // namespace orva
