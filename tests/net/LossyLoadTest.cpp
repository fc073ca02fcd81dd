#include "ConnectionTestSupport.h"

#include "model/Strip.h"
#include "model/StripMix.h"
#include "model/WriteBatch.h"
#include "scenes/FileDialogActions.h"
#include "scenes/SceneFiles.h"

#include <osc/OscReceivedElements.h>

namespace orva::test
{

namespace
{
    /** A scene of 32 values: the faders of channels 1 to 16 at levels of
        their own, and those channels muted. */
    std::string sceneOf32Values()
    {
        std::string text;
        for (int ch = 1; ch <= 16; ++ch)
        {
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
            editor.queue.setJobWatcher ([this] (const std::shared_ptr<WriteBatch>& b) {
                const std::lock_guard<std::mutex> guard (lock);
                batch = b;
            });
        }

        ~LoadingEditor() { editor.queue.setJobWatcher ({}); }

        std::shared_ptr<WriteBatch> lastBatch()
        {
            const std::lock_guard<std::mutex> guard (lock);
            return batch;
        }

        bool loadAndSettle (const juce::File& file, int timeoutMs)
        {
            if (! actions.loadScene (file))
                return false;
            return waitUntil ([&] { auto b = lastBatch(); return b != nullptr && b->isSettled(); }, nullptr, timeoutMs);
        }

        std::vector<std::string> reports() const
        {
            std::vector<std::string> texts;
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
        return arg->IsInt32() ? arg->AsInt32() : OscMessages::indexForNormalized (p, arg->AsFloat());
    }
}

TEST (LossyLoad, EveryValueOfASceneReachesTheMixerThroughLossAndTheLoadSaysNothingMore)
{
    const SceneFile scene (sceneOf32Values());

    for (const char* loss : { "5", "15", "30" })
    {
        SCOPED_TRACE (std::string (loss) + " % loss");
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
        EXPECT_EQ (tally.confirmed, 32) << e.lastBatch()->describe();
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

} // namespace orva::test
