#include "model/EditRecorder.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"
#include "model/MixerRoot.h"
#include "model/EditorPreferences.h"
#include "model/MixerStatus.h"
#include "model/SnapshotEntry.h"
#include "model/SnapshotStore.h"
#include "model/MixerTree.h"
#include "model/Parameter.h"
#include "model/StripMix.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <utility>
#include <thread>
#include <vector>

namespace juce
{
    // JUCE's own step of its message loop: a load's step is recorded on the
    // message thread, after the queue thread has applied it.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

using namespace orva;

namespace
{
    /** The recorder on a whole mixer tree, on this thread as the message
        thread; the test holds the mouse button itself. */
    struct RecorderFixture : ::testing::Test
    {
        RecorderFixture()
        {
            juce::MessageManager::getInstance();
            recorder.start ([this] { return buttonDown; });
        }
        ~RecorderFixture() override { juce::MessageManager::deleteInstance(); }

        Parameter& fader (int ch) { return *mixer->channels[ch]->mix->fader; }
        Parameter& mute (int ch) { return *mixer->channels[ch]->mix->on; }

        std::unique_ptr<MixerRoot> mixer = buildMixerTree();
        EditJournal journal;
        EditRecorder recorder { journal, *mixer };
        bool buttonDown = false;
    };
}

TEST_F (RecorderFixture, GesturesAreStepsAndOnlyTheUsersOwnEditsAreRecorded)
{
    // d: button down (the control hears it first), D: the editor hears the
    // press, u: button up; f/m: the user sets channel n's fader or mute;
    // F: a fader value from the mixer; s: a solo switch (a "/-" node);
    // t: the fader set on another thread; q: set as the editor goes offline;
    // b/e: an explicit step (a load, a paste).
    struct Case
    {
        const char* what;
        const char* script;
        int steps;
    };
    const std::vector<Case> cases {
        { "a drag", "dfffDfffu", 1 },
        { "a click that sets two values", "dDfmu", 1 },
        { "two drags", "dDfud Dfu", 2 },
        { "a wheel burst on one fader", "ffff", 1 },
        { "a burst, then another control", "fffm", 2 },
        { "a burst, then a press", "ffdDfu", 2 },
        { "values from the mixer", "FFF", 0 },
        { "a mixer value amid a drag", "dDfFfu", 1 },
        { "the solo switches", "ss", 0 },
        { "another thread", "tt", 0 },
        { "defaults put back offline", "qq", 0 },
        { "a paste", "bfmfme", 1 },
        { "a paste inside a press", "dDbfmeu", 1 },
    };

    int value = 100; // every setting a new value
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        recorder.clear();
        buttonDown = false;
        int ch = 0;
        for (const char* k = c.script; *k != 0; ++k)
        {
            ++value;
            switch (*k)
            {
                case 'd': buttonDown = true; break;
                case 'D': recorder.mouseWentDown(); break;
                case 'u': buttonDown = false; recorder.mouseWentUp(); break;
                case 'f': fader (ch).setIndex (value); break;
                case 'm': mute (ch).setIndex (1 - mute (ch).getIndex()); break;
                case 'F': fader (ch).setIndexFromMixer (value); break;
                case 's': mixer->stat->soloSwitches[0]->setIndex (value % 2); break;
                case 't': std::thread ([&] { fader (ch).setIndex (value); }).join(); break;
                case 'q': recorder.unrecorded ([&] { fader (ch).setIndex (value); }); break;
                case 'b': recorder.beginStep ("Paste"); break;
                case 'e': recorder.endStep(); break;
                case ' ': ++ch; break;
                default: FAIL() << *k;
            }
        }
        recorder.settle();
        EXPECT_EQ (journal.undoCount(), c.steps) << journal.undoName();
    }
}

TEST_F (RecorderFixture, UndoEndsAnOpenBurstAndTakesItBackWhole)
{
    const int before = fader (2).getIndex();
    for (int v = 300; v <= 340; v += 10)
        fader (2).setIndex (v);
    EXPECT_TRUE (recorder.canUndo());
    EXPECT_EQ (recorder.undo(), std::vector<std::string> {});
    EXPECT_EQ (fader (2).getIndex(), before);
    EXPECT_EQ (journal.redoCount(), 1);

    // The undo's own settings are no new step.
    EXPECT_EQ (journal.undoCount(), 0);
    EXPECT_EQ (recorder.redo(), std::vector<std::string> {});
    EXPECT_EQ (fader (2).getIndex(), 340);
}

TEST_F (RecorderFixture, AValueSetSinceByAnotherClientIsLeftAndNamed)
{
    const int muted = mute (2).getIndex();
    buttonDown = true;
    recorder.mouseWentDown();
    fader (2).setIndex (500);
    mute (2).setIndex (1 - muted);
    buttonDown = false;
    recorder.mouseWentUp();

    fader (2).setIndexFromMixer (200);
    EXPECT_EQ (recorder.undo(), std::vector<std::string> { "Ch 03 fader" });
    EXPECT_EQ (fader (2).getIndex(), 200);
    EXPECT_EQ (mute (2).getIndex(), muted);
}

namespace
{
    /** The slot's values as a file line writes them. */
    std::string slotValues (const EffectSlot& unit) { return unit.toText (0); }

    void dispatchUntil (const std::function<bool()>& done)
    {
        for (int turn = 0; turn < 10000 && ! done(); ++turn)
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                std::this_thread::yield();
    }
}

// A new effect type resets the slot to the type's defaults (offline the
// editor does it, online the mixer), so whatever sets the type must set the
// slot's values after it, in either direction: also those the step left as
// they were, and also a value that merely equals the old type's.
TEST_F (RecorderFixture, AStepThatChangesAnEffectTypeBringsBackTheValuesOfEitherType)
{
    auto& unit = *mixer->fxUnits[0];
    enum How { load, choice, choiceOnline };
    struct Case
    {
        const char* what;
        How how;
    };
    // Online the editor keeps the values until the mixer reports its reset.
    struct MixerSink : ChangeSink
    {
        void post (const ChangeMessage&, bool) override {}
        bool isConnected() const noexcept override { return true; }
    } online;
    auto plateDefaults = buildMixerTree();
    plateDefaults->fxUnits[0]->type->parseValue ("PLAT", 4);

    for (const auto& c : { Case { "a preset that sets the type and then a value", load },
                           Case { "the user's choice of another type", choice },
                           Case { "the user's choice of another type, online", choiceOnline } })
    {
        SCOPED_TRACE (c.what);
        mixer->setChangeSink (nullptr);
        recorder.clear();
        recorder.unrecorded ([&] {
            unit.type->parseValue ("HALL", 4);
            unit.pars[1]->parseValue ("3.00", 4); // Decay away from its default
        });
        ASSERT_EQ (unit.pars[0]->getIndex(), unit.pars[0]->indexForReal (20.0f)); // PreDelay
        const auto hall = slotValues (unit);

        if (c.how == load)
        {
            // As the change queue applies a file: off the message thread,
            // the first line reshaping the slot before the next fills it.
            recorder.loadStarting (unit);
            std::thread ([&] {
                const std::string text = "type PLAT\npar 20\n";
                unit.applyText (text.data(), (int) text.size());
            }).join();
            recorder.loadFinished (unit);
            dispatchUntil ([&] { return journal.undoCount() == 1; });
            ASSERT_EQ (journal.undoCount(), 1);
            ASSERT_FLOAT_EQ (unit.pars[0]->realValue(), 20.0f);
        }
        else
        {
            if (c.how == choiceOnline)
                mixer->setChangeSink (&online);
            unit.type->parseValue ("PLAT", 4);
            recorder.settle();
            ASSERT_EQ (journal.undoCount(), 1);
            if (c.how == choiceOnline)
                for (int i = 0; i < EffectSlot::parameterCount; ++i)
                    unit.pars[i]->setIndexFromMixer (plateDefaults->fxUnits[0]->pars[i]->getIndex());
        }
        const auto plate = slotValues (unit);
        ASSERT_NE (plate, hall);

        EXPECT_EQ (recorder.undo(), std::vector<std::string> {});
        EXPECT_EQ (slotValues (unit), hall);
        EXPECT_EQ (recorder.redo(), std::vector<std::string> {});
        EXPECT_EQ (slotValues (unit), plate);
    }
    mixer->setChangeSink (nullptr);
}

// What the user does that undo cannot take back is no step, but the next
// undo says it passes over it: a key pressed to take back a recall must not
// silently take back an older edit instead.
TEST_F (RecorderFixture, UndoSaysWhatItPassesOverUntilItHas)
{
    auto recall = [&] { mixer->snap->load->setIndex (3); };
    auto scale = [&] { mixer->localPrefs->guiscale->setReal (1.5f); };
    auto scope = [&] { mixer->snap->items[2]->scope->parseValue ("+-+-+-", 6); };
    struct Case
    {
        const char* what;
        std::vector<std::function<void()>> acts;
        const char* passes;
    };
    const std::vector<Case> cases {
        { "a snapshot recall", { recall }, "a snapshot recall" },
        { "a GUI scale change", { scale }, "a GUI scale change" },
        { "a recall scope change", { scope }, "a recall scope change" },
        { "two of them, one twice", { recall, scale, recall }, "a snapshot recall and a GUI scale change" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        recorder.clear();
        recorder.unrecorded ([&] {
            mixer->snap->load->setIndex (0);
            mixer->localPrefs->guiscale->setReal (1.0f);
            mixer->snap->items[2]->scope->parseValue ("------", 6);
        });
        mute (2).setIndex (1 - mute (2).getIndex());
        fader (2).setIndex (fader (2).getIndex() + 10); // still open: the act ends it
        for (const auto& act : c.acts)
            act();
        EXPECT_EQ (journal.undoCount(), 2);
        EXPECT_EQ (std::string (journal.undoPasses()), c.passes);

        // Taking the fader back passes over it; the mute before it does not.
        recorder.undo();
        EXPECT_EQ (std::string (journal.undoPasses()), "");
        EXPECT_EQ (std::string (journal.redoPasses()), "");
    }

    // A step after it is taken back without a word; the one before it is not.
    recorder.clear();
    recorder.unrecorded ([&] { mixer->snap->load->setIndex (0); }); // the mixer's answer to the last one
    mute (2).setIndex (1 - mute (2).getIndex());
    recall();
    fader (2).setIndex (fader (2).getIndex() + 10);
    recorder.settle();
    EXPECT_EQ (std::string (journal.undoPasses()), "");
    recorder.undo();
    EXPECT_EQ (std::string (journal.undoPasses()), "a snapshot recall");
}

// A load's undo takes back its values but not its names: its step says so.
TEST_F (RecorderFixture, ALoadThatChangedANameSaysUndoLeavesTheNames)
{
    auto& strip = *mixer->channels[0];
    for (const auto& [text, name] : { std::pair<std::string, std::string> { "mix/fader -10\n", "Load Ch 01" },
                                      { "config \"Kick\"\nmix/fader -20\n", "Load Ch 01 (undo leaves the names as loaded)" } })
    {
        SCOPED_TRACE (name);
        recorder.clear();
        recorder.loadStarting (strip);
        std::thread ([&, lines = text] { strip.applyText (lines.data(), (int) lines.size()); }).join();
        recorder.loadFinished (strip);
        dispatchUntil ([&] { return journal.undoCount() == 1; });
        EXPECT_EQ (std::string (journal.undoName()).rfind (name, 0), 0u) << journal.undoName();
    }
}
