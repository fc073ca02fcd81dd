/*
 * Loads scenes, applies presets and recalls snapshots over a link that loses datagrams or gets no
 * answers, and checks both the values and the reports shown to the user. LoadingEditor keeps the
 * latest WriteBatch the queue announces, so a test can wait until that load has settled and read
 * its tally. The mixer is either the simulator with a set loss rate or a plain socket that
 * confirms only what the test chooses. What really arrived is read back by a separate client.
 */
#include "ConnectionTestSupport.h"

#include "model/Strip.h"
#include "model/StripMix.h"
#include "model/SnapshotEntry.h"
#include "model/SnapshotStore.h"
#include "model/WriteBatch.h"
#include "scenes/BuiltInPresets.h"
#include "scenes/FileDialogActions.h"
#include "scenes/SceneFiles.h"

#include <osc/OscReceivedElements.h>

#include <algorithm>
#include <map>

namespace orva::test
{

namespace
{
    /** A scene of 32 values: the faders of channels 1 to 16 at levels of
        their own, and those channels muted. */
    std::string sceneOf32Values()
    {
        // Channel 1 gets -29.0 dB and channel 16 gets -14.0. As no two levels are equal, a value
        // that landed on a neighbouring channel would be noticed.
        std::string text;
        for (int ch = 1; ch <= 16; ++ch)
        {
            // The two lines take 41 characters and the terminator, so 64 is enough; snprintf would
            // cut a longer text short without failing here.
            char line[64];
            std::snprintf (line, sizeof (line), "/ch/%02d/mix/fader %+.1f\n/ch/%02d/mix/on OFF\n", ch,
                           -30.0 + ch, ch);
            text += line;
        }
        return text;
    }

    /** A file the test removes. */
    struct SceneFile
    {
        // The member's initializer has already chosen the file name when this body runs. Tests
        // declare the scene before the editor, so the file is deleted after the editor is gone.
        explicit SceneFile (const std::string& text)
        {
            file.replaceWithText (text);
        }
        ~SceneFile() { file.deleteFile(); }

        juce::File file = juce::File::createTempFile (".scn");
    };

    /** The editor's connection side with the scene files and their
        dialogs' reports, as the pages wire them; every load's batch is
        kept to be watched. */
    struct LoadingEditor
    {
        explicit LoadingEditor (int mixerPort) : editor (mixerPort)
        {
            // The lock covers batch between this callback and lastBatch(), which the test polls
            // while loads are under way.
            editor.queue.setJobWatcher ([this] (const std::shared_ptr<WriteBatch>& b) {
                const std::lock_guard<std::mutex> guard (lock);
                batch = b;
            });
        }

        // The watcher captures this and uses lock and batch, which are destroyed before the editor
        // and its queue; it has to be removed while they still exist.
        ~LoadingEditor() { editor.queue.setJobWatcher ({}); }

        // Returns a shared pointer of its own, so the batch stays alive for the caller even if a
        // later job replaces the member.
        std::shared_ptr<WriteBatch> lastBatch()
        {
            const std::lock_guard<std::mutex> guard (lock);
            return batch;
        }

        bool loadAndSettle (const juce::File& file, int timeoutMs)
        {
            if (! actions.loadScene (file))
                return false;
            // The null check covers the time before the watcher has been called. False means
            // either that the load was refused or that the time ran out.
            return waitUntil ([&] { auto b = lastBatch(); return b != nullptr && b->isSettled(); }, nullptr, timeoutMs);
        }

        std::vector<std::string> reports() const
        {
            std::vector<std::string> texts;
            // Other questions, such as the one at connecting, are in the same history, so the two
            // load titles pick out the reports.
            for (const auto& q : editor.questions.history())
                if (q.title == FileDialogActions::loadIncompleteTitle || q.title == FileDialogActions::loadCancelledTitle)
                    texts.push_back (q.message);
            return texts;
        }

        EditorStack editor;
        SceneFiles files { *editor.mixer, editor.queue };
        FileDialogActions actions { files, editor.questions };
        std::mutex lock;
        std::shared_ptr<WriteBatch> batch;
    };

    /** The index the mixer holds for p, read as a second client; -1 without an answer. */
    int onTheMixer (MixerReader& reader, const Parameter& p)
    {
        const auto d = reader.read (p.path, 100);
        if (d.empty())
            return -1;
        const osc::ReceivedMessage m (osc::ReceivedPacket (d.data(), (osc::osc_bundle_element_size_t) d.size()));
        const auto arg = m.ArgumentsBegin();
        // Switches answer with an integer that is the index itself, faders with a float that has
        // to be mapped back to one.
        return arg->IsInt32() ? arg->AsInt32() : OscMessages::indexForNormalized (p, arg->AsFloat());
    }
}

TEST (LossyLoad, EveryValueOfASceneReachesTheMixerThroughLossAndTheLoadSaysNothingMore)
{
    const SceneFile scene (sceneOf32Values());

    for (const char* loss : { "5", "15", "30" })
    {
        SCOPED_TRACE (std::string (loss) + " % loss");
        // The seed is the same for the three rates, so that a run can be repeated.
        SimChild sim ({ "--bind", "127.0.0.1", "--loss", loss, "--loss-seed", "7" });
        ASSERT_TRUE (sim.started);
        LoadingEditor e (sim.port);
        e.editor.sub.startThread();
        e.editor.questions.script ({ 2 }); // "Cancel": the mixer's values stay as they are
        ASSERT_TRUE (e.editor.connectTo ("127.0.0.1"));
        ASSERT_TRUE (e.editor.waitForTransfer());

        ASSERT_TRUE (e.loadAndSettle (scene.file, 60000));
        const auto tally = e.lastBatch()->getTally();
        EXPECT_EQ (tally.written, 32);
        // Written counts the scene's values and confirmed the answers to them; under loss the two
        // are equal only if lost writes were made good.
        EXPECT_EQ (tally.confirmed, 32) << e.lastBatch()->describe();
        // The streamed text is evaluated only when the check fails, and then front() has an
        // element.
        EXPECT_TRUE (e.reports().empty()) << e.reports().front();

        MixerReader reader (sim.port);
        std::vector<std::string> missing;
        for (int ch = 0; ch < 16; ++ch)
            for (const auto* p : { e.editor.mixer->channels[ch]->mix->fader, e.editor.mixer->channels[ch]->mix->on })
                if (onTheMixer (reader, *p) != p->getIndex())
                    missing.push_back (p->path);
        EXPECT_TRUE (missing.empty()) << missing.size() << " not on the mixer, the first " << missing.front();
    }
}

namespace
{
    /** The loading editor against a mixer played by the test. */
    struct LoadAgainstSilentMixer : ::testing::Test
    {
        // Marks the connection as up directly, without the connect question, since the test's
        // socket would not answer a search for mixers.
        LoadAgainstSilentMixer()
        {
            e.editor.com.setRemoteAddress ("127.0.0.1");
            e.editor.com.setConnected (true);
            e.editor.sub.startThread();
        }

        // Declared before the editor, which needs its port, and so still open while the editor
        // shuts down.
        PeerSocket mixer;
        LoadingEditor e { mixer.port() };
    };
}

TEST_F (LoadAgainstSilentMixer, WhatTheMixerNeverConfirmsIsWrittenAgainThenReportedWithItsCountAndFirstNode)
{
    const SceneFile scene ("/ch/01/mix/fader -10.0\n/ch/02/mix/fader -11.0\n/ch/03/mix/fader -12.0\n");
    ASSERT_TRUE (e.actions.loadScene (scene.file));

    // The mixer takes and answers the first channel's writes only.
    std::map<std::string, int> writes;
    const auto reported = [&] { return ! e.reports().empty(); };
    // The signed difference stays right when the millisecond counter wraps: at 4294967000 the
    // deadline becomes 59704, and the difference is still 60000.
    const auto deadline = juce::Time::getMillisecondCounter() + 60000;
    while (! reported() && (juce::int32) (deadline - juce::Time::getMillisecondCounter()) > 0)
    {
        // A short wait, so that the loop looks for the report again even when nothing arrives.
        const auto d = mixer.receive (50);
        if (d.empty() || d[0] != '/')
            continue;
        // An OSC address ends at its first null byte, so c_str() leaves the address without type
        // tags and arguments.
        const std::string address (d.c_str());
        if (address.rfind ("/ch/", 0) != 0)
            continue;
        ++writes[address];
        if (address == "/ch/01/mix/fader")
            mixer.sendTo (e.editor.com.getConnection().getLocalPort(), d);
    }

    ASSERT_TRUE (reported());
    ASSERT_EQ (e.reports().size(), 1u);
    EXPECT_NE (e.reports()[0].find ("1 of 3 values confirmed by the mixer, 2 not: the first /ch/02/mix/fader"),
               std::string::npos)
        << e.reports()[0];
    EXPECT_EQ (writes["/ch/01/mix/fader"], 1) << "answered at once: never written again";
    // The count includes the first write, so maxWrites is the total and not the number of repeats.
    EXPECT_EQ (writes["/ch/02/mix/fader"], UnconfirmedEdits::maxWrites);
    EXPECT_EQ (writes["/ch/03/mix/fader"], UnconfirmedEdits::maxWrites);
}

// A built-in preset or a snapshot recall that the mixer never confirms,
// after all its writes, says so as a load does: with the count and the
// first node, under a title of its own.
TEST_F (LoadAgainstSilentMixer, APresetOrRecallTheMixerNeverConfirmsIsReportedWithItsCountAndFirstNode)
{
    // Hides the fixture's socket of the same name, which nobody reads or answers from in this
    // test: hence the "0 of" in the expected texts.
    auto& mixer = *e.editor.mixer;
    struct Case
    {
        const char* what;
        std::function<void()> apply;
        const char* title;
        std::string start, firstNode;
    };
    const Case cases[] = {
        { "gate preset", [&] { BuiltInPresets::applyGatePreset (*mixer.channels[0], 1, &e.editor.questions); },
          BuiltInPresets::incompleteTitle, "Ch 01 gate preset 1: 0 of ", "the first /ch/01/gate/" },
        { "comp preset", [&] { BuiltInPresets::applyDynPreset (*mixer.channels[1], 2, &e.editor.questions); },
          BuiltInPresets::incompleteTitle, "Ch 02 comp preset 2: 0 of ", "the first /ch/02/dyn/" },
        { "recall", [&] { mixer.snap->recall (3, e.editor.questions); },
          SnapshotStore::recallIncompleteTitle, "Snapshot 3 recall: 0 of 1 values confirmed by the mixer, 1 not",
          "the first /-snap/load" },
    };

    // All at once: each waits out its own resends.
    const auto before = e.editor.questions.history().size();
    for (const auto& c : cases)
        c.apply();
    const auto told = [&] { return e.editor.questions.history().size() >= before + std::size (cases); };
    EXPECT_TRUE (waitUntil (told, nullptr, 60000));

    const auto history = e.editor.questions.history();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The reports may come in another order than the cases, so each is found by the beginning
        // of its message.
        const auto report = std::find_if (history.begin() + (long) before, history.end(), [&] (const auto& q) {
            return q.message.rfind (c.start, 0) == 0;
        });
        ASSERT_NE (report, history.end());
        EXPECT_EQ (report->title, c.title);
        EXPECT_NE (report->message.find (" values confirmed by the mixer"), std::string::npos) << report->message;
        EXPECT_NE (report->message.find (c.firstNode), std::string::npos) << report->message;
    }
}

TEST (LossyRecall, TheEditorReadsBackWhatARecallChangedThoughTheMixersReportsOfItWereLost)
{
    SimChild sim ({ "--bind", "127.0.0.1", "--loss", "15", "--loss-seed", "3" });
    ASSERT_TRUE (sim.started);

    // On the mixer, as another client: the faders stored in slot 1 with
    // every scope item, then moved elsewhere.
    MixerReader reader (sim.port);
    // A tree without a connection, used only to hold the values that the second client writes.
    auto scratch = buildMixerTree();
    // 400 for the first channel up to 700 for the sixteenth; none equals the 100 written later, so
    // a fader that was not recalled is recognised.
    const auto stored = [] (int ch) { return 400 + 20 * ch; };
    for (int ch = 0; ch < 16; ++ch)
    {
        scratch->channels[ch]->mix->fader->setIndex (stored (ch));
        ASSERT_TRUE (reader.write (*scratch->channels[ch]->mix->fader));
    }
    const std::string everything (59, '+');
    scratch->snap->items[0]->scope->setText (everything.data(), (int) everything.size());
    scratch->snap->name->setText ("Recalled", 8);
    scratch->snap->save->setIndex (1);
    // The save comes last: the slot's scope and name have to be on the mixer before it stores.
    for (auto* p : { scratch->snap->items[0]->scope, scratch->snap->name, scratch->snap->save })
        ASSERT_TRUE (reader.write (*p));
    for (int ch = 0; ch < 16; ++ch)
    {
        scratch->channels[ch]->mix->fader->setIndex (100);
        ASSERT_TRUE (reader.write (*scratch->channels[ch]->mix->fader));
    }

    // Connected without a transfer, so that no walk reads the faders.
    EditorStack editor (sim.port);
    editor.sub.startThread();
    editor.questions.script ({ 2 });
    ASSERT_TRUE (editor.connectTo ("127.0.0.1"));
    ASSERT_TRUE (editor.waitForTransfer());
    // The editor must already know the slot's scope when it recalls, although no transfer was
    // made.
    ASSERT_EQ (std::string (editor.mixer->snap->items[0]->scope->textValue()), everything);

    editor.mixer->snap->recall (1, editor.questions);

    const auto recalled = [&] {
        for (int ch = 0; ch < 16; ++ch)
            if (editor.mixer->channels[ch]->mix->fader->getIndex() != stored (ch))
                return false;
        return true;
    };
    EXPECT_TRUE (waitUntil (recalled, nullptr, 20000));
    // Together with the faders above this shows that the recall itself led to the reading, not a
    // transfer.
    EXPECT_EQ (editor.local->sync->getIndex(), 0) << "no walk came by";
}

} // namespace orva::test
