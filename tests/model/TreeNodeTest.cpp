/*
 * Checks the tree of named nodes that holds the mixer's values: building paths, finding nodes,
 * writing values as text lines and applying such lines again. Each test builds its own small tree,
 * mostly from one fixture, so no state passes between tests. Writing and applying are tested apart
 * first, against exact texts and indexes, and then as round trips in which one tree's text is
 * applied to another. Round trips use texts with quotes, backslashes and blanks, since those have
 * a meaning of their own in a line.
 */
#include "model/TreeNode.h"
#include "model/Parameter.h"

#include "model/MixerWords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using namespace orva;

namespace
{
    using MixerWords::offOn;

    /** A small tree shaped like the mixer's: /ch/01/{config,mix/{01,02},-hidden}. */
    struct SmallTree
    {
        // The order of the appendChild calls matters, as values are written and read in child
        // order: name before color, on before fader. buildPaths comes last, when every node has
        // its place in the tree.
        SmallTree()
        {
            auto* ch = root->appendChild (new TreeNode ("ch", 38, 0));
            channel = ch->appendChild (new TreeNode (1, "%02d", 1, 0));
            auto* config = channel->appendChild (new TreeNode ("config", 6, 0));
            name = config->appendChild (Parameter::text ("name", 0, 16));
            color = config->appendChild (Parameter::integer ("color", 1, 0, 15));
            mix = channel->appendChild (new TreeNode ("mix", 16, 0));
            on = mix->appendChild (Parameter::enumeration ("on", 0, offOn));
            fader = mix->appendChild (Parameter::real ("fader", 1, 0, 0, 1024, "#f"));
            for (int s = 1; s <= 2; ++s)
            {
                auto* send = mix->appendChild (new TreeNode (s, "%02d", 15, s - 1));
                level[s - 1] = send->appendChild (Parameter::real ("level", 0, 0, 0, 161, "#l"));
            }
            auto* hidden = channel->appendChild (new TreeNode ("-hidden", 38, 0));
            secret = hidden->appendChild (Parameter::integer ("x", 0, 0, 9));
            root->buildPaths();
        }

        // The member initialiser runs before the constructor body, which hangs everything else
        // below this node.
        std::unique_ptr<TreeNode> root = std::make_unique<TreeNode> ("/", 0, 0);
        TreeNode* channel;
        TreeNode* mix;
        Parameter* name;
        Parameter* color;
        Parameter* on;
        Parameter* fader;
        Parameter* level[2];
        Parameter* secret;
    };

    // Returns the text written from position 0. The end is capped at the limit, so substr stays
    // within what the buffer holds.
    std::string write (const TreeNode& node, int skip, int limit = 100000)
    {
        std::string buffer ((size_t) limit, '\0');
        const int end = node.writeText (buffer.data(), 0, skip, limit);
        return buffer.substr (0, (size_t) std::min (end, limit));
    }
}

TEST (TreeNode, PathsAndChildOrder)
{
    SmallTree t;
    EXPECT_STREQ (t.root->path, "/");
    EXPECT_STREQ (t.channel->path, "/ch/01");
    EXPECT_STREQ (t.level[1]->path, "/ch/01/mix/02/level");
    // Counts the characters of the full path: "/ch/01/mix" has 10, "/02" adds 3 and "/level" 6.
    EXPECT_EQ (t.level[1]->pathLength, 19);
    // Two parameters and the two send nodes count alike as children.
    EXPECT_EQ (t.mix->childCount(), 4);
    EXPECT_EQ (t.mix->firstChild, t.on);
    EXPECT_EQ (t.fader->next->next->next, t.mix);   // the sibling ring closes at the parent
    // A node without children points to itself rather than to null, so code that walks the tree
    // has to test for that.
    EXPECT_EQ (t.on->firstChild, t.on);
}

TEST (TreeNode, FindClimbsWithDots)
{
    SmallTree t;
    struct Case { TreeNode* from; const char* path; TreeNode* expected; };
    // A leading dot climbs one level, with or without a slash after it: from "on", "./fader" goes
    // up to mix and down to fader. A blank ends the path, so the values of a line may follow it.
    // Names have to match whole, hence neither "ch/1" nor "faders" finds anything.
    const Case cases[] = {
        { t.root.get(), "ch/01/mix/fader", t.fader },
        { t.root.get(), "ch/01/mix/", t.mix },
        { t.root.get(), "ch/01/mix fader", t.mix },
        { t.root.get(), "", t.root.get() },
        { t.root.get(), "ch/1", nullptr },
        { t.root.get(), "ch/01/mix/faders", nullptr },
        { t.on, "./fader", t.fader },
        { t.on, ".fader", t.fader },
        { t.mix, "./config/name", t.name },
        { t.mix, "../01/config", t.channel->firstChild },
        { t.mix, "01/level", t.level[0] },
        { t.root.get(), "./ch", nullptr },   // a root has nothing to climb to
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.from->find (c.path), c.expected) << c.from->path << " + " << c.path;

    EXPECT_EQ (t.root->findAddress ("/ch/01/mix/02/level"), t.level[1]);
}

TEST (TreeNode, WritesLinesWithAbsoluteAndShortenedPaths)
{
    SmallTree t;
    t.name->setText ("Kick", 4);
    // Index 767 is the position that prints as 0.0 in the lines below.
    t.fader->setIndex (767);

    EXPECT_EQ (write (*t.channel, 0),
               "/ch/01/config \"Kick\" 0\n"
               "/ch/01/mix OFF   0.0\n"
               "/ch/01/mix/01   -oo\n"
               "/ch/01/mix/02   -oo\n");

    // The second argument drops that many characters from the front of each path: 1 takes the
    // slash, and the channel's own length of 6 leaves "/config".
    EXPECT_EQ (write (*t.channel, 1).substr (0, 19), "ch/01/config \"Kick\"");
    EXPECT_EQ (write (*t.channel, t.channel->pathLength).substr (0, 16), "/config \"Kick\" 0");

    // With skip beyond the path every value gets a line of its own name.
    EXPECT_EQ (write (*t.mix, 100), "on OFF\nfader   0.0\nlevel   -oo\nlevel   -oo\n");

    // Hidden nodes are skipped from a parent but can be written directly.
    EXPECT_EQ (write (*t.secret->parent, 0), "/ch/01/-hidden 0\n");

    // A limit of exactly 512 writes only the node's own parameters.
    EXPECT_EQ (write (*t.mix, 0, 512), "/ch/01/mix OFF   0.0\n");
}

TEST (TreeNode, WriteStopsAtTheLimit)
{
    SmallTree t;
    char buffer[600];
    EXPECT_EQ (t.channel->writeText (buffer, 100, 0, 600), 600);   // 100 + 512 > 600: full

    // The whole text is far shorter than 700 - 512 = 188 bytes, so each line still starts with 512
    // bytes of room and none is left out.
    std::string big (700, '\0');
    EXPECT_EQ (t.channel->writeText (big.data(), 0, 0, 700), (int) write (*t.channel, 0).size());
}

TEST (TreeNode, ApplyingLinesWithContextAndRelativeAddresses)
{
    SmallTree t;
    // Carries the context from one line to the next, since applyLine takes it by reference and may
    // move it.
    TreeNode* current = t.root.get();

    struct Step { const char* line; bool accepted; };
    // The order of the steps matters. "01", "02" and "./config" are looked up from mix, which the
    // bare "/ch/01/mix" line made current, so the lines with values in between must not move it.
    // The two lines that fail must leave the values set before them alone.
    const Step steps[] = {
        { "  # a comment", true },
        { "", true },
        { "/ch/01/mix ON -10.0", true },
        { "/ch/01/mix", true },                // a context line: mix becomes current
        { "01 -oo", true },
        { "02 +10", true },
        { "./config \"Snare top\" 9", true },
        { "/ch/01/nothing 1", false },
        { "/ch/01/mix maybe", false },
        { "/ch/01/mix/fader \\", true },      // the placeholder keeps the value
    };

    for (const auto& s : steps)
        EXPECT_EQ (TreeNode::applyLine (s.line, (int) std::strlen (s.line), t.root.get(), current), s.accepted) << s.line;

    EXPECT_EQ (t.on->getIndex(), 1);
    // -10.0 is position 512 of the 1024-step fader. The sends have 161 steps, so "-oo" is 0 and
    // "+10" the last one, 160.
    EXPECT_EQ (t.fader->getIndex(), 512);
    EXPECT_EQ (t.level[0]->getIndex(), 0);
    EXPECT_EQ (t.level[1]->getIndex(), 160);
    EXPECT_STREQ (t.name->textValue(), "Snare top");
    EXPECT_EQ (t.color->getIndex(), 9);
}

TEST (TreeNode, ApplyTextReportsFailureButAppliesTheRest)
{
    SmallTree t;
    // Lines may end in \r\n, \n or the byte 1, and empty ones are skipped. The unknown /ch/99
    // stands in the middle, so that the values after it show that reading went on.
    const std::string text = "/ch/01/config \"Bass\" 3\r\n\r\n/ch/99 1\n/ch/01/mix ON\x01/ch/01/mix/02 -20";
    EXPECT_FALSE (t.root->applyText (text));
    EXPECT_STREQ (t.name->textValue(), "Bass");
    EXPECT_EQ (t.color->getIndex(), 3);
    EXPECT_EQ (t.on->getIndex(), 1);
    // The law is given its highest index, 160, not the number of steps.
    EXPECT_EQ (t.level[1]->getIndex(), Parameter::faderIndex (-20.0f, 160));

    // Overlong lines are cut, not overrun.
    std::string longLine = "/ch/01/config \"" + std::string (3000, 'x') + "\" 5";
    // Still reported as success, although only 16 of the 3000 characters fit the parameter.
    EXPECT_TRUE (t.root->applyText (longLine));
    EXPECT_STREQ (t.name->textValue(), "xxxxxxxxxxxxxxxx");
}

TEST (TreeNode, AFullTextOfQuotesRoundTrips)
{
    TreeNode source ("/", 0, 0), target ("/", 0, 0);
    auto* from = source.appendChild (Parameter::text ("path", 0, 256));
    auto* to = target.appendChild (Parameter::text ("path", 0, 256));
    source.buildPaths();
    target.buildPaths();

    // Escaping turns 256 quotes into 512 characters, so the line with its path outgrows 512.
    const std::string quotes (256, '"');
    from->setText (quotes.data(), 256);
    const std::string text = source.toText (0);
    EXPECT_GT (text.size(), 512u);   // every quote is escaped
    EXPECT_TRUE (target.applyText (text));
    EXPECT_EQ (std::string (to->textValue()), quotes);
}

TEST (TreeNode, TextValuesWithQuotesAndBackslashesRoundTrip)
{
    const char* names[] = { "say \"hi\"", "back\\slash", "\\lead", "end\\", "\"", "", "  spaced  " };

    for (const char* n : names)
    {
        SmallTree source, target;
        source.name->setText (n, (int) std::strlen (n));
        // A start value that differs from every name shows that the line was really applied. The
        // empty name has to overwrite it, and "\\lead" must not be taken for the lone backslash
        // that keeps a value.
        target.name->setText ("other", 5);
        EXPECT_TRUE (target.root->applyText (source.root->toText (0))) << n;
        EXPECT_STREQ (target.name->textValue(), source.name->textValue()) << n;
    }
}
