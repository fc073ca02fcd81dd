/*
 * Checks the journal's undo and redo on a small tree of three parameters, following changes as far
 * as a test mixer link. A setter's message goes to the tree's root, which runs a test's hook and
 * then passes it to the queue; draining the queue makes the link note the parameter with its index
 * at that moment. Setting a value records nothing here, so a test pairs each user edit with a
 * journal record and plays other clients by setting values as from the mixer. The capacity and
 * label tests do without the fixture.
 */
#include "model/EditJournal.h"
#include "model/ChangeQueue.h"
#include "model/MixerLink.h"
#include "model/MixerWords.h"
#include "model/Parameter.h"
#include "model/TreeNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace orva;

namespace
{
    /** What reached the mixer: each sent parameter with its value then. */
    struct SentLink : MixerLink
    {
        bool isConnected() const noexcept override { return true; }
        void sendParameter (const Parameter& p) noexcept override { sent.emplace_back (&p, p.getIndex()); }
        void applyPacket (const char*, int) noexcept override {}
        std::vector<std::pair<const Parameter*, int>> sent;
    };

    struct NullSink : ChangeSink
    {
        void post (const ChangeMessage&, bool) override {}
    };

    /** Hands the tree's announcements to the queue, after letting a test
        react to them the moment a setter posts them. */
    struct HookRoot : TreeNode, ChangeSink
    {
        explicit HookRoot (ChangeQueue& q) : TreeNode ("/", 0, 0), queue (q) {}
        // The root is its own sink. The cast is needed because this method is const while posting
        // changes state; it is valid since the fixture's root is not a const object.
        ChangeSink* changeSink() const noexcept override { return const_cast<HookRoot*> (this); }
        void post (const ChangeMessage& m, bool dedupe) override
        {
            // Calling an empty std::function throws, and only one test sets the hook.
            if (onPost)
                onPost (m);
            queue.post (m, dedupe);
        }
        ChangeQueue& queue;
        std::function<void (const ChangeMessage&)> onPost;
    };

    struct JournalFixture : ::testing::Test
    {
        JournalFixture()
        {
            auto* mix = root.appendChild (new TreeNode ("mix", 16, 0));
            fader = mix->appendChild (Parameter::real ("fader", 1, 0, 0, 1024, "#f", Parameter::unitDb));
            pan = mix->appendChild (Parameter::real ("pan", 2, -100, 100, 101, "%+f"));
            mute = mix->appendChild (Parameter::enumeration ("on", 0, MixerWords::offOn));
            root.buildPaths();
            queue.setLink (&link);
            // Index 0 is the lowest position, not a neutral value: -oo dB for the fader, -100 for
            // pan, OFF for mute.
            for (auto* p : { fader, pan, mute })
                p->setIndexFromMixer (0);
            // Drains and drops whatever the set-up queued, so a test's first list holds only its
            // own changes.
            sentToMixer();
        }

        /** A control's edit as a page makes it: the setter, then the record. */
        void edit (Parameter* p, int index)
        {
            // Must be read before the setter runs, as it is the value undo goes back to.
            const int before = p->getIndex();
            p->setIndex (index);
            journal.record (*p, before, p->getIndex());
        }

        std::vector<std::pair<const Parameter*, int>> sentToMixer()
        {
            // The queue is worked off on the test's own thread, so the list is complete on return.
            while (queue.processOne()) {}
            // Leaves the link's list empty, so each call returns only what was sent since the last
            // one.
            return std::exchange (link.sent, {});
        }

        std::vector<int> values() const { return { fader->getIndex(), pan->getIndex(), mute->getIndex() }; }

        // Members are constructed in this order: the queue takes gui and the root takes the queue,
        // so each must follow what it refers to.
        NullSink gui;
        ChangeQueue queue { gui };
        HookRoot root { queue };
        SentLink link;
        EditJournal journal;
        Parameter* fader;
        Parameter* pan;
        Parameter* mute;
    };

    using Sent = std::vector<std::pair<const Parameter*, int>>;
    using Paths = std::vector<std::string>;
}

TEST_F (JournalFixture, GesturesMakeOneStepEachAndUndoAllRestoresTheUsersValues)
{
    // b: begin a step, e: end it, u: the user's edit, m: a value from the mixer
    struct Action { char what; int param; int index; };
    struct Case
    {
        const char* gesture;
        std::vector<Action> actions;
        int steps;
        const char* lastName;
        // Indices in the order of values(): fader, pan, mute. A value the mixer set stays, such as
        // the 9 for pan during a drag.
        std::vector<int> afterUndoingAll;
    };
    // A step that changed one parameter is named with its first and last value, so 0, 100, 511,
    // 1023 reads -oo dB to +10.0 dB. With several parameters the given name stands alone. An inner
    // begin and end join the outer step.
    const std::vector<Case> cases {
        { "a drag", { { 'b', 0, 0 }, { 'u', 0, 100 }, { 'u', 0, 511 }, { 'u', 0, 1023 }, { 'e', 0, 0 } },
          1, "Ch 01 fader -oo dB \xe2\x86\x92 +10.0 dB", { 0, 0, 0 } },
        { "a wheel burst back to where it began", { { 'b', 0, 0 }, { 'u', 1, 3 }, { 'u', 1, 0 }, { 'e', 0, 0 } },
          0, "", { 0, 0, 0 } },
        { "a preset load", { { 'b', 0, 0 }, { 'u', 0, 511 }, { 'u', 1, 60 }, { 'u', 2, 1 }, { 'e', 0, 0 } },
          1, "Ch 01 fader", { 0, 0, 0 } },
        { "typed values outside a gesture", { { 'u', 0, 1023 }, { 'u', 2, 1 } },
          2, "Mix on OFF \xe2\x86\x92 ON", { 0, 0, 0 } },
        { "a load inside a drag", { { 'b', 0, 0 }, { 'u', 0, 511 }, { 'b', 0, 0 }, { 'u', 1, 7 }, { 'e', 0, 0 },
                                    { 'u', 0, 1023 }, { 'e', 0, 0 } },
          1, "Ch 01 fader", { 0, 0, 0 } },
        { "a mixer value during a drag", { { 'b', 0, 0 }, { 'u', 0, 511 }, { 'm', 1, 9 }, { 'e', 0, 0 } },
          1, "Ch 01 fader -oo dB \xe2\x86\x92 -10.0 dB", { 0, 9, 0 } },
        { "mixer values alone", { { 'm', 0, 300 }, { 'm', 2, 1 } },
          0, "", { 300, 0, 1 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.gesture);
        Parameter* const params[] = { fader, pan, mute };
        for (auto* p : params)
            p->setIndexFromMixer (0);
        // Drops the redo steps the previous case left, which would otherwise count towards this
        // one.
        journal.clear();

        for (const auto& a : c.actions)
        {
            if (a.what == 'b')
                journal.beginStep ("Ch 01 fader");
            else if (a.what == 'e')
                journal.endStep();
            else if (a.what == 'u')
                edit (params[a.param], a.index);
            else
                params[a.param]->setIndexFromMixer (a.index);
        }

        EXPECT_EQ (journal.undoCount(), c.steps);
        EXPECT_STREQ (journal.undoName(), c.lastName);
        while (journal.canUndo())
            EXPECT_EQ (journal.undo(), Paths {});
        EXPECT_EQ (values(), c.afterUndoingAll);
        EXPECT_EQ (journal.redoCount(), c.steps);
    }
}

TEST_F (JournalFixture, RepeatedEditsOfOneParameterCollapseAndReachTheMixerThroughTheQueue)
{
    journal.beginStep ("Ch 01 fader");
    for (int i : { 100, 200, 300, 400 })
        edit (fader, i);
    journal.endStep();
    // Discards the drag's own traffic, so the next list shows what undo sends.
    sentToMixer();

    EXPECT_EQ (journal.undo(), Paths {});
    EXPECT_EQ (sentToMixer(), (Sent { { fader, 0 } }));
    EXPECT_EQ (journal.redo(), Paths {});
    EXPECT_EQ (sentToMixer(), (Sent { { fader, 400 } }));
}

TEST_F (JournalFixture, NothingIsRecordedWhileTheJournalAppliesAStep)
{
    edit (pan, 10);
    // Two steps are needed: undoing one must leave exactly one on each side. A step recorded by
    // the hook would upset both counts.
    edit (fader, 500);
    // A control that reports every change it is shown as the user's edit.
    root.onPost = [this] (const ChangeMessage& m) { journal.record (*m.parameter(), -1, m.parameter()->getIndex()); };

    journal.undo();
    EXPECT_EQ (journal.undoCount(), 1);
    EXPECT_EQ (journal.redoCount(), 1);
    journal.redo();
    EXPECT_EQ (journal.undoCount(), 2);
    EXPECT_EQ (journal.redoCount(), 0);
}

TEST_F (JournalFixture, AValueAnotherClientChangedSinceIsLeftAndReported)
{
    journal.beginStep ("Load preset");
    edit (fader, 700);
    edit (pan, 40);
    journal.endStep();
    // Pan no longer holds the 40 the step left, so undo must not touch it, while the fader still
    // goes from 700 to 0.
    pan->setIndexFromMixer (90);
    sentToMixer();

    EXPECT_EQ (journal.undo(), Paths { "/mix/pan" });
    EXPECT_EQ (values(), (std::vector<int> { 0, 90, 0 }));
    EXPECT_EQ (sentToMixer(), (Sent { { fader, 0 } }));

    // Redo keeps the same rule the other way: pan holds 90, not the 0 from before the step, and is
    // reported again.
    EXPECT_EQ (journal.redo(), Paths { "/mix/pan" });
    EXPECT_EQ (values(), (std::vector<int> { 700, 90, 0 }));
}

TEST_F (JournalFixture, ANewStepEndsRedoButAStepThatChangedNothingDoesNot)
{
    edit (fader, 100);
    edit (fader, 200);
    journal.undo();
    ASSERT_TRUE (journal.canRedo());

    // Pan goes 0, 5, 0, so the step ends with no net change and is dropped, leaving redo as it
    // was.
    journal.beginStep ("Ch 01 pan");
    edit (pan, 5);
    edit (pan, 0);
    journal.endStep();
    EXPECT_TRUE (journal.canRedo());

    edit (mute, 1);
    EXPECT_FALSE (journal.canRedo());
    EXPECT_EQ (journal.redo(), Paths {});
    EXPECT_EQ (values(), (std::vector<int> { 100, 0, 1 }));
    // The fader's first edit and the mute; the undone 200 is gone for good.
    EXPECT_EQ (journal.undoCount(), 2);
}

TEST_F (JournalFixture, ClearForgetsEverythingAndAnOpenGestureStartsAfresh)
{
    edit (fader, 100);
    edit (fader, 200);
    journal.undo();
    journal.beginStep ("Ch 01 pan");
    edit (pan, 5);
    journal.clear();
    EXPECT_FALSE (journal.canUndo());
    EXPECT_FALSE (journal.canRedo());
    // With nothing to undo the call changes nothing and reports no paths, even while a gesture is
    // open.
    EXPECT_EQ (journal.undo(), Paths {});

    // The gesture outlives the clear, but its step now starts from 5, the value pan had then. Undo
    // therefore gives 5, not 0.
    edit (pan, 8);
    journal.endStep();
    EXPECT_EQ (journal.undoCount(), 1);
    journal.undo();
    EXPECT_EQ (values(), (std::vector<int> { 100, 5, 0 }));
}

TEST (EditJournal, KeepsTheLastThousandSteps)
{
    TreeNode root ("/", 0, 0);
    auto* fader = root.appendChild (Parameter::real ("fader", 1, 0, 0, 1024, "#f"));
    EditJournal journal;
    for (int i = 1; i <= EditJournal::stepCapacity + 5; ++i)
    {
        const int before = fader->getIndex();
        fader->setIndex (i);
        journal.record (*fader, before, i);
    }

    EXPECT_EQ (journal.undoCount(), EditJournal::stepCapacity);
    while (journal.canUndo())
        journal.undo();
    // The five oldest steps were dropped, so the oldest one kept is 5 to 6 and undoing everything
    // stops at 5.
    EXPECT_EQ (fader->getIndex(), 5);
}

TEST (EditJournal, LargeStepsGiveWayOldestFirstWhenTheirEditsFillThePool)
{
    TreeNode root ("/", 0, 0);
    std::vector<Parameter*> params;
    for (int i = 0; i < 1000; ++i)
        params.push_back (root.appendChild (Parameter::integer ("x", i, 0, 1000)));
    EditJournal journal;

    // Each load edits all 1000 parameters, so the pool holds editCapacity / 1000 whole loads and
    // five more must push out the first five.
    const int loads = EditJournal::editCapacity / 1000 + 5;
    for (int load = 1; load <= loads; ++load)
    {
        journal.beginStep ("Load scene");
        for (auto* p : params)
        {
            const int before = p->getIndex();
            p->setIndex (load);
            journal.record (*p, before, load);
        }
        journal.endStep();
    }

    const int kept = EditJournal::editCapacity / 1000;
    EXPECT_EQ (journal.undoCount(), kept);
    while (journal.canUndo())
        EXPECT_EQ (journal.undo(), Paths {});
    // Every parameter has to stop at the same load, here 5: a step given up only in part would
    // leave them at different values.
    for (auto* p : params)
        ASSERT_EQ (p->getIndex(), loads - kept);
}

TEST (EditJournal, LabelsReadAsTheUserNamesTheParameter)
{
    // An inner "mix" is left out, as is the "st" of the main strip, but a leading "mix" stays:
    // "/mix/on" gives "Mix on". An empty path gives an empty label.
    const std::pair<const char*, const char*> cases[] {
        { "/ch/03/mix/fader", "Ch 03 fader" },
        { "/bus/02/eq/1/g", "Bus 02 eq 1 g" },
        { "/main/st/mix/on", "Main st on" },
        { "/mix/on", "Mix on" },
        { "/config/mute/4", "Config mute 4" },
        { "", "" },
    };
    for (const auto& [path, label] : cases)
        EXPECT_EQ (EditJournal::label (path), label) << path;
}
