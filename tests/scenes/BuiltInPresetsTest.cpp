/*
 * Applies built-in gate, dynamics, EQ and routing presets to a mixer tree built in memory, then
 * compares the tree with texts. Where a preset has a text of its own, that text is the
 * expectation: it is read back line by line against the strip it was applied to. Refused presets
 * are checked by comparing the tree's text before and after. The undo test also puts a recorder
 * and its journal on the tree, and needs a message manager before the recorder starts.
 */
#include "SceneTestSupport.h"

#include "model/EditRecorder.h"
#include "model/RoutingModes.h"
#include "scenes/BuiltInPresets.h"
#include "scenes/RoutingPresets.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace orva;
using namespace orva::test;

namespace
{
    /** Whether every line of a preset text, applied to strip, shows in it. */
    std::string firstMismatch (TreeNode& strip, const std::string& text)
    {
        for (const auto& line : linesOf (text))
        {
            if (line.empty() || line[0] == '#')
                continue;
            const auto blank = line.find (' ');
            // The address is what stands before the first blank, without a leading slash, because
            // it is looked up relative to the strip. For "/gate ON" the blank is at 5, so substr
            // (1, 4) gives "gate"; for "gate ON" it is substr (0, 4), the same word.
            const auto address = line.substr (line[0] == '/' ? 1 : 0, blank - (line[0] == '/' ? 1 : 0));
            auto* node = strip.find (address.c_str());
            if (node == nullptr)
                return line + ": no such node";
            auto problem = mismatch (*node, line.substr (blank + 1));
            if (! problem.empty())
                return problem;
        }
        // An empty result means that all lines matched, which is why callers compare with "".
        // Values the text does not name are not looked at.
        return {};
    }

    std::string wholeText (const MixerRoot& root)
    {
        std::string text = root.toText (0);
        // Direct children whose names start with '-' are added with their own text, so a change in
        // one of them shows in the comparison too.
        for (auto* c = root.firstChildOrNull(); c != nullptr; c = root.childAfter (c))
            if (c->name[0] == '-')
                text += c->toText (0);
        return text;
    }
}

TEST (BuiltInPresetsTest, GateAndCompressorPresetsApplyWhole)
{
    auto root = buildMixerTree();

    for (const char* strip : { "/ch/01", "/ch/16" })
    {
        auto& channel = *root->findAddress (strip);
        // Presets are numbered from 1 and follow each other on the same strip, so each must
        // overwrite what the one before left in the values it names.
        for (int n = 1; n <= BuiltInPresets::gatePresetCount; ++n)
        {
            SCOPED_TRACE (std::string (strip) + " gate " + std::to_string (n));
            EXPECT_TRUE (BuiltInPresets::applyGatePreset (channel, n));
            EXPECT_EQ (firstMismatch (channel, BuiltInPresets::gatePresetText (n)), "");
        }
    }

    for (const char* strip : { "/ch/05", "/bus/3" })
    {
        auto& channel = *root->findAddress (strip);
        for (int n = 1; n <= BuiltInPresets::dynPresetCount; ++n)
        {
            SCOPED_TRACE (std::string (strip) + " dyn " + std::to_string (n));
            EXPECT_TRUE (BuiltInPresets::applyDynPreset (channel, n));
            EXPECT_EQ (firstMismatch (channel, BuiltInPresets::dynPresetText (n)), "");
        }
    }

    // Two blanks in a row are one separator.
    BuiltInPresets::applyGatePreset (*root->channels[2], 3);
    // The channels array counts from 0, so channels[2] is the strip at /ch/03.
    EXPECT_EQ (mismatch (*root->findAddress ("/ch/03/gate"), "ON EXP2 -41.0 60.0 12 126 752 SELF OFF 3.0 990.9"), "");
}

TEST (BuiltInPresetsTest, EqInitialisationByBandCount)
{
    auto root = buildMixerTree();

    EXPECT_TRUE (BuiltInPresets::applyEqInit (*root->channels[0], 4));
    EXPECT_EQ (mismatch (*root->findAddress ("/ch/01/eq"), "\\ PEQ 125 0 2 PEQ 500 0 2 PEQ 2000 0 2 HShv 10k 0 2"), "");

    EXPECT_TRUE (BuiltInPresets::applyEqInit (*root->channels[Strip::mainLR], 6));
    EXPECT_EQ (mismatch (*root->findAddress ("/lr/eq"),
                         "\\ \\ LShv 80 0 2 PEQ 160 0 2 PEQ 500 0 2 PEQ 2000 0 2 PEQ 5000 0 2 HShv 10k 0 2"), "");

    // rfind with position 0 matches only at the start of the text. Both band counts are expected
    // to begin with the same "4 band" line.
    for (int bands : { 4, 6 })
        EXPECT_EQ (std::string (BuiltInPresets::eqInitText (bands)).rfind ("# console eq 4 band init file \n", 0), 0u);
}

TEST (BuiltInPresetsTest, PresetsAStripCannotTakeChangeNothing)
{
    auto root = buildMixerTree();
    // The values are set before the snapshot, so that the comparison does not rest on a freshly
    // built tree, where writing a value it already has would go unnoticed.
    setSpreadValues (parametersBelow (*root));
    const auto before = wholeText (*root);

    EXPECT_FALSE (BuiltInPresets::applyGatePreset (*root->findAddress ("/bus/1"), 1));
    EXPECT_FALSE (BuiltInPresets::applyDynPreset (*root->findAddress ("/rtn/aux"), 2));
    EXPECT_FALSE (BuiltInPresets::applyGatePreset (*root->channels[0], 0));
    EXPECT_FALSE (BuiltInPresets::applyDynPreset (*root->channels[0], 5));
    // A number past the last preset gives null, not an empty text, so the result must be checked
    // before a std::string is made of it.
    EXPECT_EQ (BuiltInPresets::gatePresetText (5), nullptr);

    EXPECT_EQ (wholeText (*root), before);
}

// A built-in preset is one step of the user's, like a preset file: one undo
// takes all of it back, and the step says what it was.
TEST (BuiltInPresetsTest, EachPresetIsOneUndoStep)
{
    juce::MessageManager::getInstance(); // this thread is the message thread
    auto root = buildMixerTree();
    EditJournal journal;
    EditRecorder recorder (journal, *root);
    recorder.start ([] { return false; });

    struct Case
    {
        // Serves both as the trace label and as the exact undo name expected in the journal.
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Case> cases {
        { "Ch 03 gate preset 2", [&] { BuiltInPresets::applyGatePreset (*root->findAddress ("/ch/03"), 2); } },
        { "Bus 2 comp preset 3", [&] { BuiltInPresets::applyDynPreset (*root->findAddress ("/bus/2"), 3); } },
        { "Ch 05 EQ reset", [&] { BuiltInPresets::applyEqInit (*root->findAddress ("/ch/05"), 4); } },
        { "Routing preset Chn 1-16 / LR", [&] { RoutingPresets::apply (*root, RoutingModes::usbSends, 1); } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Every value away from what the preset sets, outside the user's steps.
        recorder.unrecorded ([&] {
            for (auto* p : parametersBelow (*root))
                p->stepValue (1);
        });
        recorder.clear();
        // Taken after the stepping, so undo has to bring back the stepped values and not those of
        // a new tree.
        const auto before = root->toText (0);

        c.apply();
        recorder.settle();
        // Without a real change here, the comparison after the undo would pass even if undo did
        // nothing.
        ASSERT_NE (root->toText (0), before);
        EXPECT_EQ (journal.undoCount(), 1);
        EXPECT_EQ (std::string (journal.undoName()), c.name);

        recorder.undo();
        // Compared inside EXPECT_TRUE, so a failure prints the short message and not two texts of
        // the whole tree.
        EXPECT_TRUE (root->toText (0) == before) << "not all taken back";
    }
    juce::MessageManager::deleteInstance();
}
