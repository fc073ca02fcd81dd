#include "net/UnconfirmedEdits.h"

#include "model/Strip.h"
#include "model/StripConfig.h"
#include "model/StripMix.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/MixerTree.h"
#include "model/SnapshotStore.h"
#include "model/WriteBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace orva::test
{

namespace
{
    using Verdict = UnconfirmedEdits::Verdict;
    using Value = UnconfirmedEdits::Value;

    /** The rules on a real tree, the clock in the test's hand: the mixer's
        meters every 50 ms while the link is up. */
    class UnconfirmedEditsTest : public ::testing::Test
    {
    protected:
        /** The mixer heard every 50 ms from..to (inclusive); the checks asked for. */
        std::vector<const Parameter*> meters (juce::uint32 from, juce::uint32 to)
        {
            std::vector<const Parameter*> checks;
            for (auto t = from; t <= to; t += 50)
                for (auto* p : edits.heard (t))
                    checks.push_back (p);
            return checks;
        }

        /** The mixer reports the value the editor now holds for p (or index). */
        Verdict report (Parameter& p, int index, juce::uint32 now) { return edits.reported (p, { index, {} }, now); }

        /** An edit as the queue sends it: stored, then sent. */
        void edit (Parameter& p, int index, juce::uint32 now)
        {
            p.setIndex (index);
            edits.sent (p, now);
        }

        void rename (Parameter& p, const char* text, juce::uint32 now)
        {
            p.setText (text, (int) std::strlen (text));
            edits.sent (p, now);
        }

        std::unique_ptr<MixerRoot> root = buildMixerTree();
        Parameter& fader = *root->channels[0]->mix->fader;
        Parameter& mute = *root->channels[1]->mix->on;
        Parameter& name = *root->channels[2]->config->name;
        UnconfirmedEdits edits;
    };
}

TEST_F (UnconfirmedEditsTest, OverALinkThatStaysUpEditsAreConfirmedByTheTrafficAfterThem)
{
    meters (0, 1000);
    EXPECT_EQ (report (fader, 100, 1000), Verdict::apply) << "nothing unconfirmed: the mixer's word stands";

    edit (fader, 600, 1010);
    EXPECT_TRUE (edits.isUnconfirmed (fader));
    EXPECT_TRUE (meters (1050, 1250).empty());
    EXPECT_TRUE (edits.isUnconfirmed (fader)) << "heard too soon after the edit to count";
    EXPECT_TRUE (meters (1300, 2000).empty()) << "no checks without a silence";
    EXPECT_FALSE (edits.isUnconfirmed (fader));
    EXPECT_EQ (edits.mixerValue (fader)->index, 600) << "what the mixer holds now";

    // Another client moves it while an edit is on its way: as before, the
    // mixer's report is taken.
    edit (fader, 700, 2010);
    EXPECT_EQ (report (fader, 650, 2020), Verdict::apply);
    EXPECT_FALSE (edits.isUnconfirmed (fader));
}

TEST_F (UnconfirmedEditsTest, AReportOlderThanTheWriteChangesNothingUntilTheWritesAnswerOrAnotherValue)
{
    meters (0, 1000);
    report (fader, 100, 1000);

    // A move: the answers to its first writes and a read asked before it
    // come in after its last write, over a link that never went silent.
    edit (fader, 300, 1010);
    edit (fader, 350, 1020);
    edit (fader, 400, 1030);
    EXPECT_EQ (report (fader, 100, 1035), Verdict::keep) << "the value from before the move";
    EXPECT_EQ (report (fader, 300, 1040), Verdict::keep) << "an earlier write's echo";
    EXPECT_EQ (report (fader, 350, 1045), Verdict::keep);
    EXPECT_TRUE (edits.isUnconfirmed (fader));
    EXPECT_EQ (report (fader, 400, 1050), Verdict::apply) << "the last write's answer";
    EXPECT_FALSE (edits.isUnconfirmed (fader));
    EXPECT_EQ (report (fader, 100, 1060), Verdict::apply) << "after the answer, a change of another client";

    // A value the editor never sent is another client's, and stands.
    edit (fader, 500, 2000);
    EXPECT_EQ (report (fader, 650, 2010), Verdict::apply);
    EXPECT_FALSE (edits.isUnconfirmed (fader));

    // The write's answer lost: the traffic after it confirms the edit, and
    // from then on every report is the mixer's word again.
    meters (2050, 2950);
    edit (fader, 700, 3000);
    EXPECT_EQ (report (fader, 650, 3010), Verdict::keep);
    meters (3050, 3400);
    EXPECT_FALSE (edits.isUnconfirmed (fader));
    EXPECT_EQ (report (fader, 650, 3410), Verdict::apply);
}

TEST_F (UnconfirmedEditsTest, AfterASilenceEachLostEditIsCheckedAndSentAgainWithItsLastValue)
{
    meters (0, 1000);
    report (fader, 100, 1000);
    report (mute, 1, 1000);

    // One edit just before the link went (no meters after it), one during
    // the silence, moved twice; a third parameter the mixer never reported.
    edit (mute, 0, 1020);
    edit (fader, 300, 2000);
    edit (fader, 400, 3000);
    rename (name, "Kick", 3100);

    auto checks = meters (6000, 6000);
    std::sort (checks.begin(), checks.end());
    std::vector<const Parameter*> expected { &fader, &mute, &name };
    std::sort (expected.begin(), expected.end());
    EXPECT_EQ (checks, expected);

    // The mixer still holds what it had: the edits were lost.
    EXPECT_EQ (report (fader, 100, 6010), Verdict::sendAgain);
    EXPECT_EQ (report (mute, 1, 6010), Verdict::sendAgain);
    // One that did arrive is confirmed by the report.
    EXPECT_EQ (edits.reported (name, Value::of (name), 6010), Verdict::apply);
    EXPECT_FALSE (edits.isUnconfirmed (name));

    // Sent again, they count as fresh edits: confirmed by the traffic after.
    edits.sent (fader, 6011);
    edits.sent (mute, 6011);
    EXPECT_TRUE (meters (6050, 6400).empty());
    EXPECT_FALSE (edits.isUnconfirmed (fader));
    EXPECT_FALSE (edits.isUnconfirmed (mute));
    EXPECT_EQ (edits.mixerValue (fader)->index, 400);
}

TEST_F (UnconfirmedEditsTest, ACheckThatGoesUnansweredIsAskedAgainWhileTheMixerIsHeard)
{
    meters (0, 1000);
    edit (fader, 300, 1500);

    EXPECT_EQ (meters (5000, 5000), std::vector<const Parameter*> { &fader });
    EXPECT_TRUE (meters (5050, 5450).empty());
    EXPECT_EQ (meters (5500, 5500), std::vector<const Parameter*> { &fader });

    // An edit made while the check is out keeps it a check: the answer may
    // be of the time before it.
    edit (fader, 350, 5520);
    EXPECT_TRUE (meters (5550, 5950).empty());
    EXPECT_TRUE (edits.isUnconfirmed (fader));
    EXPECT_EQ (report (fader, 350, 5960), Verdict::apply);
}

TEST_F (UnconfirmedEditsTest, AValueTheMixerChangedMeanwhileIsPutToTheUserOneQuestionAtATime)
{
    meters (0, 1000);
    report (fader, 100, 1000);
    report (mute, 1, 1000);

    edit (fader, 300, 2000);
    edit (mute, 0, 2000);
    rename (name, "Kick", 2000); // the mixer's value before it is not known
    meters (5000, 5000);

    // Another client set both to something else meanwhile.
    EXPECT_EQ (report (fader, 200, 5010), Verdict::askUser);
    EXPECT_EQ (report (mute, 1, 5010), Verdict::sendAgain) << "unchanged on the mixer: no question";
    EXPECT_EQ (edits.reported (name, { 0, "Vox" }, 5010), Verdict::keep) << "waits for the open question";

    // Reports while the question is open leave the editor's value alone,
    // and the newest is the mixer's value to take.
    EXPECT_EQ (report (fader, 250, 5100), Verdict::keep);
    EXPECT_EQ (edits.mixerValue (fader)->index, 250);

    EXPECT_EQ (edits.answered (fader), &name);
    EXPECT_EQ (edits.answered (name), nullptr);
    EXPECT_FALSE (edits.isUnconfirmed (fader));
    EXPECT_FALSE (edits.isUnconfirmed (name));

    // A new connection starts with nothing unconfirmed and nothing known.
    edit (fader, 500, 6000);
    edits.clear();
    EXPECT_FALSE (edits.isUnconfirmed (fader));
    EXPECT_FALSE (edits.mixerValue (fader));
}

TEST_F (UnconfirmedEditsTest, AReportOfAValueTheEditorItselfSentIsNoConflictAndNeverTakenOverTheResend)
{
    // A check that went out mid move (a silence, or a stall that looked like
    // one) is answered with a value the editor sent itself, or a late answer
    // of the time before the edit arrives after the resend.
    struct Case { const char* what; int answer; int stale; };
    for (const auto& c : { Case { "an intermediate value of the move", 350, 100 },
                           Case { "the first value of the move", 300, 350 },
                           Case { "the value from before the move", 100, 300 } })
    {
        SCOPED_TRACE (c.what);
        edits.clear();
        meters (0, 1000);
        report (fader, 100, 1000);

        edit (fader, 300, 1010);
        EXPECT_EQ (meters (2000, 2000), std::vector<const Parameter*> { &fader });
        edit (fader, 350, 2010);
        edit (fader, 400, 2020);

        EXPECT_EQ (report (fader, c.answer, 2030), Verdict::sendAgain) << "the editor's own edit: no question";
        edits.sent (fader, 2031);

        EXPECT_EQ (report (fader, c.stale, 2040), Verdict::keep) << "stale: the resend decides";
        EXPECT_EQ (report (fader, 100, 2045), Verdict::keep);
        EXPECT_TRUE (edits.isUnconfirmed (fader));
        EXPECT_EQ (report (fader, 400, 2050), Verdict::apply) << "the resend arrived";
        EXPECT_FALSE (edits.isUnconfirmed (fader));
    }
}

TEST_F (UnconfirmedEditsTest, ChecksAfterASilenceGoOutAFewAtATimeAndEachBeforeAnyIsRepeated)
{
    std::vector<Parameter*> params;
    for (auto* strip : root->channels)
        params.insert (params.end(), { strip->mix->fader, strip->mix->on });
    ASSERT_GT (params.size(), 4 * UnconfirmedEdits::checksPerBurst);

    meters (0, 1000);
    for (auto* p : params)
        edit (*p, p->getIndex() == 1 ? 0 : 1, 1100);

    // Meters every 10 ms now: the pace is the rules', not the traffic's.
    std::vector<const Parameter*> asked;
    for (juce::uint32 t = 5000; asked.size() < params.size() && t < 8000; t += 10)
    {
        const auto checks = edits.heard (t);
        EXPECT_LE (checks.size(), UnconfirmedEdits::checksPerBurst) << "at " << t;
        asked.insert (asked.end(), checks.begin(), checks.end());
    }
    std::sort (asked.begin(), asked.end());
    EXPECT_EQ (std::adjacent_find (asked.begin(), asked.end()), asked.end()) << "one asked twice before all were asked";
    EXPECT_EQ (asked.size(), params.size());
}

TEST_F (UnconfirmedEditsTest, ABatchWriteCountsOnlyWhenTheMixerAnswersItsValueAndIsRewrittenEverLessOftenUntilGivenUp)
{
    auto batch = std::make_shared<WriteBatch> ("Scene");
    int settled = 0;
    batch->onSettled = [&] (const WriteBatch&) { ++settled; };
    for (auto* p : { &fader, &mute })
        batch->noted (*p);
    batch->finishApplying();

    fader.setIndex (600);
    mute.setIndex (0);
    edits.sent (fader, 1000, { batch });
    edits.sent (mute, 1000, { batch });

    // The traffic of a link that never falls silent confirms nothing, and
    // a report of another value (a late one, or the mixer's before the
    // write) is not taken.
    EXPECT_TRUE (meters (1050, 1450).empty());
    EXPECT_EQ (report (fader, 100, 1460), Verdict::keep);
    EXPECT_EQ (report (fader, 600, 1470), Verdict::apply);
    EXPECT_FALSE (edits.isUnconfirmed (fader));
    EXPECT_EQ (batch->getTally().confirmed, 1);

    // The unanswered one goes again after 0.5 s, 1 s, then every 2 s.
    std::vector<juce::uint32> rewrites;
    for (juce::uint32 t = 1000; t <= 60000; t += 10)
        if (! edits.rewritesDue (t).empty())
            rewrites.push_back (t - 1000);
    ASSERT_EQ ((int) rewrites.size(), UnconfirmedEdits::maxWrites - 1);
    EXPECT_EQ (rewrites[0], 500u);
    EXPECT_EQ (rewrites[1], 1500u);
    EXPECT_EQ (rewrites[2], 3500u);
    EXPECT_EQ (rewrites[3], 5500u);

    // Given up after its last try: the batch settles once, naming it.
    EXPECT_FALSE (edits.isUnconfirmed (mute));
    EXPECT_EQ (settled, 1);
    const auto tally = batch->getTally();
    EXPECT_EQ (tally.unconfirmed, 1);
    EXPECT_EQ (tally.firstUnconfirmed, mute.path);
    EXPECT_EQ (batch->describe(), "Scene: 1 of 2 values confirmed by the mixer, 1 not: the first /ch/02/mix/on");
}

// A recall the mixer carried out and set back to 0, its own answer lost on
// the way: the 0 confirms it, and it is never written again, as a second
// recall would undo what was changed since the first.
TEST_F (UnconfirmedEditsTest, ARecallSetBackToZeroIsConfirmedAndNeverWrittenAgain)
{
    auto& load = *root->snap->load;
    auto batch = std::make_shared<WriteBatch> ("Snapshot recall");
    batch->noted (load);
    batch->finishApplying();
    load.setIndex (5);
    edits.sent (load, 1000, { batch });

    EXPECT_EQ (report (load, 0, 1020), Verdict::apply);
    EXPECT_FALSE (edits.isUnconfirmed (load));
    EXPECT_EQ (batch->getTally().confirmed, 1);
    for (juce::uint32 t = 1000; t <= 60000; t += 10)
        EXPECT_TRUE (edits.rewritesDue (t).empty()) << t;
}

// Any other value's 0 is no answer to a write of another value.
TEST_F (UnconfirmedEditsTest, AZeroConfirmsOnlyACommandTheMixerSetsBack)
{
    auto batch = std::make_shared<WriteBatch> ("Scene");
    batch->noted (fader);
    batch->finishApplying();
    fader.setIndex (600);
    edits.sent (fader, 1000, { batch });

    EXPECT_EQ (report (fader, 0, 1020), Verdict::keep);
    EXPECT_TRUE (edits.isUnconfirmed (fader));
    EXPECT_EQ (edits.rewritesDue (1500).size(), 1u);
}

TEST_F (UnconfirmedEditsTest, ALostConnectionKeepsTheEditsForTheNextOneAndTellsTheBatchesWhatIsOpen)
{
    auto batch = std::make_shared<WriteBatch> ("Paste");
    batch->noted (name);
    batch->finishApplying();
    meters (0, 1000);
    report (fader, 100, 1000);
    edit (fader, 600, 1010);
    rename (name, "Vox", 1010);
    edits.sent (name, 1010, { batch });
    edit (mute, 0, 1010);

    edits.suspend ([&] (const Parameter& p) { return &p != &mute; }); // the mute as a command
    EXPECT_EQ (batch->getTally().unconfirmed, 1) << "the batch does not wait for a connection that went";
    EXPECT_EQ (edits.unconfirmedPaths(), (std::vector<std::string> { "/ch/01/mix/fader", "/ch/03/config/name" }));

    // Heard again: checked as after any silence, the mixer's old value
    // meaning lost, so sent again.
    const auto checks = meters (90000, 90000);
    EXPECT_EQ (checks.size(), 2u);
    EXPECT_EQ (report (fader, 100, 90010), Verdict::sendAgain);

    edits.clear();
    EXPECT_TRUE (edits.unconfirmedPaths().empty());
}

} // namespace orva::test
