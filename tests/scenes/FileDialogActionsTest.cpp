/*
 * Drives the actions behind the file dialogs with files chosen by the test instead of a user.
 * FileDialogTexts supplies titles and the extension forced for each kind of file, SceneFiles works
 * on the tree and its queue, and FileDialogActions reports failures as boxes that
 * ScriptedQuestions records. Each action also returns whether it succeeded, so the tests check the
 * result, the boxes, the directory and the tree together. A successful load only reaches the tree
 * once the queue has been drained.
 */
#include "SceneTestSupport.h"
#include "support/ScriptedQuestions.h"

#include "scenes/FileDialogActions.h"
#include "scenes/FileDialogTexts.h"
#include "scenes/SceneFiles.h"

#include <gtest/gtest.h>

using namespace orva;
using namespace orva::test;

namespace
{
    // The order of the members matters: files is built from the tree and its queue, and actions
    // refers to files and questions, so they must be declared after what they use. Each test gets
    // a new fixture and therefore starts with no boxes and an empty directory.
    struct Dialogs : ::testing::Test
    {
        /** The boxes shown so far, as "title|message". */
        std::vector<std::string> shown() const
        {
            std::vector<std::string> texts;
            for (const auto& s : questions.history())
                texts.push_back (s.title + "|" + s.message);
            return texts;
        }

        TempDirectory dir;
        QueuedTree tree;
        ScriptedQuestions questions;
        SceneFiles files { *tree.root, tree.queue };
        FileDialogActions actions { files, questions };
    };
}

TEST (FileDialogTextsTest, TitlesWildcardsAndExtensions)
{
    struct Case { FileKind kind; const char* extension; const char* wildcard; const char* save; const char* load; const char* openFailed; };
    // Scenes and routing scenes share extension, wildcard and failure title; only their save and
    // load titles tell them apart.
    const Case cases[] = {
        { FileKind::scene, "scn", "*.scn", "Save as scene file...", "Please select scene file...", "Failed to open scene file..." },
        { FileKind::routingScene, "scn", "*.scn", "Save as routing (scene) file...", "Please select routing (scene) file...", "Failed to open scene file..." },
        { FileKind::effectPreset, "efx", "*.efx", "Save as effects preset...", "Please select effects preset...", "Failed to open scene file..." },
        { FileKind::channelPreset, "chn", "*.chn", "Save complete channel preset...", "Please select preset...", "Failed to open file..." },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.extension);
        const auto& texts = FileDialogTexts::of (c.kind);
        EXPECT_STREQ (texts.extension, c.extension);
        EXPECT_STREQ (texts.wildcard, c.wildcard);
        EXPECT_STREQ (FileDialogTexts::saveTitle (c.kind), c.save);
        EXPECT_STREQ (texts.loadTitle, c.load);
        EXPECT_STREQ (texts.openFailedTitle, c.openFailed);
    }

    const char* const sectionTitles[] = { "Save complete channel preset...", "Save input/source preset...",
                                          "Save gate preset...", "Save EQ preset...", "Save compressor preset...",
                                          "Save sends preset...", "Save output preset..." };
    // Sections count from 1 and the table from 0, so section 3 is checked against entry 2, the
    // gate title.
    for (int section = 1; section <= 7; ++section)
        EXPECT_STREQ (FileDialogTexts::saveTitle (FileKind::channelPreset, section), sectionTitles[section - 1]);
    // A section past the last falls back to the title of the complete preset.
    EXPECT_STREQ (FileDialogTexts::saveTitle (FileKind::channelPreset, 8), sectionTitles[0]);
}

TEST (FileDialogTextsTest, TheKindsExtensionIsForced)
{
    struct Case { const char* chosen; FileKind kind; const char* result; };
    // An extension is replaced, not added to. Whatever follows the last dot counts as one, so
    // "v1.2" loses its ".2" and becomes "v1.chn", and an upper-case "SCN" is rewritten in lower
    // case.
    const Case cases[] = {
        { "/d/show", FileKind::scene, "/d/show.scn" },
        { "/d/show.scn", FileKind::scene, "/d/show.scn" },
        { "/d/show.txt", FileKind::routingScene, "/d/show.scn" },
        { "/d/show.SCN", FileKind::scene, "/d/show.scn" },
        { "/d/plate.chn", FileKind::effectPreset, "/d/plate.efx" },
        { "/d/v1.2", FileKind::channelPreset, "/d/v1.chn" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (FileDialogTexts::withForcedExtension (juce::File (c.chosen), c.kind), juce::File (c.result)) << c.chosen;

    // No file must stay no file: with an extension added, the actions could no longer recognise
    // that nothing was chosen.
    EXPECT_EQ (FileDialogTexts::withForcedExtension (juce::File(), FileKind::scene), juce::File());
}

TEST_F (Dialogs, SavingWritesTheForcedFile)
{
    EXPECT_TRUE (actions.saveScene (dir["show"]));
    EXPECT_TRUE (actions.saveRoutingScene (dir["routing.txt"]));
    EXPECT_TRUE (actions.saveEffectPreset (dir["plate"], 0));
    EXPECT_TRUE (actions.saveChannelPreset (dir["vocal"], *tree.root->channels[0], 3));

    // Comparing the whole listing also shows that saving left no other file behind, and that
    // "routing.txt" was not written under the name chosen.
    EXPECT_EQ (dir.entries(), juce::StringArray ({ "plate.efx", "routing.scn", "show.scn", "vocal.chn" }));
    EXPECT_TRUE (shown().empty());
}

TEST_F (Dialogs, NoChosenFileIsNoValidFile)
{
    EXPECT_FALSE (actions.saveScene (juce::File()));
    EXPECT_FALSE (actions.saveChannelPreset (juce::File(), *tree.root->channels[0], 1));
    EXPECT_EQ (shown(), (std::vector<std::string> { "Failed to save file...|This wasn't a valid file...",
                                                     "Failed to save file...|This wasn't a valid file..." }));
    EXPECT_EQ (questions.history().front().icon, QuestionBox::Icon::warning);
}

TEST_F (Dialogs, AFailedSaveSaysSoAndKeepsThePreviousFile)
{
    // A plain file stands where the path needs a directory, so "show.scn" below it cannot be
    // created.
    const auto blocker = dir["not-a-directory"];
    ASSERT_TRUE (blocker.replaceWithText ("plain"));
    EXPECT_FALSE (actions.saveScene (blocker.getChildFile ("show.scn")));

    // An existing directory named like the forced file cannot be replaced.
    ASSERT_TRUE (dir["taken.efx"].createDirectory());
    // The chosen name "taken" becomes "taken.efx", which is the directory, so the forced name and
    // not the chosen one decides the failure.
    EXPECT_FALSE (actions.saveEffectPreset (dir["taken"], 2));

    EXPECT_EQ (shown(), (std::vector<std::string> { "FILE I/O ERROR!|", "FILE I/O ERROR!|" }));
    EXPECT_EQ (fileText (blocker), "plain");
    EXPECT_TRUE (dir["taken.efx"].isDirectory());
}

TEST_F (Dialogs, AGatePresetOfABusHasNoData)
{
    auto& bus = *tree.root->channels[Strip::firstBus];

    // Both the query and the save show the box themselves, which makes two entries for one missing
    // gate. A caller that asks first should not go on to save after false, or the user is told
    // twice.
    EXPECT_FALSE (actions.channelPresetHasData (bus, 3));
    EXPECT_FALSE (actions.saveChannelPreset (dir["bus"], bus, 3));

    ASSERT_EQ (questions.history().size(), 2u);
    for (const auto& box : questions.history())
    {
        // Title and message are joined, so the test does not fix which of them carries the text.
        EXPECT_EQ (box.title + box.message, "Sorry, preset has no data!");
        EXPECT_EQ (box.icon, QuestionBox::Icon::info);
    }
    EXPECT_TRUE (dir.entries().isEmpty());

    // Section 4 is the EQ, which a bus has; a positive answer shows no box, so the count stays at
    // two.
    EXPECT_TRUE (actions.channelPresetHasData (bus, 4));
    EXPECT_EQ (questions.history().size(), 2u);
}

TEST_F (Dialogs, LoadFailures)
{
    auto& channel = *tree.root->channels[4];
    ASSERT_TRUE (dir["sub"].createDirectory());

    // No file from the dialog.
    EXPECT_FALSE (actions.loadScene (juce::File()));
    // The callback agrees to everything, so the false result can only be due to the file.
    EXPECT_FALSE (actions.loadRoutingScene (juce::File(), [] (const char*, int) { return true; }));
    EXPECT_FALSE (actions.loadEffectPreset (juce::File(), 0));
    EXPECT_FALSE (actions.loadChannelPreset (juce::File(), channel));
    EXPECT_EQ (shown(), (std::vector<std::string> { "Failed to open scene file...|This wasn't a valid file...",
                                                     "Failed to open scene file...|This wasn't a valid file...",
                                                     "Failed to open scene file...|This wasn't a valid file...",
                                                     "Failed to open file...|This wasn't a valid file..." }));

    // Scenes and effect presets that are not there are passed over quietly.
    for (const auto& chosen : { dir["missing.scn"], dir["sub"] })
    {
        EXPECT_FALSE (actions.loadScene (chosen));
        EXPECT_FALSE (actions.loadRoutingScene (chosen, [] (const char*, int) { return true; }));
        EXPECT_FALSE (actions.loadEffectPreset (chosen, 0));
    }
    // Still the four boxes from above: neither the missing file nor the directory added one.
    EXPECT_EQ (questions.history().size(), 4u);

    // A channel preset is told.
    EXPECT_FALSE (actions.loadChannelPreset (dir["missing.chn"], channel));
    EXPECT_FALSE (actions.loadChannelPreset (dir["sub"], channel));
    EXPECT_EQ (questions.history().size(), 6u);
    EXPECT_EQ (questions.lastText(), "FILE I/O ERROR!");

    // None of the refused loads may leave work in the queue.
    EXPECT_FALSE (tree.queue.isBusy());
}

TEST_F (Dialogs, ALoadedChannelPresetReachesTheStrip)
{
    const auto file = dir["gate.chn"];
    // Addresses in a preset are relative to the strip, so "/gate" loaded into channels[4], counted
    // from zero, lands at "/ch/05/gate".
    ASSERT_TRUE (file.replaceWithText ("/gate ON EXP4\r\n"));
    ASSERT_TRUE (actions.loadChannelPreset (file, *tree.root->channels[4]));
    // The load only queues its changes; without draining, the tree would still show the old gate.
    tree.drain();

    EXPECT_EQ (mismatch (*tree.root->findAddress ("/ch/05/gate"), "ON EXP4"), "");
    EXPECT_TRUE (shown().empty());
}

TEST_F (Dialogs, APresetThatIsNoneOrOfAnotherKindOfStripIsRefusedNamingItsLineAndSetsNothing)
{
    struct Case { const char* name; const char* text; int strip; const char* message; };
    // The whole text is checked before anything is set. In "buseq.chn" the first two lines would
    // fit the channel, but the third refuses them too. Lines are counted from 1, as in the file.
    const Case cases[] = {
        { "notes.chn", "shopping list\n", 4, "notes.chn, line 1: \"shopping list\" is no setting of this channel." },
        { "empty.chn", "# nothing\n\n", 4, "empty.chn, line 1: no settings of a channel." },
        // A bus's six-band EQ into an input channel of four bands: the first
        // four bands would land, the fifth not.
        { "buseq.chn", "/eq ON\n/eq/1 LCut 80 0 2\n/eq/5 PEQ 5k0 3 2\n", 4,
          "buseq.chn, line 3: \"/eq/5 PEQ 5k0 3 2\" is no setting of this channel." },
        // A gate into a bus, which has none.
        { "gate.chn", "/eq/2 PEQ 300 2 2\r\n/gate ON EXP4\r\n", 21,
          "gate.chn, line 2: \"/gate ON EXP4\" is no setting of this channel." },
        { "wrong.chn", "/eq/1 PEQ loud 0 2\n", 4, "wrong.chn, line 1: \"/eq/1 PEQ loud 0 2\" is no setting of this channel." },
    };

    for (const auto& c : cases)
    {
        auto& channel = *tree.root->channels[c.strip];
        const auto before = channel.toText (0);
        const auto file = dir[c.name];
        ASSERT_TRUE (file.replaceWithText (c.text));
        EXPECT_FALSE (actions.loadChannelPreset (file, channel)) << c.name;
        // Draining before the comparison matters: anything queued by mistake would land now and
        // show up as a difference.
        tree.drain();
        EXPECT_EQ (channel.toText (0), before) << c.name;
        // The history grows over the cases, so the box of this case is the last one.
        EXPECT_EQ (shown().back(), std::string ("Failed to open file...|") + c.message + " Nothing was loaded.");
    }
}
