/*
 * Checks that the text of a parameter can be copied out whole while another thread replaces it,
 * and that copies respect the room they are given. The concurrent test alternates two names on a
 * writer thread while the main thread reads through four different calls. The second test works on
 * one thread, with short buffers, an enumeration's word and a text copied from itself.
 */
#include "model/ChangeQueue.h"
#include "model/Parameter.h"
#include "model/MixerTree.h"
#include "model/StripConfig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

using namespace orva;

namespace
{
    // Discards the changes, so the test needs no queue to take them.
    struct NullSink : ChangeSink
    {
        void post (const ChangeMessage&, bool) override {}
    };

    bool isOneOf (const std::string& s, const char* a, const char* b)
    {
        return s == a || s == b;
    }
}

// A Text value set on the queue thread (a name that came from the mixer) is
// read on the message thread meanwhile: every read sees one whole value.
// Under ThreadSanitizer this also shows that the reads do not race.
TEST (TextValue, ReadsWhileAnotherThreadSetsTheTextSeeWholeValues)
{
    auto root = buildMixerTree();
    NullSink sink;
    root->setChangeSink (&sink);
    auto& name = *root->channels[1]->config->name;

    const char* const a = "Vox";
    const char* const b = "Acoustic Guitar";
    std::atomic<bool> done { false };
    name.setTextFromMixer (a);

    std::thread writer ([&]
    {
        // Even rounds write a and odd ones b. The names differ in length and letters, so a mixture
        // of both would match neither.
        for (int n = 0; n < 20000; ++n)
            name.setTextFromMixer ((n & 1) != 0 ? b : a);
        done = true;
    });

    int reads = 0;
    // At least 100 rounds run even when the writer finishes before the reader gets going.
    while (! done.load() || reads < 100)
    {
        char display[Parameter::displayCapacity];
        name.formatValue (display);
        ASSERT_TRUE (isOneOf (display, a, b)) << display;

        char copied[Parameter::displayCapacity];
        name.copyText (copied, (int) sizeof (copied));
        ASSERT_TRUE (isOneOf (copied, a, b)) << copied;

        ASSERT_TRUE (isOneOf (name.textCopy(), a, b));

        const std::string line = root->channels[1]->config->toText (0);
        ASSERT_TRUE (line.find ("\"Vox\"") != std::string::npos
                     || line.find ("\"Acoustic Guitar\"") != std::string::npos) << line;
        ++reads;
    }

    writer.join();
    // The sink is destroyed before root, being declared after it, so the tree has to let go of the
    // pointer first.
    root->setChangeSink (nullptr);
}

TEST (TextValue, CopiesAreCutToTheGivenRoomAndEnumerationsGiveTheirWord)
{
    auto root = buildMixerTree();
    auto& name = *root->channels[0]->config->name;
    name.setText ("Lead Vocal", 10);

    char small[5];
    // Five bytes hold four characters and the terminator; the result counts only the characters.
    EXPECT_EQ (name.copyText (small, (int) sizeof (small)), 4);
    EXPECT_STREQ (small, "Lead");
    EXPECT_EQ (name.textCopy(), "Lead Vocal");

    auto& insrc = *root->channels[0]->config->insrc;
    insrc.setIndex (16);
    EXPECT_EQ (insrc.textCopy(), "L");
    char word[8];
    EXPECT_EQ (insrc.copyText (word, (int) sizeof (word)), 1);
    EXPECT_STREQ (word, "L");

    // A text copied onto itself stays whole.
    name.setText (name.textValue() + 5, 5);
    // The source began five characters into the parameter's own "Lead Vocal", so source and
    // destination shared storage.
    EXPECT_EQ (name.textCopy(), "Vocal");
}
