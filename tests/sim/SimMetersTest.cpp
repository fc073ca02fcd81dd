#include "sim/SimMeters.h"

#include "model/Strip.h"
#include "model/StripConfig.h"
#include "model/StripPreamp.h"
#include "model/StripMix.h"
#include "model/StripSend.h"
#include "model/MixerConfig.h"
#include "model/DcaGroup.h"
#include "model/GroupMembership.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/MixerTree.h"
#include "model/MeterStore.h"
#include "model/AnalyserSource.h"
#include "model/MixerStatus.h"
#include "model/StripEq.h"
#include "model/EqBand.h"
#include "sim/SimAnalyserBands.h"
#include "scenes/DefaultSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orva
{

namespace
{
    constexpr int16_t silent = -32768;

    /** A mixer out of the box, but with every fader at the bottom and
        nothing routed to LR, until a test sets what it looks at. */
    struct SimMetersTest : ::testing::Test
    {
        SimMetersTest()
        {
            // The defaults go in first, since they would overwrite the faders and routing set
            // below.
            DefaultSettings::resetToDefaults (*root);
            for (auto* ch : root->channels)
            {
                ch->mix->fader->setIndex (0);
                if (ch->mix->lr != nullptr)
                    ch->mix->lr->setIndex (0);
            }
        }

        /** One value of a stream, a fresh instant each time. */
        int16_t level (int slot, int index)
        {
            int16_t values[MeterStore::valueCapacity] {};
            // The clock advances before the values are made, so two readings in a row do not share
            // an instant.
            meters.fill (slot, 0, seconds += 0.05, values);
            return values[index];
        }

        static void setDb (Parameter* p, float db) { p->setIndex (Parameter::faderIndex (db, p->maxIndex)); }
        Strip& ch (int strip) { return *root->channels[strip]; }

        std::unique_ptr<MixerRoot> root = buildMixerTree();
        SimMeters meters { *root };
        double seconds = 0;
    };
}

TEST_F (SimMetersTest, AChannelFollowsItsFaderAndFallsSilentWhenAnythingMutesIt)
{
    EXPECT_EQ (level (1, 2), silent) << "a fader at the bottom";

    setDb (ch (2).mix->fader, 0.0f);
    const int16_t open = level (1, 2);
    EXPECT_GT (open, -30 * 256);
    EXPECT_LE (open, 0);

    // 20 dB lower on the fader is 20 dB lower on the meter at the same instant.
    int16_t values[MeterStore::valueCapacity] {};
    meters.fill (1, 0, 100.0, values);
    const int atZero = values[2];
    setDb (ch (2).mix->fader, -20.0f);
    // One nanosecond on, the signal itself has hardly moved, so the difference comes from the
    // fader: 20 * 256 = 5120 units, give or take 16, a sixteenth of a dB.
    meters.fill (1, 0, 100.0 + 1e-9, values);
    EXPECT_NEAR (values[2], atZero - 20 * 256, 16) << "within a fader step";
    setDb (ch (2).mix->fader, 0.0f);

    struct Case { const char* what; std::function<void()> mute, unmute; };
    // Membership is a bit mask: 0b0010 selects dcas[1] and 0b1000 selects muteGroups[3]. Each
    // unmute restores what its mute changed, so the next case starts from an open channel.
    const Case cases[] = {
        { "its mute", [&] { ch (2).mix->on->setIndex (0); }, [&] { ch (2).mix->on->setIndex (1); } },
        { "its DCA switched off",
          [&] { ch (2).grp->dca->setIndex (0b0010); root->dcas[1]->on->setIndex (0); },
          [&] { root->dcas[1]->on->setIndex (1); ch (2).grp->dca->setIndex (0); } },
        { "an active mute group",
          [&] { ch (2).grp->mute->setIndex (0b1000); root->config->muteGroups[3]->setIndex (1); },
          [&] { root->config->muteGroups[3]->setIndex (0); ch (2).grp->mute->setIndex (0); } },
    };

    for (const auto& c : cases)
    {
        c.mute();
        EXPECT_EQ (level (1, 2), silent) << c.what;
        c.unmute();
        // A level that returns shows that the silence came from this cause.
        EXPECT_GT (level (1, 2), silent) << c.what;
    }
}

TEST_F (SimMetersTest, SendsFeedTheBusesAndTheRoutedStripsSumIntoTheMain)
{
    // Positions within stream 1: the buses start at 26, so index 28 belongs with sends[2] and
    // firstBus + 2. The position dca1 is used in stream 8 instead.
    const int bus3 = 26 + 2, main = 36, dca1 = 0;

    for (int s : { 0, 1 })
        setDb (ch (s).mix->fader, 0.0f);
    EXPECT_EQ (level (1, bus3), silent);
    EXPECT_EQ (level (1, main), silent) << "nothing routed to LR";

    setDb (ch (1).mix->sends[2]->level, 0.0f);
    setDb (ch (Strip::firstBus + 2).mix->fader, 0.0f);
    EXPECT_GT (level (1, bus3), -30 * 256);

    setDb (ch (Strip::mainLR).mix->fader, 0.0f);
    ch (0).mix->lr->setIndex (1);
    int16_t values[MeterStore::valueCapacity] {};
    meters.fill (1, 0, 50.0, values);
    const int one = values[main];
    ch (1).mix->lr->setIndex (1);
    meters.fill (1, 0, 50.0 + 1e-9, values);
    EXPECT_GT (values[main], one) << "a second strip adds to the main";
    EXPECT_LE (values[main], 0);

    ch (Strip::mainLR).mix->on->setIndex (0);
    EXPECT_EQ (level (1, main), silent);

    // A DCA shows its members' level; without members it is silent.
    EXPECT_EQ (level (8, dca1), silent);
    ch (0).grp->dca->setIndex (0b0001);
    EXPECT_GT (level (8, dca1), silent);
}

// The analyser hears the strip /-stat/rta names, where it names: before the
// fader the level of the source, after it the fader and the mutes; the
// strip's EQ shapes the bands while it is on.
TEST_F (SimMetersTest, TheAnalyserHearsTheChosenStripThroughItsFaderAndEq)
{
    auto spectrum = [&] {
        int16_t v[MeterStore::valueCapacity] {};
        meters.fill (4, 0, seconds += 0.05, v);
        return std::vector<int16_t> (v, v + SimAnalyserBands::bandCount);
    };
    auto mean = [] (const std::vector<int16_t>& v, int from, int to) {
        double sum = 0;
        for (int i = from; i < to; ++i)
            sum += v[(size_t) i];
        return sum / (to - from) / 256.0;
    };

    auto& rta = *root->stat->rta;
    rta.source->setIndex (2);
    rta.pos->setIndex (0);
    const auto pre = spectrum();
    EXPECT_GT (mean (pre, 0, 100), -60.0) << "before the fader the source is heard";

    rta.pos->setIndex (1);
    EXPECT_LT (mean (spectrum(), 0, 100), -120.0) << "after a fader at the bottom nothing is";
    setDb (ch (2).mix->fader, 0.0f);
    EXPECT_NEAR (mean (spectrum(), 0, 100), mean (pre, 0, 100), 4.0);

    // A 12 dB boost at 1 kHz lifts the bands around it and leaves the lows.
    auto& band = *ch (2).eq->bands[2];
    band.type->setIndex (2);
    band.f->setReal (1000.0f);
    band.g->setReal (12.0f);
    ch (2).eq->on->setIndex (1);
    const int kHz = (int) (100 * std::log10 (1000.0 / 20.0) / 3.0);
    const auto flat = spectrum();
    ch (2).eq->on->setIndex (0);
    const auto off = spectrum();
    EXPECT_NEAR (mean (flat, kHz - 1, kHz + 2) - mean (off, kHz - 1, kHz + 2), 12.0, 1.5);
    EXPECT_NEAR (mean (flat, 0, 10) - mean (off, 0, 10), 0.0, 1.0);

    // Another strip has its body elsewhere.
    rta.source->setIndex (9);
    rta.pos->setIndex (0);
    const auto other = spectrum();
    auto loudest = [] (const std::vector<int16_t>& v) { return (int) (std::max_element (v.begin() + 8, v.end()) - v.begin()); };
    EXPECT_GT (std::abs (loudest (other) - loudest (pre)), 10);
}

} // namespace orva

namespace orva
{

// An input channel meters the source it is patched to: another analog input,
// a USB return once its switch takes USB, nothing when it is off.
TEST_F (SimMetersTest, AnInputMetersTheSourceTheRoutingGivesIt)
{
    for (int strip : { 0, 4, 6 })
        setDb (ch (strip).mix->fader, 0.0f);

    auto outputs = [&] {
        int16_t values[MeterStore::valueCapacity] {};
        meters.fill (1, 0, seconds += 0.05, values);
        return std::vector<int16_t> (values, values + 8);
    };

    ASSERT_NE (outputs()[0], outputs()[4]);
    ch (0).config->insrc->setIndex (4); // In05
    auto v = outputs();
    EXPECT_EQ (v[0], v[4]);

    ch (6).config->rtnsrc->setIndex (4); // U05
    ch (6).preamp->rtnsw->setIndex (1);
    ch (0).preamp->rtnsw->setIndex (1);
    ch (0).config->rtnsrc->setIndex (4);
    v = outputs();
    EXPECT_EQ (v[0], v[6]);
    EXPECT_NE (v[0], v[4]);

    ch (0).preamp->rtnsw->setIndex (0);
    ch (0).config->insrc->setIndex (18); // OFF
    EXPECT_EQ (outputs()[0], silent);
}

} // namespace orva
