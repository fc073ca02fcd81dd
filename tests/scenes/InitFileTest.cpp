/*
 * Writes the mixer tree and the editor's preferences to an init file and reads them back, checking
 * what survives good, old, damaged and missing files. The round trip tests fill a source tree,
 * give a target tree different values and let the file alone carry the first into the second.
 * readInitFile tells whether the file could be used, while allLinesAccepted tells whether each
 * line was understood. loadAtStart builds on this: it reads a usable file as it is, and otherwise
 * sets the defaults, writes them, and keeps an unusable file under another name.
 */
#include "SceneTestSupport.h"

#include "scenes/InitFile.h"

#include "model/StripConfig.h"
#include "model/EditorPreferences.h"
#include "model/UserStripSet.h"
#include "model/SavedWindowState.h"

#include <filesystem>
#include <iterator>
#include <sstream>
#include <gtest/gtest.h>

using namespace orva;
using namespace orva::test;

namespace
{
    /** What an init file keeps: every parameter outside the hidden nodes,
        and the editor's preferences except the third user set, which shares
        its name with the second and cannot be found by path. */
    bool isKept (const MixerRoot& root, const Parameter* p)
    {
        // The preferences are decided before isHidden is asked, so their answer does not depend on
        // it. The last user set is the one left out.
        if (isUnder (p, root.localPrefs))
            return ! isUnder (p, root.localPrefs->users[EditorPreferences::userSetCount - 1]);
        return ! isHidden (p);
    }

    // Pairs the parameters by position, so both lists must come from trees of the same shape,
    // walked in the same order. fromRoot must be the root that owns the first list, because isKept
    // looks for its nodes among the parents of those parameters.
    void expectSameKeptValues (const MixerRoot& fromRoot, const std::vector<Parameter*>& from,
                               const std::vector<Parameter*>& to)
    {
        int kept = 0;
        for (size_t k = 0; k < from.size(); ++k)
        {
            if (! isKept (fromRoot, from[k]))
                continue;
            SCOPED_TRACE (from[k]->path);
            EXPECT_EQ (valueOf (*to[k]), valueOf (*from[k]));
            ++kept;
        }
        // Guards against passing with little or nothing compared, as would happen if isKept turned
        // down too much.
        EXPECT_GT (kept, 3000);
    }

    // Keeps the messages in the order they were posted, so that a test can check which came last;
    // the flag is ignored.
    struct RecordingSink : ChangeSink
    {
        void post (const ChangeMessage& m, bool) override { posted.push_back (m); }
        std::vector<ChangeMessage> posted;
    };

    /** A file round trip from one tree into another whose values all differ. */
    class InitFileRoundTrip : public ::testing::Test
    {
    protected:
        /** The init file as an older editor or a hand wrote it. */
        void writeLines (const std::vector<std::string>& lines)
        {
            std::string text;
            for (const auto& line : lines)
                text += line + "\r\n";
            // The bytes are written as they stand, including the line ends added above. A failed
            // assertion leaves only this helper, not the test that called it.
            ASSERT_TRUE (dir["ORVAEdit.init"].replaceWithData (text.data(), text.size()));
        }

        TempDirectory dir;
        std::unique_ptr<MixerRoot> source = buildMixerTree();
        std::unique_ptr<MixerRoot> target = buildMixerTree();
        // The lists hold plain pointers into the trees above, which own the parameters. They must
        // be declared after the trees, since they are filled from them during construction.
        std::vector<Parameter*> from = parametersBelow (*source);
        std::vector<Parameter*> to = parametersBelow (*target);
    };
}

TEST (InitFileTest, LivesInTheApplicationDataDirectoryUnlessToldOtherwise)
{
    auto root = buildMixerTree();

    const auto appData = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    EXPECT_EQ (InitFile (*root).getFile(), appData.getChildFile ("ORVA-Edit/ORVAEdit.init"));
    EXPECT_EQ (InitFile::defaultDirectory(), appData.getChildFile ("ORVA-Edit"));

    TempDirectory dir;
    // A given directory replaces the default one, and the file name stays the same. The other
    // tests rely on this to keep away from the user's own file.
    EXPECT_EQ (InitFile (*root, dir.get()).getFile(), dir["ORVAEdit.init"]);
}

TEST_F (InitFileRoundTrip, WrittenAndReadBackWithoutLeadingSlashes)
{
    setSpreadValues (from);
    // The target must differ from the source beforehand, or equal values at the end would prove
    // nothing about the file.
    setOtherValues (to, from);

    ASSERT_TRUE (InitFile (*source, dir.get()).writeInitFile());
    const auto text = fileText (dir["ORVAEdit.init"]);
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins with the path.
    EXPECT_EQ (text.rfind ("config/chlink ", 0), 0u) << text.substr (0, 40);
    EXPECT_NE (text.find ("\nch/01/mix "), std::string::npos);
    EXPECT_NE (text.find ("\n-localprefs "), std::string::npos);
    EXPECT_NE (text.find ("\n-localprefs/windows/main "), std::string::npos);
    // Looks for a slash at the start of any line after the first; the first is covered by the
    // check of the beginning.
    EXPECT_EQ (text.find ("\n/"), std::string::npos);
    EXPECT_EQ (text.find ("-snap"), std::string::npos);

    InitFile init (*target, dir.get());
    ASSERT_TRUE (init.readInitFile());
    EXPECT_TRUE (init.allLinesAccepted());
    expectSameKeptValues (*source, from, to);
}

TEST_F (InitFileRoundTrip, TheSecondUserSetSurvivesARestart)
{
    auto& sets = source->localPrefs->users;
    // The sets get the indices 1, 2 and 3. As the second and third share a name, a 3 found in the
    // second set after reading would mean that the third had been written over it.
    for (int s = 0; s < EditorPreferences::userSetCount; ++s)
        for (auto* p : parametersBelow (*sets[s]))
            p->setIndex (s + 1);

    ASSERT_TRUE (InitFile (*source, dir.get()).writeInitFile());
    ASSERT_TRUE (InitFile (*target, dir.get()).readInitFile());

    // Only the first two sets are compared, since the third is not kept in the file.
    for (int s = 0; s < 2; ++s)
    {
        const auto saved = parametersBelow (*sets[s]);
        const auto restored = parametersBelow (*target->localPrefs->users[s]);
        for (size_t k = 0; k < saved.size(); ++k)
            EXPECT_EQ (restored[k]->getIndex(), saved[k]->getIndex()) << "set " << s + 1 << " " << saved[k]->path;
    }
}

TEST_F (InitFileRoundTrip, AnUnknownAddressSkipsOnlyItsOwnLine)
{
    setSpreadValues (from);
    setOtherValues (to, from);

    auto lines = linesOf (InitFile (*source, dir.get()).text());
    ASSERT_GT (lines.size(), 100u);
    // Inserting from the back to the front keeps the positions meaningful: the line put at 50 does
    // not move place 20. The size check above makes sure that both places exist.
    lines.insert (lines.begin() + 50, "ch/99/mix ON -oo ON +0");
    lines.insert (lines.begin() + 20, "nowhere/at/all 1 2 3");
    lines.insert (lines.begin(), "# written by hand");
    lines.push_back ("ch/01/mix/fader notanumber");
    writeLines (lines);

    InitFile init (*target, dir.get());
    // The file counts as read although single lines were refused; only allLinesAccepted tells of
    // them.
    EXPECT_TRUE (init.readInitFile());
    EXPECT_FALSE (init.allLinesAccepted());
    expectSameKeptValues (*source, from, to);
}

TEST_F (InitFileRoundTrip, AFileFromBeforeTheSlowSyncSwitchIsReadWholeAndLeavesTheSwitch)
{
    setSpreadValues (from);
    setOtherValues (to, from);
    // OFF in the source gives the line a known ending to cut off, and the opposite value in the
    // target shows whether reading touches the switch.
    source->localPrefs->slowsync->setIndex (0);
    target->localPrefs->slowsync->setIndex (1);

    // Older editors wrote the preferences line without the switch, its last value.
    auto lines = linesOf (InitFile (*source, dir.get()).text());
    const auto line = std::find_if (lines.begin(), lines.end(),
                                    [] (const std::string& l) { return l.rfind ("-localprefs ", 0) == 0; });
    ASSERT_NE (line, lines.end());
    ASSERT_EQ (line->substr (line->size() - 4), " OFF");
    // Four characters go: the blank and the three letters of OFF. Leaving the blank would give a
    // line that differs from one that simply ends earlier.
    line->resize (line->size() - 4);
    writeLines (lines);

    InitFile init (*target, dir.get());
    ASSERT_TRUE (init.readInitFile());
    EXPECT_TRUE (init.allLinesAccepted());
    EXPECT_EQ (target->localPrefs->newdcacolor->getIndex(), source->localPrefs->newdcacolor->getIndex());
    // A value missing at the end of a line leaves its parameter alone instead of setting it to 0.
    EXPECT_EQ (target->localPrefs->slowsync->getIndex(), 1);
}

TEST_F (InitFileRoundTrip, TheOldSingleUpdateRateSwitchReadsAsBothFlags)
{
    // The word each value of the old switch was written as, and the flags
    // it means now (bit 0 the meters, bit 1 the analyser); then the new
    // values themselves.
    const std::pair<const char*, int> cases[] = { { "OFF", 0 }, { "ON", 3 }, { "METER", 1 }, { "RTA", 2 } };
    for (const auto& [word, flags] : cases)
    {
        SCOPED_TRACE (word);
        source->localPrefs->updrate->setIndex (0);
        // The target starts from a value other than the expected one: 3 when OFF should give 0,
        // and 0 for the other words. Otherwise a word that was ignored could pass.
        target->localPrefs->updrate->setIndex (flags == 0 ? 3 : 0);

        auto lines = linesOf (InitFile (*source, dir.get()).text());
        const auto line = std::find_if (lines.begin(), lines.end(),
                                        [] (const std::string& l) { return l.rfind ("-localprefs ", 0) == 0; });
        ASSERT_NE (line, lines.end());
        // The twelfth value after the path is the update rate.
        std::istringstream in (*line);
        // Splitting at blanks puts the path at index 0, so the twelfth value is at index 12. The
        // check for OFF below confirms the place before the word is exchanged.
        std::vector<std::string> values { std::istream_iterator<std::string> (in), {} };
        ASSERT_GT (values.size(), 12u);
        ASSERT_EQ (values[12], "OFF");
        values[12] = word;
        std::string joined;
        for (const auto& v : values)
            joined += (joined.empty() ? "" : " ") + v;
        *line = joined;
        writeLines (lines);

        InitFile init (*target, dir.get());
        ASSERT_TRUE (init.readInitFile());
        EXPECT_TRUE (init.allLinesAccepted());
        EXPECT_EQ (target->localPrefs->updrate->getIndex(), flags);
    }
}

TEST_F (InitFileRoundTrip, TheLongestInitFileIsWrittenAndReadWhole)
{
    setSpreadValues (from);

    // Quotes and backslashes are written escaped, so texts made of them
    // take the most room a text can take in the file.
    for (auto* p : from)
    {
        if (! p->isTextKind())
            continue;
        std::string text;
        // For a text parameter maxIndex is the number of characters it holds; the length check
        // below shows that none was cut off.
        for (int i = 0; i < p->maxIndex; ++i)
            text += i % 2 == 0 ? '"' : '\\';
        ASSERT_TRUE (p->setText (text.data(), (int) text.size()));
        ASSERT_EQ ((int) std::strlen (p->textValue()), p->maxIndex);
    }
    // With each character escaped by a backslash, a state of 64 characters takes 128 in the file,
    // not counting the quotes around it.
    for (auto* window : source->localPrefs->windowStates)
        EXPECT_EQ (window->state->maxIndex, 64);

    // Every other parameter at its widest display.
    for (auto* p : from)
    {
        if (p->isTextKind() || isHidden (p))
            continue;
        int widest = p->getIndex();
        size_t width = 0;
        for (int i = p->minIndex; i <= p->maxIndex; ++i)
        {
            // formatForFile writes the current value, so each position has to be set before it can
            // be measured.
            p->setIndex (i);
            char out[Parameter::displayCapacity];
            const auto length = (size_t) p->formatForFile (out);
            if (length > width)
                width = length, widest = i;
        }
        // The loop leaves the parameter at its maximum, so the widest position has to be set
        // again.
        p->setIndex (widest);
    }
    // This has to wait until the source has its final values, because the target's values are
    // chosen to differ from them.
    setOtherValues (to, from);

    InitFile init (*source, dir.get());
    const auto text = init.text();
    ASSERT_TRUE (init.writeInitFile());
    EXPECT_EQ (fileText (init.getFile()), text);
    // If the text were cut for lack of room, its end would be lost first, so the last line stands
    // for the whole.
    EXPECT_EQ (linesOf (text).back().rfind ("-localprefs/ipaddress ", 0), 0u) << "the last line is there";

    // The limit applies to the complete line, address included, with its values at their widest.
    for (const auto& line : linesOf (text))
        ASSERT_LE (line.size(), (size_t) TreeNode::lineCapacity) << line.substr (0, 60);

    InitFile reader (*target, dir.get());
    ASSERT_TRUE (reader.readInitFile());
    EXPECT_TRUE (reader.allLinesAccepted());
    expectSameKeptValues (*source, from, to);
}

TEST (InitFileTest, StartWithoutAFileSetsTheDefaultsAndWritesThem)
{
    TempDirectory dir;
    RecordingSink sink;
    auto root = buildMixerTree();
    // The sink is attached before loading so that it sees the messages sent during the start.
    root->setChangeSink (&sink);

    InitFile init (*root, dir.get());
    init.loadAtStart();

    ASSERT_TRUE (init.getFile().existsAsFile());
    EXPECT_EQ (fileText (init.getFile()), init.text());
    EXPECT_EQ (mismatch (*root->findAddress ("/ch/01/mix"), "ON -oo ON 0"), "");
    EXPECT_EQ (mismatch (*root->findAddress ("/dca/2"), "ON 0"), "");

    // The GUI learns every strip's name and colour last of all.
    ASSERT_GE (sink.posted.size(), 64u);
    // The size check above keeps this range inside the vector.
    std::vector<ChangeMessage> last (sink.posted.end() - 64, sink.posted.end());
    for (int a = 0; a < Strip::count; ++a)
    {
        // The messages come in pairs, name before colour: strip 5 is found at places 10 and 11.
        EXPECT_EQ (last[(size_t) a * 2].parameter(), root->channels[a]->config->name);
        EXPECT_EQ (last[(size_t) a * 2 + 1].parameter(), root->channels[a]->config->color);
    }
    // Detaches the local sink, so that the tree no longer points to it.
    root->setChangeSink (nullptr);
}

TEST (InitFileTest, StartWithAFileReadsIt)
{
    TempDirectory dir;
    auto root = buildMixerTree();
    // Whole: the writer's last line, the editor's preferences, is there.
    const auto lines = linesOf (InitFile (*buildMixerTree(), dir.get()).text());
    const auto prefs = std::find_if (lines.begin(), lines.end(),
                                     [] (const std::string& l) { return l.rfind ("-localprefs ", 0) == 0; });
    ASSERT_NE (prefs, lines.end());
    // Two settings and the preferences line are enough for a file to count as whole. Its plain
    // line feeds differ from the line ends used in writeLines.
    const std::string content = "ch/01/mix OFF +4.0\nch/01/config \"Kick\" 5\n" + *prefs + "\n";
    ASSERT_TRUE (dir["ORVAEdit.init"].replaceWithData (content.data(), content.size()));

    InitFile init (*root, dir.get());
    init.loadAtStart();

    EXPECT_EQ (mismatch (*root->findAddress ("/ch/01/mix"), "OFF +4.0"), "");
    EXPECT_EQ (mismatch (*root->findAddress ("/ch/01/config"), "\"Kick\" 5"), "");
    // A strip the file does not mention keeps a name that was never set; defaults laid over the
    // file would have made it valid.
    EXPECT_FALSE (root->channels[1]->config->name->isValid()) << "no defaults on top of the file";
    EXPECT_EQ (fileText (init.getFile()), content) << "read, not rewritten";
    // An empty File means that nothing was put aside.
    EXPECT_EQ (init.unreadableFileKeptAs(), juce::File());
}

TEST (InitFileTest, AFileWithNothingToReadIsKeptAsideAndTheDefaultsTakeItsPlace)
{
    static const char garbage[] = "\0\x7f\xfe\xff zz9 qq\x01\x02\n\x1b[0m\0ORV\xc3";
    // The length is given because the array contains zero bytes, at which a string built from the
    // pointer alone would stop; the one subtracted is the closing zero.
    const std::string cases[] = { "", "\r\n\n  \n", "# only a comment\n", std::string (garbage, sizeof (garbage) - 1) };

    for (const auto& content : cases)
    {
        SCOPED_TRACE (testing::PrintToString (content));
        TempDirectory dir;
        auto root = buildMixerTree();
        // (replaceWithData deletes the file for no data.)
        ASSERT_TRUE (dir["ORVAEdit.init"].create());
        // For empty content the first half already holds, so the file created above is left as it
        // is.
        ASSERT_TRUE (content.empty() || dir["ORVAEdit.init"].replaceWithData (content.data(), content.size()));

        InitFile init (*root, dir.get());
        EXPECT_FALSE (init.readInitFile());
        init.loadAtStart();

        // Not the tree as built, whose strips and main are all muted.
        EXPECT_EQ (mismatch (*root->findAddress ("/ch/01/mix"), "ON -oo ON 0"), "");
        EXPECT_EQ (mismatch (*root->findAddress ("/lr/mix"), "ON -oo"), "");
        EXPECT_EQ (fileText (init.getFile()), init.text());

        const auto kept = init.unreadableFileKeptAs();
        // Only the fixed start of the name is compared, as the rest is not known to the test.
        EXPECT_TRUE (kept.getFileName().startsWith ("ORVAEdit.init.unreadable-")) << kept.getFullPathName();
        EXPECT_EQ (kept.getParentDirectory(), dir.get());
        EXPECT_EQ (fileText (kept), content);
    }
}

TEST (InitFileTest, ADirectoryOrAnUnwritablePlaceIsNoInitFile)
{
    TempDirectory dir;
    auto root = buildMixerTree();

    // A directory under the init file's name can be neither read as the file nor replaced by it.
    ASSERT_TRUE (dir["ORVAEdit.init"].createDirectory());
    InitFile init (*root, dir.get());
    EXPECT_FALSE (init.readInitFile());
    EXPECT_FALSE (init.writeInitFile());

    ASSERT_TRUE (dir["file"].replaceWithText ("x"));
    // Here the place given as the directory is itself a plain file; the write must fail and leave
    // its content alone.
    EXPECT_FALSE (InitFile (*root, dir["file"]).writeInitFile());
    EXPECT_EQ (fileText (dir["file"]), "x");
}

TEST (InitFileTest, AFileThatIsNotWholeIsKeptAsideAndNamesWhereItStopped)
{
    auto source = buildMixerTree();
    source->channels[14]->config->name->setText ("Keys L", 6);
    TempDirectory scratch;
    const auto whole = InitFile (*source, scratch.get()).text();
    const auto firstLineEnd = whole.find ('\n');
    const auto half = whole.substr (0, whole.size() / 2);
    // Cuts just after the last line end at or before the middle, so each line is complete and only
    // the end of the file is missing.
    const auto lineBoundary = whole.substr (0, whole.rfind ('\n', whole.size() / 2) + 1);
    // Counts the complete lines: with 200 line ends in the half, the broken line is number 201,
    // hence the one added in the expected message.
    const int linesInHalf = (int) std::count (half.begin(), half.end(), '\n');

    // Three ways of not being whole: a second line that does not read, a cut within a line, and a
    // cut between lines, which only the missing preferences give away.
    const std::pair<std::string, std::string> cases[] = {
        { whole.substr (0, firstLineEnd + 1) + "\x01\x02 zz9 qq\n\x1b[0m\xff\xfe\n",
          "line 2 does not read: zz9 qq" },
        { half, "it ends in the middle of line " + std::to_string (linesInHalf + 1) },
        { lineBoundary, "before the editor's preferences" },
    };

    for (const auto& [content, problem] : cases)
    {
        SCOPED_TRACE (problem);
        TempDirectory dir;
        auto root = buildMixerTree();
        ASSERT_TRUE (dir["ORVAEdit.init"].replaceWithData (content.data(), content.size()));

        InitFile init (*root, dir.get());
        init.loadAtStart();
        // The expected text is only part of the message, so it is searched for rather than
        // compared.
        EXPECT_NE (init.readProblem().find (problem), std::string::npos) << testing::PrintToString (init.readProblem());

        // The defaults, not the built values the file did not reach (every
        // strip muted, channel 15 from In01), and the file is kept.
        EXPECT_EQ (mismatch (*root->findAddress ("/lr/mix"), "ON -oo"), "");
        // The file named channel 15, so an empty name shows that nothing read before the problem
        // was left in the tree.
        EXPECT_EQ (std::string (root->channels[14]->config->name->textValue()), "");
        EXPECT_EQ (fileText (init.getFile()), init.text());
        EXPECT_EQ (fileText (init.unreadableFileKeptAs()), content);
    }

    // Whole, it reads.
    TempDirectory dir;
    auto root = buildMixerTree();
    ASSERT_TRUE (dir["ORVAEdit.init"].replaceWithData (whole.data(), whole.size()));
    InitFile init (*root, dir.get());
    // The same text without a cut is accepted, so the refusals above are due to the damage and not
    // to the content.
    EXPECT_TRUE (init.readInitFile()) << init.readProblem();
    EXPECT_EQ (std::string (root->channels[14]->config->name->textValue()), "Keys L");
}

TEST (InitFileTest, AnEndlessFileIsNoInitFileAndIsKeptAside)
{
    TempDirectory dir;
    auto root = buildMixerTree();
    // The link leads to a device that delivers zeros without end. Reading up to the end would
    // never finish, so the kind of file has to be checked first.
    std::filesystem::create_symlink ("/dev/zero", dir["ORVAEdit.init"].getFullPathName().toStdString());

    InitFile init (*root, dir.get());
    init.loadAtStart();
    EXPECT_EQ (init.readProblem(), "it is not a regular file");
    EXPECT_EQ (mismatch (*root->findAddress ("/lr/mix"), "ON -oo"), "");
    EXPECT_TRUE (init.unreadableFileKeptAs().getFileName().startsWith ("ORVAEdit.init.unreadable-"));
    // The defaults now stand under the init file's name, where the link was.
    EXPECT_EQ (fileText (init.getFile()), init.text());
}
