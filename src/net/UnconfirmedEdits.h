#pragma once

#include "model/MixerLink.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orva
{

class Parameter;

/** Edits that may not have reached the mixer.

    UDP loses datagrams without a word: an edit sent while the link was down
    never arrived, the editor went on showing it, and the background refresh
    later put the mixer's old value back on screen. So every edit sent counts
    as unconfirmed until the mixer has been heard for a while after it
    without a silence in between. When the mixer is heard again after a
    silence, each edit still unconfirmed is checked against what the mixer
    then reports for it: the edited value confirms it, the value from before
    the edit means the edit was lost (it is sent again, the last value of the
    parameter), and any other value means someone else changed it meanwhile,
    which is for the user to decide rather than for either side to overwrite.
    Without a silence, a report of the value from before the edit (or of one
    the editor sent earlier) is older than the write and changes nothing;
    the write's own answer or another client's value settles the edit.

    A write of a load, a paste or a preset (one a WriteBatch waits for) is
    stricter: random loss never makes a silence, so only the mixer's answer
    with the value written confirms it. Until then it is written again, ever
    less often, and given up after maxWrites writes; each of its batches
    learns the outcome.

    Only the rules live here; the caller sends and asks. Times are passed in
    (milliseconds of a monotonic clock) so that the rules can be exercised
    without waiting. Any thread may call; calls never call back but to
    tell the batches, and that never under the lock (a batch that settles
    reports at once).
*/
class UnconfirmedEdits
{
public:
    /** A gap this long between two datagrams from the mixer is a silence:
        meters alone arrive every 50 or 100 ms. */
    static constexpr juce::uint32 silenceMs = 500;
    /** An edit counts as arrived once the mixer has been heard this long
        after it without a silence. */
    static constexpr juce::uint32 confirmMs = 300;
    /** How soon a check that went unanswered is asked again. */
    static constexpr juce::uint32 checkAgainMs = 500;
    /** Checks go out a few at a time, spaced out: after a scene load
        hundreds of edits may wait, and the link must not drown in them. */
    static constexpr size_t checksPerBurst = 4;
    static constexpr juce::uint32 burstSpacingMs = 20;
    /** A batch's write unanswered this long is written again; each further
        wait doubles, up to the longest. Over 30 % loss each way a round trip
        fails half the time, so a value is tried often enough that losing
        every try is next to impossible, and given up within about half a
        minute when the mixer keeps another value. */
    static constexpr juce::uint32 firstRewriteMs = 500;
    static constexpr juce::uint32 longestRewriteMs = 2000;
    static constexpr int maxWrites = 16;
    /** Rewrites per call: a scene's worth must not go out in one burst. */
    static constexpr size_t rewritesPerTurn = 16;

    /** A value as the mixer and the editor hold it: the index, or the text of
        a Text parameter. */
    struct Value
    {
        int index = 0;
        std::string text;

        bool operator== (const Value&) const = default;
        static Value of (const Parameter& param);
    };

    enum class Verdict
    {
        apply,      ///< take the mixer's value, as always
        keep,       ///< keep the editor's value; nothing to do now
        sendAgain,  ///< the edit was lost: send the editor's value again
        askUser     ///< both sides changed it: ask which one stays
    };

    /** An edit of param has just been sent to the mixer; batches wait for
        the mixer to confirm it. */
    void sent (const Parameter& param, juce::uint32 now, const WriteBatches& batches = {});
    /** The batch writes whose answer is overdue, to be written again now.
        Those tried maxWrites times are given up: their batches learn it. */
    std::vector<const Parameter*> rewritesDue (juce::uint32 now);
    /** A datagram from the mixer has arrived (now is its arrival on the
        network, not when it was handled). Returns the parameters whose value
        is to be asked of the mixer now. */
    std::vector<const Parameter*> heard (juce::uint32 now);
    /** The mixer reports value for param: what to do with it. */
    Verdict reported (const Parameter& param, const Value& value, juce::uint32 now);
    /** The user has answered the question about param (askUser); returns the
        next parameter to ask about, if another conflict waits. */
    const Parameter* answered (const Parameter& param);

    /** What the mixer was last heard to hold for param. */
    std::optional<Value> mixerValue (const Parameter& param) const;
    bool isUnconfirmed (const Parameter& param) const;
    /** The connection is gone: the edits that keeps keeps stay, to be
        checked once the same mixer is heard again (a silence like any
        other, only longer); the others go. The batch writes still waiting
        count as unconfirmed for their batches. */
    void suspend (const std::function<bool (const Parameter&)>& keeps);
    /** Forgets everything: a connection to another mixer. The batch writes
        still waiting count as unconfirmed. */
    void clear();
    /** The parameters of the edits not confirmed yet, by path. */
    std::vector<std::string> unconfirmedPaths() const;

private:
    enum class State
    {
        sent,       // on its way, confirmed by the mixer's traffic after it
        checking,   // a silence came between: the mixer's report decides
        asking,     // the user is being asked
        waiting     // to be asked once the open question is answered
    };

    struct Edit
    {
        Value value;
        std::optional<Value> before; // the mixer's value before the edit, when known
        State state = State::sent;
        juce::uint32 time = 0;       // of the send, or of the last check
        bool due = false;            // a check waits for its turn to go out
        std::vector<Value> sentValues; // every value this edit sent, oldest first
        WriteBatches batches;        // waiting for the mixer's answer
        int writes = 0;              // of the last value, for a batch
        juce::uint32 rewriteAt = 0;

        bool awaitsAnswer() const noexcept { return ! batches.empty(); }

        bool isOwn (const Value& v) const;
        bool isOwnOrBefore (const Value& v) const;
    };

    Verdict check (const Parameter& param, Edit& edit, const Value& reported, juce::uint32 now);
    /** reported's verdict, under the lock; the batches the answer confirms
        are handed back to be told outside it. */
    Verdict judge (const Parameter& param, const Value& value, juce::uint32 now, WriteBatches& confirmedFor);
    Verdict checkAnswer (const Parameter& param, Edit& edit, const Value& reported, WriteBatches& confirmedFor);
    static void joinBatches (Edit& edit, const WriteBatches& batches, juce::uint32 now);
    std::vector<const Parameter*> takeDueChecks (juce::uint32 now);
    const Parameter* nextQuestion (const Parameter& param,
                                   std::vector<std::pair<const Parameter*, WriteBatches>>& detached);
    /** Takes the batches off every edit; the caller tells them. */
    std::vector<std::pair<const Parameter*, WriteBatches>> detachBatches();
    static void tellUnconfirmed (const std::vector<std::pair<const Parameter*, WriteBatches>>& detached);

    mutable std::mutex lock;
    std::unordered_map<const Parameter*, Edit> edits;
    std::unordered_map<const Parameter*, Value> known; // what the mixer was last heard to hold
    std::optional<juce::uint32> lastHeard;
    std::optional<juce::uint32> lastBurst;
    bool questionOpen = false;
};

} // namespace orva
