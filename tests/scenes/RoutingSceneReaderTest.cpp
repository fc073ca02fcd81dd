/*
 * Checks how routing lines in scene text are filtered, refused and applied. Two tests call
 * RoutingSceneReader::read directly with a scope, one bool for each destination group, and compare
 * the text it returns or the failing line and its reason. A third goes through FileDialogActions
 * to a tree with a change queue, which has to be drained before values are compared. The last
 * applies the presets to freshly built trees and reads single parameters back by address.
 */
#include "SceneTestSupport.h"
#include "support/ScriptedQuestions.h"

#include "model/MixerTree.h"
#include "model/Parameter.h"
#include "model/RoutingModes.h"
#include "scenes/FileDialogActions.h"
#include "scenes/RoutingPresets.h"
#include "scenes/RoutingSceneReader.h"
#include "scenes/SceneFiles.h"

#include <gtest/gtest.h>

using namespace orva;
using namespace orva::test;

namespace
{
    using Scope = bool[RoutingSceneReader::scopeCount];

    // Gives the word for the parameter's current index. The path must name a parameter: param
    // gives null for any other address, and the result is used at once.
    std::string word (const MixerRoot& root, const char* path)
    {
        auto* p = param (root, path);
        return p->word (p->getIndex());
    }
}

// Only the chosen destination groups load, and a full scene's whole config
// lines give only the sources they carry.
TEST (RoutingSceneReaderTest, TakesTheChosenGroupsOnly)
{
    // The first line carries two sources: the first flag turns it into "/ch/01/config/insrc In05",
    // while "/ch/01/config/rtnsrc U07" belongs to another group. The return's config line has no
    // insrc to give. The mix line is in no group, and the last line, written without its leading
    // slash, comes out with one.
    const std::string file = "/ch/01/config \"Kick\" 3 In05 U07\n"
                             "/ch/02/config/insrc In09\n"
                             "/rtn/aux/config \"\" 1 U0506\n"
                             "/ch/01/mix ON -3.0\n"
                             "/routing/aux/01 Ch03 PRE\n"
                             "/routing/main/02 U0304\n"
                             "routing/usb/05 AuxL AIN\n";

    struct Case { Scope scope; std::string expected; };
    const Case cases[] = {
        { { false, false, false, false, true, false }, "/routing/aux/01 Ch03 PRE\n" },
        { { true, false, false, false, false, false }, "/ch/01/config/insrc In05\n/ch/02/config/insrc In09\n" },
        { { false, true, true, false, false, true },
          "/ch/01/config/rtnsrc U07\n/rtn/aux/config/rtnsrc U0506\n/routing/main/02 U0304\n/routing/usb/05 AuxL AIN\n" },
        { { false, false, false, true, false, false }, "" },
    };

    for (const auto& c : cases)
    {
        const auto read = RoutingSceneReader::read (file, 0, c.scope);
        EXPECT_TRUE (read.ok()) << read.reason;
        EXPECT_EQ (read.text, c.expected);
    }
}

// A line that does not read, or a source the mixer in use lacks, refuses
// the whole file and names the line; lines outside the scope are not judged.
TEST (RoutingSceneReaderTest, RefusesUnknownSourcesAndOtherModelsByLine)
{
    const Scope all = { true, true, true, true, true, true };
    struct Case { std::string file; int modelClass; int line; const char* reason; };
    const Case cases[] = {
        { "/routing/aux/01 Bus1 POST\n/routing/aux/02 Ch99 POST\n", 0, 2, "unknown address or value" },
        { "# comment\n\n/ch/03/config/insrc Mic7\n", 0, 3, "unknown address or value" },
        { "/routing/usb/19 Ch01 AIN\n", 0, 1, "unknown address or value" },
        { "/ch/01/config/insrc In01\r\n/ch/13/config/insrc In13\r\n", 3, 2, "source In13 is not on this mixer model" },
        { "/routing/aux/01 U03 POST\n", 2, 1, "source U03 is not on this mixer model" },
        { "/routing/main/01 U0102\n", 3, 1, "source U0102 is not on this mixer model" },
    };

    for (const auto& c : cases)
    {
        const auto read = RoutingSceneReader::read (c.file, c.modelClass, all);
        EXPECT_EQ (read.failedLine, c.line) << c.file;
        EXPECT_EQ (read.reason, c.reason) << c.file;
        // No partial result is handed out: the first case has a good line before the bad one and
        // still gives no text.
        EXPECT_TRUE (read.text.empty());
    }

    const Scope onlyMain = { false, false, false, false, false, true };
    // The Ch99 line is the one refused above. It passes here because only the last flag, the main
    // outputs, is set.
    EXPECT_TRUE (RoutingSceneReader::read ("/routing/aux/02 Ch99 POST\n/routing/main/01 LR\n", 0, onlyMain).ok());
}

// Through the dialog's actions: a refused file changes nothing in the tree
// and tells the user its name and line.
TEST (RoutingSceneReaderTest, ARefusedFileChangesNothingAndSaysWhere)
{
    TempDirectory dir;
    QueuedTree tree;
    ScriptedQuestions questions;
    SceneFiles files { *tree.root, tree.queue };
    FileDialogActions actions { files, questions };
    const Scope all = { true, true, true, true, true, true };

    const auto bad = dir["bad.scn"];
    ASSERT_TRUE (bad.replaceWithText ("/routing/aux/01 Ch05 PRE\n/routing/aux/02 Nowhere PRE\n"));
    const auto before = word (*tree.root, "/routing/aux/01/src");
    actions.loadRoutingScene (bad, 0, all);
    // Changes travel through the queue, so without draining it a change still waiting there could
    // pass for no change at all.
    tree.drain();
    EXPECT_EQ (word (*tree.root, "/routing/aux/01/src"), before);
    ASSERT_EQ (questions.history().size(), 1u);
    EXPECT_EQ (questions.history()[0].title, "Routing scene not loaded!");
    EXPECT_EQ (questions.history()[0].message, "bad.scn, line 2: unknown address or value");

    const auto good = dir["good.scn"];
    ASSERT_TRUE (good.replaceWithText ("/routing/aux/01 Ch05 PRE\n"));
    EXPECT_TRUE (actions.loadRoutingScene (good, 0, all));
    tree.drain();
    EXPECT_EQ (word (*tree.root, "/routing/aux/01/src"), "Ch05");
    // Still the one message from the refused file: a successful load tells the user nothing.
    EXPECT_EQ (questions.history().size(), 1u);
}

// Every preset's lines are taken by the tree; its title line changes nothing.
TEST (RoutingPresetsTest, EveryPresetAppliesAndItsTitleChangesNothing)
{
    for (int mode : { RoutingModes::usbReturns, RoutingModes::usbSends, RoutingModes::strata })
        for (int b = 0; b < RoutingPresets::perTab; ++b)
        {
            SCOPED_TRACE (RoutingPresets::buttonText (mode, b));
            const auto text = RoutingPresets::text (mode, b);
            // Titles number the buttons from 1, so button index 0 has to begin with "//1.".
            ASSERT_TRUE (text.rfind ("//" + std::to_string (b + 1) + ".", 0) == 0);
            // The title keeps its line end, so the substr further down starts exactly at the
            // second line. Without any line end, npos + 1 wraps to 0 and the title would be empty.
            const auto title = text.substr (0, text.find ('\n') + 1);

            // A fresh tree for each preset keeps the values of one from hiding what the next one
            // does.
            auto root = buildMixerTree();
            const auto before = root->toText (0);
            root->applyText (title);
            EXPECT_EQ (root->toText (0), before);
            EXPECT_TRUE (root->applyText (text.substr (title.size())));
        }

    // A mode without preset buttons gives null here, so the result is not to be used as a string
    // unchecked.
    EXPECT_EQ (RoutingPresets::buttonText (RoutingModes::input, 0), nullptr);
    EXPECT_EQ (RoutingPresets::text (RoutingModes::strata, 4), "");

    auto root = buildMixerTree();
    root->applyText (RoutingPresets::text (RoutingModes::usbSends, 3));
    EXPECT_EQ (word (*root, "/routing/usb/01/src"), "Fx1L");
    EXPECT_EQ (word (*root, "/routing/usb/18/src"), "AuxR");
    EXPECT_EQ (word (*root, "/routing/usb/18/pos"), "PRE");
    // Applied on top of the sends preset in the same tree. The values checked now lie on the aux
    // return, not under /routing/usb.
    root->applyText (RoutingPresets::text (RoutingModes::usbReturns, 3));
    EXPECT_EQ (word (*root, "/rtn/aux/config/rtnsrc"), "U0102");
    EXPECT_EQ (word (*root, "/rtn/aux/preamp/rtnsw"), "ON");
}
