#include "model/Strip.h"
#include "model/StripInsert.h"
#include "model/EffectSlot.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/InsertRule.h"
#include "model/MixerTree.h"

#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>

#include <string>

using namespace orva;

namespace
{
    constexpr int overwrite = 0, cancel = 1;
    constexpr const char* inUse = "Insert position already in use!";
    const char* const halves[] = { "OFF", "Fx1A", "Fx1B", "Fx2A", "Fx2B", "Fx3A", "Fx3B", "Fx4A", "Fx4B" };

    class InsertRuleTest : public ::testing::Test
    {
    protected:
        InsertRuleTest()
        {
            // Every slot an insert already: only the clash is asked about.
            for (auto* unit : root->fxUnits)
                unit->insert->setIndex (1);
        }

        Parameter& sel (int strip) { return *root->channels[strip]->insert->sel; }

        /** Chooses value on strip, answering the overwrite question (if
            one comes) with answer; whether it came. */
        bool choose (int strip, int value, int answer)
        {
            questions.script ({ answer });
            const auto before = questions.history().size();
            InsertRule::choose (*root, questions, strip, value);
            const auto asked = questions.history();
            if (asked.size() == before)
                return false;
            EXPECT_EQ (asked.back().title, inUse);
            EXPECT_EQ (asked.back().message, "Do you want to overwrite?");
            EXPECT_EQ (asked.back().buttons, (std::vector<std::string> { "Overwrite", "Cancel" }));
            return true;
        }

        std::unique_ptr<MixerRoot> root = buildMixerTree();
        test::ScriptedQuestions questions;
    };

    constexpr int channel3 = 2, channel7 = 6, bus2 = Strip::firstBus + 1, lr = Strip::mainLR;
}

TEST_F (InsertRuleTest, EveryHalfOfAChannelClashesWithTheMainLRInsertingItsSlot)
{
    for (int main = 0; main <= 4; ++main)
        for (int half = 1; half <= 8; ++half)
        {
            const std::string what = std::string (halves[half]) + " on a channel, main LR " + (main == 0 ? "OFF" : "Fx" + std::to_string (main));
            const bool clashes = main > 0 && (half - 1) / 2 == main - 1;

            // Cancelled: nothing changes.
            sel (lr).setIndex (main);
            sel (channel3).setIndex (0);
            EXPECT_EQ (choose (channel3, half, cancel), clashes) << what;
            EXPECT_EQ (sel (lr).getIndex(), main) << what;
            EXPECT_EQ (sel (channel3).getIndex(), clashes ? 0 : half) << what;

            // Overwritten: the main LR lets go, the channel takes it.
            sel (channel3).setIndex (0);
            EXPECT_EQ (choose (channel3, half, overwrite), clashes) << what;
            EXPECT_EQ (sel (lr).getIndex(), clashes ? 0 : main) << what;
            EXPECT_EQ (sel (channel3).getIndex(), half) << what;

            // The other way round: the main LR chooses while the channel holds the half.
            sel (lr).setIndex (0);
            sel (channel3).setIndex (half);
            if (main > 0)
            {
                EXPECT_EQ (choose (lr, main, overwrite), clashes) << what;
                EXPECT_EQ (sel (channel3).getIndex(), clashes ? 0 : half) << what;
                EXPECT_EQ (sel (lr).getIndex(), main) << what;
            }
        }
}

TEST_F (InsertRuleTest, ChannelsAndBusesClashOnTheSameHalfOnlyAndEveryHolderLetsGo)
{
    // The other half of a slot is free.
    sel (bus2).setIndex (4); // Fx2B
    EXPECT_FALSE (choose (channel3, 3, cancel));
    EXPECT_EQ (sel (channel3).getIndex(), 3);

    // The same half: asked, and overwriting takes it from the bus.
    EXPECT_TRUE (choose (channel7, 4, overwrite));
    EXPECT_EQ (sel (bus2).getIndex(), 0);
    EXPECT_EQ (sel (channel7).getIndex(), 4);

    // The main LR takes the whole slot from both channels at once.
    EXPECT_TRUE (choose (lr, 2, overwrite));
    EXPECT_EQ (sel (channel3).getIndex(), 0);
    EXPECT_EQ (sel (channel7).getIndex(), 0);
    EXPECT_EQ (sel (lr).getIndex(), 2);

    // A choice the strip holds asks nothing.
    EXPECT_FALSE (choose (lr, 2, cancel));
    EXPECT_EQ (questions.history().size(), 2u);
}

TEST_F (InsertRuleTest, ASlotThatRunsAsSendEffectIsOfferedInsertModeAndTheChoiceStays)
{
    auto& slot3 = *root->fxUnits[2]->insert;
    for (int answer : { cancel, overwrite })
    {
        slot3.setIndex (0);
        sel (channel3).setIndex (0);
        questions.script ({ answer });
        InsertRule::choose (*root, questions, channel3, 5); // Fx3A
        const auto asked = questions.history().back();
        EXPECT_EQ (asked.title, "Side-chain Effect!");
        EXPECT_EQ (asked.message, "Switch to Insert mode?");
        EXPECT_EQ (asked.buttons, (std::vector<std::string> { "Insert on", "Cancel" }));
        EXPECT_EQ (sel (channel3).getIndex(), 5);
        EXPECT_EQ (slot3.getIndex(), answer == 0 ? 1 : 0);
    }
}
