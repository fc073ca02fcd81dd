#include "model/EffectTypes.h"
#include "model/Strip.h"
#include "model/StripMix.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"
#include "model/MixerTree.h"
#include "model/NodeKind.h"

#include "support/TreeWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace orva;

namespace
{
    /** Records what the tree announces; connected stands for a mixer that
        decides the values itself. */
    struct Sink : ChangeSink
    {
        void post (const ChangeMessage& m, bool) override
        {
            // The last test posts from two threads at once. The other tests have no second thread,
            // so they read posted without the lock.
            std::lock_guard<std::mutex> lock (guard);
            posted.push_back (m);
        }
        bool isConnected() const noexcept override { return connected.load(); }

        std::mutex guard;
        std::vector<ChangeMessage> posted;
        std::atomic<bool> connected { false };
    };

    struct Slot : ::testing::Test
    {
        Slot() { root->setChangeSink (&sink); }
        // Detaches the sink before the members are destroyed, so the tree holds no pointer to it
        // while it is taken down.
        ~Slot() override { root->setChangeSink (nullptr); }

        bool read (Parameter& p, const char* text) { return p.parseValue (text, (int) std::strlen (text)); }

        static std::string shown (const Parameter& p)
        {
            char text[Parameter::displayCapacity];
            // Uses the returned length to build the string, so the text need not end with a zero
            // byte.
            return std::string (text, (size_t) p.formatValue (text));
        }

        Sink sink;
        std::unique_ptr<MixerRoot> root = buildMixerTree();
        // Refers into the tree that root owns, so it must be declared after root.
        EffectSlot& fx1 = *root->fxUnits[0];
    };
}

TEST_F (Slot, OfflineANewTypeBringsItsDefaultsAndSilencesTheRest)
{
    ASSERT_TRUE (read (*fx1.type, "HALL"));
    // Moves the values away from where HALL put them, so the texts checked below must come from
    // PIT's own defaults.
    for (auto* p : fx1.pars)
        p->stepValue (3);

    // Limits the log to the change to PIT, as the checks of its first and last entry depend on it.
    sink.posted.clear();
    ASSERT_TRUE (read (*fx1.type, "PIT"));

    const char* const defaults[] = { "0", "0", "5.0", "52", "15k8", "100" };
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ (shown (*fx1.pars[i]), defaults[i]) << fx1.pars[i]->path;
        EXPECT_TRUE (fx1.pars[i]->isValid());
    }
    for (int i = 6; i < EffectSlot::parameterCount; ++i)
    {
        EXPECT_EQ (fx1.pars[i]->positionCount(), 1) << fx1.pars[i]->path;
        EXPECT_EQ (shown (*fx1.pars[i]), "0") << fx1.pars[i]->path;
    }

    // The views learn of the new type after its values are in place.
    ASSERT_FALSE (sink.posted.empty());
    EXPECT_EQ (sink.posted.back().parameter(), fx1.type);
    EXPECT_EQ (sink.posted.front().nodeKind(), NodeKind::effectParameters);
}

// The reset text of the second slot, a hall reverb, is that type's defaults
// as the editor writes them.
TEST_F (Slot, TheHallDefaultsShowAsTheResetTextWritesThem)
{
    ASSERT_TRUE (read (*fx1.type, "HALL"));
    std::string unused;
    // HALL has 12 parameters, at indices 0 to 11; each one after them still appears in the line,
    // as a plain 0.
    for (int i = 12; i < EffectSlot::parameterCount; ++i)
        unused += " 0";
    EXPECT_EQ (fx1.par->toText (0), "/fx/1/par 20 1.57 60 5k74 25 0.0 83 7k2 0.95 25 50 30" + unused + "\n");
}

TEST_F (Slot, ConnectedANewTypeKeepsTheIndicesUntilTheMixerSendsItsValues)
{
    ASSERT_TRUE (read (*fx1.type, "HALL"));
    for (int i = 0; i < EffectSlot::parameterCount; ++i)
        fx1.pars[i]->setIndex (i + 30);
    // The indices are read back instead of assumed to be i + 30, since an inactive parameter has a
    // single position and cannot take that value.
    std::vector<int> before;
    for (auto* p : fx1.pars)
        before.push_back (p->getIndex());

    sink.connected = true;
    ASSERT_TRUE (read (*fx1.type, "PIT"));

    // The kept index may lie outside the new law: the first parameter stays at 30 although PIT
    // gives it just 25 positions, 0 to 24.
    for (int i = 0; i < EffectSlot::parameterCount; ++i)
        EXPECT_EQ (fx1.pars[i]->getIndex(), before[(size_t) i]) << fx1.pars[i]->path;
    EXPECT_EQ (fx1.pars[0]->positionCount(), 25);
    EXPECT_EQ (fx1.pars[2]->kind, Parameter::logKind);
    EXPECT_EQ (fx1.pars[6]->positionCount(), 1);

    // The mixer's values land in the new laws.
    fx1.pars[0]->setNormalizedFromMixer (1.0f);
    fx1.pars[2]->setNormalizedFromMixer (0.0f);
    EXPECT_EQ (shown (*fx1.pars[0]), "12");
    EXPECT_EQ (shown (*fx1.pars[2]), "1.0");

    // Meanwhile a file still gets one value per parameter, even where an
    // enumeration has no word for the index it kept.
    ASSERT_TRUE (read (*fx1.type, "DIMC"));
    const auto line = fx1.par->toText (0);
    std::istringstream words (line);
    int count = 0;
    for (std::string word; words >> word;)
        ++count;
    // The path counts as one word, hence the 1. A value written as empty text would make the count
    // fall short.
    EXPECT_EQ (count, 1 + EffectSlot::parameterCount) << line;
}

// The mixer resets a slot to a new type's defaults itself; a file that goes
// on with the type's values must send each of them, also one the editor
// still holds from the type before (a plate's PreDelay 20 over a hall's 20).
TEST_F (Slot, ConnectedEveryValueSetAfterANewTypeReachesTheMixer)
{
    ASSERT_TRUE (read (*fx1.type, "HALL"));
    sink.connected = true;
    ASSERT_TRUE (read (*fx1.type, "PLAT"));
    sink.posted.clear();

    ASSERT_TRUE (read (*fx1.pars[0], "20")); // held from the hall
    ASSERT_TRUE (read (*fx1.pars[1], "3.00"));
    auto sent = [&] (const Parameter* p) {
        return std::count_if (sink.posted.begin(), sink.posted.end(),
                              [p] (const ChangeMessage& m) { return m.parameter() == p; });
    };
    EXPECT_EQ (sent (fx1.pars[0]), 1);
    EXPECT_EQ (sent (fx1.pars[1]), 1);

    // Once set, a value is the mixer's again: the same value again sends nothing.
    ASSERT_TRUE (read (*fx1.pars[0], "20"));
    EXPECT_EQ (sent (fx1.pars[0]), 1);
}

TEST_F (Slot, AnEnumerationTakesExactlyItsWords)
{
    ASSERT_TRUE (read (*fx1.type, "D/RV"));
    auto& pattern = *fx1.pars[1];
    EXPECT_EQ (shown (pattern), "3/4");

    // Several words begin with another one, such as 1, 1/4 and 1/4X, so a match on the beginning
    // alone would pick the wrong entry.
    for (const char* word : { "1/4", "1/3", "3/8", "1/2", "2/3", "3/4", "1", "1/4X", "1/3X", "3/8X", "1/2X",
                              "2/3X", "3/4X", "1X" })
    {
        ASSERT_TRUE (read (pattern, word)) << word;
        EXPECT_EQ (shown (pattern), word);
    }
    for (const char* other : { "1/5", "1x", "3", "4/3", "" })
        EXPECT_FALSE (read (pattern, other)) << other;
    // The refused texts changed nothing: the value is still the last word accepted in the loop
    // above.
    EXPECT_EQ (shown (pattern), "1X");

    // A number sign selects by index from 0: 1/4, 1/3, 3/8, 1/2, so 3 gives 1/2.
    ASSERT_TRUE (read (pattern, "#3"));
    EXPECT_EQ (shown (pattern), "1/2");
}

TEST_F (Slot, TheInsertSwitchRefreshesTheReturnWithoutSendingIt)
{
    sink.posted.clear();
    ASSERT_TRUE (read (*root->fxUnits[1]->insert, "ON"));

    auto& fxReturn = *root->channels[Strip::firstFxReturn + 1]->mix;
    std::set<void*> refreshed;
    for (const auto& m : sink.posted)
    {
        // The switch itself is a real edit and may be sent. Everything else announced must have
        // the type of a mixer change, which the queue does not send.
        if (m.parameter() == root->fxUnits[1]->insert)
            continue;
        EXPECT_EQ (m.type(), ChangeType::mixerChange) << "a refresh is not sent to the mixer";
        refreshed.insert (m.parameter());
    }
    for (auto* p : test::parametersBelow (fxReturn))
        EXPECT_EQ (refreshed.count (p), 1u) << p->path;
}

// A type change reshapes the parameters in place while the GUI reads them
// and the queue sets them: every reader sees one whole law, the old or the new.
TEST_F (Slot, ReadersSeeOneWholeLawWhileTheTypeChanges)
{
    sink.connected = true; // nothing but the laws change
    std::atomic<bool> done { false };

    std::thread reader ([&]
    {
        char text[Parameter::displayCapacity];
        while (! done.load())
        {
            for (auto* p : fx1.pars)
            {
                // Takes one copy of the law and judges its fields together. Separate reads could
                // mix two types even if every change were made in one piece.
                const auto law = p->law();
                // Two shapes are valid: a switch with words and a top index of 1, or a value
                // without words. Any other mix of these fields would be half of one type and half
                // of the other.
                const bool known = (law.kind == Parameter::enumKind && law.words != nullptr && law.maxIndex == 1)
                                   || (law.kind != Parameter::enumKind && law.words == nullptr);
                EXPECT_TRUE (known) << p->path;
                p->formatValue (text);
                // Flipping the lowest bit makes the setter get a different index each time, so
                // setting competes with the type change as well as reading.
                p->setIndex (p->getIndex() ^ 1);
            }
        }
    });

    for (int turn = 0; turn < 2000; ++turn)
        fx1.type->setIndex (turn % 2 == 0 ? 16 : 60); // DIMC's switches, PIT's values

    done = true;
    reader.join();
}
