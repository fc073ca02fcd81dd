#include "model/EditRecorder.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/MixerTree.h"
#include "model/Parameter.h"
#include "model/StripMix.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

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
