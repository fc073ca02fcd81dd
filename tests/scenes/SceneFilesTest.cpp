/*
 * Saves scenes, effect presets, channel presets and routing scenes from a mixer tree to real
 * files, loads them into another tree or another strip, and compares parameter by parameter.
 * Source and target values are first driven apart, so a value that arrives can be told from one
 * that was there already. An accepted load becomes work on the tree's change queue, so tests drain
 * the queue, or let its thread run idle, before they compare. The values noted before the load
 * show what had to stay untouched.
 */
#include "SceneTestSupport.h"

#include "scenes/ChannelPresets.h"
#include "scenes/RoutingScene.h"
#include "scenes/SceneFiles.h"

#include "model/StripConfig.h"
#include "model/EffectParameter.h"

#include <gtest/gtest.h>

#include <set>

using namespace orva;
using namespace orva::test;

namespace
{
    bool startsWith (const std::string& text, const std::string& prefix)
    {
        return text.rfind (prefix, 0) == 0;
    }

    /** Two trees with their own queues; every value of the target differs
        from the source's where it can. */
    struct TwoTrees : ::testing::Test
    {
        // The target is derived from the source, so the source gets its values first. Draining
        // both queues then keeps these setup changes out of what a test later loads or checks for
        // idleness.
        TwoTrees()
        {
            setSpreadValues (from);
            setOtherValues (to, from);
            source.drain();
            target.drain();
        }

        TempDirectory dir;
        // Members are built in this order: the parameter lists and the SceneFiles take hold of
        // trees and queues declared above them.
        QueuedTree source, target;
        std::vector<Parameter*> from = parametersBelow (*source.root);
        std::vector<Parameter*> to = parametersBelow (*target.root);
        SceneFiles sourceFiles { *source.root, source.queue };
        SceneFiles targetFiles { *target.root, target.queue };
    };

    // Entry k of both lists stands for the same parameter, since both trees come from the same
    // builder and are walked alike. The before list holds the target's values from ahead of the
    // load.
    void expectSceneApplied (const std::vector<Parameter*>& from, const std::vector<Parameter*>& to,
                             const std::vector<std::string>& before)
    {
        for (size_t k = 0; k < from.size(); ++k)
        {
            SCOPED_TRACE (from[k]->path);
            if (isHidden (to[k]))
                EXPECT_EQ (valueOf (*to[k]), before[k]) << "hidden nodes are not part of a scene";
            else
                EXPECT_EQ (valueOf (*to[k]), valueOf (*from[k]));
        }
    }
}

//==============================================================================
TEST_F (TwoTrees, ASavedSceneLoadsBackEveryParameterButTheHiddenNodes)
{
    const auto before = valuesOf (to);
    const auto file = dir["show.scn"];

    ASSERT_TRUE (sourceFiles.saveScene (file));
    ASSERT_TRUE (targetFiles.loadScene (file));
    target.drain();

    expectSceneApplied (from, to, before);

    const auto lines = linesOf (fileText (file));
    ASSERT_FALSE (lines.empty());
    EXPECT_TRUE (startsWith (lines.front(), "/config/chlink ")) << "no header line: " << lines.front();
    for (const auto& line : lines)
        EXPECT_TRUE (startsWith (line, "/") && line.find ("/-") == std::string::npos) << line;
}

TEST_F (TwoTrees, ASceneLoadsOnTheRunningQueueThread)
{
    const auto before = valuesOf (to);
    const auto file = dir["show.scn"];
    ASSERT_TRUE (sourceFiles.saveScene (file));

    target.queue.startThread();
    ASSERT_TRUE (targetFiles.loadScene (file));
    ASSERT_TRUE (target.waitUntilIdle());
    // The thread is stopped before the comparison, so it cannot write to the tree while the test
    // reads it.
    target.queue.stopThread (2000);

    expectSceneApplied (from, to, before);
    EXPECT_GT (target.gui.count.load(), 1000) << "the changes were announced";
}

TEST_F (TwoTrees, AnUnreadableFileStartsNoJob)
{
    EXPECT_FALSE (targetFiles.loadScene (dir["missing.scn"]));
    EXPECT_FALSE (targetFiles.loadScene (dir.get()));
    EXPECT_FALSE (target.queue.isBusy());
}

//==============================================================================
TEST_F (TwoTrees, AnEffectPresetMovesOneUnitToAnother)
{
    ASSERT_TRUE (source.root->fxUnits[1]->type->parseValue ("PLAT", 4));
    ASSERT_TRUE (source.root->fxUnits[1]->insert->parseValue ("ON", 2));
    for (int n = 0; n < EffectSlot::parameterCount; ++n)
        source.root->fxUnits[1]->pars[n]->setIndex (n + 7);

    const auto before = valuesOf (to);
    const auto file = dir["plate.efx"];
    // Unit numbers count from 0 here but from 1 in addresses: 1 is /fx/2, and the 3 below is
    // /fx/4.
    ASSERT_TRUE (sourceFiles.saveEffectPreset (file, 1));

    const auto lines = linesOf (fileText (file));
    ASSERT_EQ (lines.size(), 3u);
    EXPECT_EQ (lines[0], "type PLAT");
    EXPECT_EQ (lines[1], "insert ON");
    EXPECT_TRUE (startsWith (lines[2], "par 14 0.81 20 ")) << lines[2];

    ASSERT_TRUE (targetFiles.loadEffectPreset (file, 3));
    target.drain();

    auto* unit = target.root->fxUnits[3];
    for (size_t k = 0; k < to.size(); ++k)
    {
        SCOPED_TRACE (to[k]->path);
        if (isUnder (to[k], unit))
            EXPECT_EQ (valueOf (*to[k]), valueOf (*param (*source.root, "/fx/2" + std::string (to[k]->path + 5))));
        else
            EXPECT_EQ (valueOf (*to[k]), before[k]);
    }

    EXPECT_FALSE (sourceFiles.saveEffectPreset (dir["bad.efx"], 4));
    EXPECT_FALSE (dir["bad.efx"].exists());
}

//==============================================================================
namespace
{
    struct PresetCase
    {
        const char* from;
        const char* to;
        int section;
        std::vector<std::string> nodes; // relative to the strip
    };

    const std::vector<std::string> allSends { "/mix/01", "/mix/02", "/mix/03", "/mix/04", "/mix/05",
                                              "/mix/06", "/mix/07", "/mix/08", "/mix/09", "/mix/10" };

    std::string relativePath (const TreeNode& node, const TreeNode& strip)
    {
        // The node must lie below the strip, as the strip's path is skipped by length:
        // "/ch/07/mix/on" less 6 characters gives "/mix/on", a form that fits another strip too.
        return std::string (node.path + strip.pathLength);
    }

    // A listed node covers itself and what lies below it. The added slash keeps to whole names:
    // "/eq" accepts "/eq/on" but would not accept "/eqx".
    bool inSection (const std::string& relative, const std::vector<std::string>& nodes)
    {
        for (const auto& n : nodes)
            if (relative == n || startsWith (relative, n + "/"))
                return true;
        return false;
    }
}

TEST (ChannelPresetFiles, APresetChangesOnlyTheStripItIsLoadedInto)
{
    // Each row ends with the nodes that are allowed to travel. Section 0 expects the same nodes as
    // section 1. The list depends on the strip kind too: section 7 includes /mix/lr from channel
    // to channel, but not from /lr to /bus/6.
    const PresetCase cases[] = {
        { "/ch/03", "/ch/07", 1, { "/config/name", "/config/color", "/preamp", "/gate", "/eq", "/dyn", "/mix" } },
        { "/ch/03", "/ch/07", 2, { "/preamp", "/config/insrc", "/config/rtnsrc" } },
        { "/ch/03", "/ch/07", 3, { "/gate" } },
        { "/ch/03", "/ch/07", 4, { "/eq" } },
        { "/ch/03", "/ch/07", 5, { "/dyn" } },
        { "/ch/03", "/ch/07", 6, allSends },
        { "/ch/03", "/ch/07", 7, { "/mix/on", "/mix/fader", "/mix/lr", "/mix/pan" } },
        { "/ch/03", "/ch/07", 0, { "/config/name", "/config/color", "/preamp", "/gate", "/eq", "/dyn", "/mix" } },
        { "/bus/1", "/bus/4", 4, { "/eq", "/geq" } },
        { "/bus/1", "/bus/4", 1, { "/config/name", "/config/color", "/eq", "/dyn", "/mix" } },
        { "/rtn/2", "/rtn/aux", 6, allSends },
        { "/lr", "/bus/6", 7, { "/mix/on", "/mix/fader", "/mix/pan" } },
        { "/fxsend/1", "/fxsend/3", 1, { "/config/name", "/config/color", "/mix" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.from) + " -> " + c.to + " section " + std::to_string (c.section));
        TempDirectory dir;
        QueuedTree tree;
        auto& root = *tree.root;
        auto params = parametersBelow (root);
        setSpreadValues (params);

        auto& from = *static_cast<Strip*> (root.findAddress (c.from));
        auto& to = *static_cast<Strip*> (root.findAddress (c.to));
        // The target strip is moved away from its source, or a copied value could equal the old
        // one and hide a failed load. Where the source has no such parameter, param gives null and
        // the spread value stays.
        for (auto* p : parametersBelow (to))
            if (auto* counterpart = param (root, c.from + relativePath (*p, to)))
                setOtherValue (*p, *counterpart);
        tree.drain();

        const auto before = valuesOf (params);
        const auto file = dir["preset.chn"];
        SceneFiles files (root, tree.queue);
        ASSERT_TRUE (files.saveChannelPreset (file, from, c.section));

        // The address ends at the first blank; a line without one is checked whole, since substr
        // takes npos as the full length.
        for (const auto& line : linesOf (fileText (file)))
            EXPECT_TRUE (inSection (line.substr (0, line.find (' ')), c.nodes)) << line;

        ASSERT_TRUE (files.loadChannelPreset (file, to));
        tree.drain();

        // Counts real changes, so that a load that did nothing cannot pass merely because both
        // strips held equal values.
        int changed = 0;
        for (size_t k = 0; k < params.size(); ++k)
        {
            auto* p = params[k];
            SCOPED_TRACE (p->path);
            // The order matters: a relative path makes sense only for a node under the strip, so
            // isUnder must be asked first.
            if (isUnder (p, &to) && inSection (relativePath (*p, to), c.nodes))
            {
                EXPECT_EQ (valueOf (*p), valueOf (*param (root, c.from + relativePath (*p, to))));
                changed += valueOf (*p) != before[k];
            }
            else
            {
                EXPECT_EQ (valueOf (*p), before[k]);
            }
        }
        EXPECT_GT (changed, 0);
    }
}

TEST (ChannelPresetFiles, SectionsAStripLacksSaveNothing)
{
    struct Case { const char* strip; int section; };
    const Case cases[] = {
        { "/bus/1", 3 },     // gate of a bus
        { "/rtn/1", 2 },     // input of a return
        { "/rtn/aux", 2 },
        { "/rtn/aux", 3 },
        { "/bus/2", 6 },     // sends of a bus
        { "/lr", 6 },
        { "/rtn/aux", 5 },   // compressor of a return
        { "/fxsend/1", 5 },  // ... and of an effect send
        { "/fxsend/2", 4 },  // EQ of an effect send
        { "/fxsend/2", 2 },
    };

    TempDirectory dir;
    QueuedTree tree;
    SceneFiles files (*tree.root, tree.queue);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.strip) + " section " + std::to_string (c.section));
        auto& strip = *static_cast<Strip*> (tree.root->findAddress (c.strip));
        // The section has no nodes on this strip, so the save has nothing to write and reports
        // failure instead of creating an empty file.
        EXPECT_TRUE (ChannelPresets::sectionNodes (strip, c.section).empty());
        EXPECT_FALSE (files.saveChannelPreset (dir["none.chn"], strip, c.section));
        EXPECT_FALSE (dir["none.chn"].exists());
    }
}

TEST (ChannelPresetFiles, DefaultFileNames)
{
    struct Case { const char* strip; const char* name; int section; const char* file; };
    // A named strip uses its name with a slash turned into an underscore, "Mon L/R" to "Mon L_R";
    // an empty name falls back to one that fits the strip, such as "01" or "Bus 1". Section 9 gets
    // the same ending as section 1.
    const Case cases[] = {
        { "/ch/03", "Vocal", 3, "Vocal_gate.chn" },
        { "/ch/03", "Vocal", 1, "Vocal_chn.chn" },
        { "/ch/03", "Vocal", 9, "Vocal_chn.chn" },
        { "/bus/2", "Mon L/R", 4, "Mon L_R_eq.chn" },
        { "/ch/01", "", 2, "01_input.chn" },
        { "/ch/16", "", 5, "16_comp.chn" },
        { "/rtn/aux", "", 6, "Aux_sends.chn" },
        { "/rtn/1", "", 7, "FX 1_output.chn" },
        { "/rtn/4", "", 1, "FX 4_chn.chn" },
        { "/bus/1", "", 1, "Bus 1_chn.chn" },
        { "/bus/6", "", 1, "Bus 6_chn.chn" },
        { "/fxsend/1", "", 1, "FX 1_chn.chn" },
        { "/fxsend/4", "", 7, "FX 4_output.chn" },
        { "/lr", "", 4, "LR_eq.chn" },
    };

    auto root = buildMixerTree();
    const juce::File home ("/home/someone");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.strip);
        auto& strip = *static_cast<Strip*> (root->findAddress (c.strip));
        strip.config->name->setText (c.name, (int) std::strlen (c.name));
        EXPECT_EQ (ChannelPresets::defaultFile (strip, c.section, home), home.getChildFile (c.file));
    }

    EXPECT_EQ (ChannelPresets::defaultFile (*root->channels[0], 3).getParentDirectory(),
               juce::File::getSpecialLocation (juce::File::userHomeDirectory));
}

//==============================================================================
TEST_F (TwoTrees, ARoutingSceneHoldsTheSourcesAndOutputsInOrder)
{
    const auto file = dir["routing.scn"];
    ASSERT_TRUE (sourceFiles.saveRoutingScene (file));
    const auto lines = linesOf (fileText (file));

    // The expected order is built by hand: 16 insrc and 16 rtnsrc lines of the channels, 5 rtnsrc
    // lines of the returns, then 2 + 6 + 16 + 18 outputs, 79 lines in all.
    std::vector<std::string> addresses;
    for (int n = 1; n <= 16; ++n)
        addresses.push_back ((n < 10 ? "/ch/0" : "/ch/") + std::to_string (n) + "/config/insrc");
    for (int n = 1; n <= 16; ++n)
        addresses.push_back ((n < 10 ? "/ch/0" : "/ch/") + std::to_string (n) + "/config/rtnsrc");
    for (const char* r : { "aux", "1", "2", "3", "4" })
        addresses.push_back (std::string ("/rtn/") + r + "/config/rtnsrc");
    for (auto [group, count] : { std::pair ("main", 2), std::pair ("aux", 6), std::pair ("loom", 16), std::pair ("usb", 18) })
        for (int n = 1; n <= count; ++n)
            addresses.push_back (std::string ("/routing/") + group + (n < 10 ? "/0" : "/") + std::to_string (n));

    ASSERT_EQ (lines.size(), addresses.size());
    // The added blank makes the address match to its end, so a longer address with the same
    // beginning does not pass.
    for (size_t k = 0; k < lines.size(); ++k)
        EXPECT_TRUE (startsWith (lines[k], addresses[k] + " ")) << lines[k];

    // Loaded whole, it carries exactly those values over.
    const auto before = valuesOf (to);
    ASSERT_TRUE (targetFiles.loadRoutingScene (file, [] (const char*, int) { return true; }));
    target.drain();

    for (size_t k = 0; k < to.size(); ++k)
    {
        SCOPED_TRACE (to[k]->path);
        const std::string path = to[k]->path;
        // The same selection stated by address: insrc of the channels, rtnsrc anywhere but under
        // /dca/, and the outputs. Whatever falls outside it must keep its old value.
        const bool routed = (path.find ("/config/insrc") != std::string::npos && startsWith (path, "/ch/"))
                         || (path.find ("/config/rtnsrc") != std::string::npos && ! startsWith (path, "/dca/"))
                         || startsWith (path, "/routing/");
        EXPECT_EQ (valueOf (*to[k]), routed ? valueOf (*from[k]) : before[k]);
    }
}

TEST_F (TwoTrees, AFullSceneLoadsAsARoutingSceneThroughTheFilter)
{
    const auto file = dir["show.scn"];
    ASSERT_TRUE (sourceFiles.saveScene (file));

    std::vector<std::string> offered;
    const auto before = valuesOf (to);
    // The answer given for a line decides whether it takes part in the load. Here a whole scene is
    // reduced to its /routing/aux/ lines, and the others must leave the target as it was.
    ASSERT_TRUE (targetFiles.loadRoutingScene (file, [&] (const char* line, int length)
    {
        offered.emplace_back (line, (size_t) length);
        return startsWith (offered.back(), "/routing/aux/");
    }));
    target.drain();

    EXPECT_EQ (offered, linesOf (fileText (file))) << "every line is offered whole";

    for (size_t k = 0; k < to.size(); ++k)
    {
        SCOPED_TRACE (to[k]->path);
        EXPECT_EQ (valueOf (*to[k]), startsWith (to[k]->path, "/routing/aux/") ? valueOf (*from[k]) : before[k]);
    }
}

TEST (RoutingSceneText, FilterSplitsLinesAsFilesAreRead)
{
    // Blank lines, with or without a carriage return, are not offered, and the last line counts
    // though it has no line end. Leading blanks stay part of the line.
    const std::string text = "\r\n/a 1\r\n\r\n  /b 2\n\n/c 3";
    std::vector<std::string> offered;
    const auto kept = RoutingScene::filter (text.data(), text.size(), [&] (const char* line, int length)
    {
        offered.emplace_back (line, (size_t) length);
        // The line is already added when this runs, so size 2 means "  /b 2": it is refused and
        // missing from the kept text, where each kept line ends in a plain newline.
        return offered.size() != 2;
    });

    EXPECT_EQ (offered, (std::vector<std::string> { "/a 1", "  /b 2", "/c 3" }));
    EXPECT_EQ (kept, "/a 1\n/c 3\n");
}

//==============================================================================
// Every effect type, every parameter away from its default: a scene brings
// each index back into a fresh tree, whose slot must first take the type.
TEST (EffectScenes, EveryTypeComesBackWithEveryParameter)
{
    TempDirectory dir;
    const auto file = dir["effects.scn"];

    for (int type = 0; type < EffectTypes::typeCount; ++type)
    {
        SCOPED_TRACE (EffectTypes::word (type));
        QueuedTree source, target;
        auto& fx = *source.root->fxUnits[0];
        // The type goes in first, because the parameters' defaults and position counts used below
        // belong to it.
        ASSERT_TRUE (fx.type->parseValue (EffectTypes::word (type), (int) std::strlen (EffectTypes::word (type))));

        for (int i = 0; i < EffectTypes::effectParameterCount (type); ++i)
        {
            auto& p = *fx.pars[i];
            const int positions = p.positionCount();
            const int initial = p.law().clamp (p.indexForReal (EffectTypes::effectDefault (type, i)));
            // The step from the default is 1 + i % (positions - 1), between 1 and positions - 1,
            // so wrapping round never returns to the start. With 5 positions, default 3 and i = 6
            // the step is 3, giving index 1. At least 2 positions are needed, or the remainder
            // divides by zero.
            p.setIndex ((initial + 1 + i % (positions - 1)) % positions);
            ASSERT_NE (p.getIndex(), initial) << p.path;
        }
        source.drain();

        SceneFiles sourceFiles { *source.root, source.queue };
        SceneFiles targetFiles { *target.root, target.queue };
        ASSERT_TRUE (sourceFiles.saveScene (file));
        ASSERT_TRUE (targetFiles.loadScene (file));
        target.drain();

        const auto from = parametersBelow (fx);
        const auto to = parametersBelow (*target.root->fxUnits[0]);
        ASSERT_EQ (from.size(), to.size());
        for (size_t k = 0; k < from.size(); ++k)
            EXPECT_EQ (to[k]->getIndex(), from[k]->getIndex()) << from[k]->path;
    }
}
