#include "effects/EffectTap.h"
#include "model/EffectTypes.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"
#include "model/MixerRoot.h"
#include "model/MixerTree.h"

#include <gtest/gtest.h>

using namespace orva;

namespace
{
    class Tapping : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            slot.type->setIndex (EffectTypes::typeOfWord ("DLY")); // offline: the defaults, Time 223 ms
        }

        /** Taps at the given times; returns the Time parameter's value. */
        float tapAt (std::initializer_list<uint32_t> times)
        {
            for (auto t : times)
                tap.tap (slot, t);
            return time().realValue();
        }

        Parameter& time() { return *slot.pars[1]; }

        std::unique_ptr<MixerRoot> root = buildMixerTree();
        EffectSlot& slot = *root->fxUnits[0];
        EffectTap tap;
    };
}

TEST_F (Tapping, FourTapsHalfASecondApartSetTheTimeAndAnUnevenTapRestarts)
{
    EXPECT_FLOAT_EQ (tapAt ({ 10000, 10500, 11000, 11500 }), 500.0f);
    // 700 ms is more than 10 % off the average: the history goes, the time stays.
    EXPECT_FLOAT_EQ (tapAt ({ 12200 }), 500.0f);
    EXPECT_EQ (tap.intervals()[0], 0);
    // The next two taps start a new average.
    EXPECT_FLOAT_EQ (tapAt ({ 12500, 12800 }), 300.0f);
}

TEST_F (Tapping, TapsOutsideTheParametersPeriodsAreIgnoredOrRestart)
{
    // Time runs from 1 to 3000 ms.
    tapAt ({ 1000, 1400, 1800 });
    EXPECT_FLOAT_EQ (time().realValue(), 400.0f);
    tapAt ({ 5000 }); // a pause of 3.2 s: the history goes
    EXPECT_EQ (tap.intervals()[0], 0);
    EXPECT_FLOAT_EQ (time().realValue(), 400.0f);

    // A chorus speed in Hz: the tempo becomes 1000 / period.
    slot.type->setIndex (EffectTypes::typeOfWord ("CRS"));
    auto& speed = *slot.pars[0];
    const auto periods = EffectTap::periodsOf (speed);
    EXPECT_GE (periods.longest, EffectTap::shortestUsableLongest);
    const float before = speed.realValue();
    const uint32_t quick = (uint32_t) periods.shortest - 1;
    tap.tap (slot, 20000);
    tap.tap (slot, 20000 + quick); // faster than the fastest rate: ignored, but the next interval counts from it
    EXPECT_FLOAT_EQ (speed.realValue(), before);
    tap.tap (slot, 21000 + quick);
    EXPECT_NEAR (speed.realValue(), 1.0f, 0.05f);
}

TEST_F (Tapping, TypesWithoutTapParameterHaveNoneAndTheLightFollowsTheTempo)
{
    EXPECT_EQ (EffectTap::tapIndex (EffectTypes::typeOfWord ("HALL")), -1);
    EXPECT_EQ (EffectTap::tapIndex (EffectTypes::typeOfWord ("DLY")), 1);
    EXPECT_EQ (EffectTap::tapIndex (EffectTypes::typeOfWord ("4TAP")), 0);

    time().setReal (500.0f);
    tap.updateBlink (slot);
    EXPECT_EQ (tap.blinkPeriod(), 500);
    EXPECT_TRUE (tap.tick (100000));
    EXPECT_TRUE (tap.isLit());
    EXPECT_EQ (tap.msUntilChange (100000, 40), 40); // lit: every tick counts down
    tap.tick (100040);
    tap.tick (100080);
    EXPECT_TRUE (tap.tick (100120)); // the third tick after lighting turns it off
    EXPECT_FALSE (tap.isLit());
    // Dark: the timer may sleep until the next blink, but never below a tick.
    EXPECT_EQ (tap.msUntilChange (100120, 40), 380);
    EXPECT_EQ (tap.msUntilChange (100490, 40), 40);
    EXPECT_TRUE (tap.tick (100500));

    time().setReal (100.0f); // below 125 ms: no blinking
    tap.updateBlink (slot);
    EXPECT_EQ (tap.blinkPeriod(), 0);
}
