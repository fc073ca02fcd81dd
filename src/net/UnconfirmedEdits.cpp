#include "UnconfirmedEdits.h"

#include "model/Parameter.h"

namespace orva
{

UnconfirmedEdits::Value UnconfirmedEdits::Value::of (const Parameter& param)
{
    if (param.isTextKind())
        return { 0, param.textCopy() };
    return { param.getIndex(), {} };
}

void UnconfirmedEdits::sent (const Parameter& param, juce::uint32 now)
{
    const auto value = Value::of (param);
    const std::lock_guard<std::mutex> guard (lock);

    auto [edit, isNew] = edits.try_emplace (&param, Edit { {}, {}, State::sent, now });
    if (isNew)
        if (const auto k = known.find (&param); k != known.end())
            edit->second.before = k->second;

    // An edit that is being checked, or asked about, stays so: the mixer's
    // report may still be of the time before this edit, and a "keep" sends
    // whatever the editor holds by then.
    edit->second.value = value;
    if (edit->second.state == State::sent)
        edit->second.time = now;
}

std::vector<const Parameter*> UnconfirmedEdits::heard (juce::uint32 now)
{
    const std::lock_guard<std::mutex> guard (lock);

    const bool afterSilence = ! lastHeard || now - *lastHeard > silenceMs;
    lastHeard = now;

    std::vector<const Parameter*> toCheck;
    for (auto e = edits.begin(); e != edits.end();)
    {
        auto& [param, edit] = *e;

        if (afterSilence && (edit.state == State::sent || edit.state == State::checking))
        {
            edit.state = State::checking;
            edit.time = now;
            toCheck.push_back (param);
        }
        else if (edit.state == State::sent && now - edit.time >= confirmMs)
        {
            known[param] = edit.value;
            e = edits.erase (e);
            continue;
        }
        else if (edit.state == State::checking && now - edit.time >= checkAgainMs)
        {
            edit.time = now;
            toCheck.push_back (param);
        }
        ++e;
    }
    return toCheck;
}

UnconfirmedEdits::Verdict UnconfirmedEdits::reported (const Parameter& param, const Value& value, juce::uint32 now)
{
    const std::lock_guard<std::mutex> guard (lock);

    known[&param] = value;
    const auto e = edits.find (&param);
    if (e == edits.end())
        return Verdict::apply;

    return check (param, e->second, value, now);
}

UnconfirmedEdits::Verdict UnconfirmedEdits::check (const Parameter& param, Edit& edit, const Value& reported,
                                                   juce::uint32 now)
{
    switch (edit.state)
    {
        case State::sent:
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
            if (edit.before && reported == *edit.before)
            {
                edit.state = State::sent;
                edit.time = now;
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

const Parameter* UnconfirmedEdits::answered (const Parameter& param)
{
    const std::lock_guard<std::mutex> guard (lock);

    edits.erase (&param);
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

void UnconfirmedEdits::clear()
{
    const std::lock_guard<std::mutex> guard (lock);
    edits.clear();
    known.clear();
    lastHeard.reset();
    questionOpen = false;
}

} // namespace orva
