/*
 * Checks how the offline emulation carries a change in the mixer tree on to other parameters:
 * copies between linked strips, bus sends and head amps, mute groups and the solo state. The
 * fixture tests edit parameters of a whole tree, whose changes go to a queue; settle() runs that
 * queue, which hands records to OfflineEmulation::react, and the edits made there enter the same
 * queue until it is empty. Results are read from the tree and from a recording sink on the GUI
 * side, so expectations hold only after settle(). With the link connected, the same edits go out
 * over the link and no reaction runs.
 */
#include "model/StripAutomix.h"
#include "model/StripCompressor.h"
#include "model/StripConfig.h"
#include "model/StripGate.h"
#include "model/StripInsert.h"
#include "model/StripMix.h"
#include "model/StripEq.h"
#include "model/StripPreamp.h"
#include "model/MixerConfig.h"
#include "model/StripGraphicEq.h"
#include "model/GroupMembership.h"
#include "model/ChangeQueue.h"
#include "model/Parameter.h"
#include "model/EqBand.h"
#include "model/SideChainFilter.h"
#include "model/SoloSettings.h"
#include "model/MixerStatus.h"
#include "model/LocalTree.h"
#include "model/MixerLink.h"
#include "model/MixerTree.h"
#include "model/NodeKind.h"
#include "model/OfflineEmulation.h"

#include "support/FakeLink.h"
#include "support/RecordingSink.h"
#include "support/TreeWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace orva;

namespace
{
    using test::FakeLink;
    using test::RecordingSink;
    using test::parametersBelow;

    // Walks depth first and takes siblings in child order, so two strips built alike are visited
    // in the same sequence. The tests depend on this when they compare position n of one strip
    // with position n of its partner.
    void forEachParameter (TreeNode& node, const std::function<void (Parameter&)>& visit)
    {
        // This check is what makes the cast below valid. A parameter counts as a leaf, so the walk
        // stops there.
        if (node.isParameter())
        {
            visit (static_cast<Parameter&> (node));
            return;
        }
        for (auto* c = node.firstChildOrNull(); c != nullptr; c = node.childAfter (c))
            forEachParameter (*c, visit);
    }

    // Holds plain numbers in walk order, so it keeps the old state while later edits change the
    // tree. It can be compared with the list of another strip or indexed alongside
    // parametersBelow().
    std::vector<int> indices (TreeNode& node)
    {
        std::vector<int> values;
        forEachParameter (node, [&] (Parameter& p) { values.push_back (p.getIndex()); });
        return values;
    }

    /** Gives every parameter below node some value of its range that depends
        on the seed. */
    void scramble (TreeNode& node, int seed)
    {
        int n = seed;
        forEachParameter (node, [&] (Parameter& p)
        {
            ++n;
            if (p.isTextKind())
            {
                // A text has no range to pick from, so the running number makes it distinct: with
                // seed 3, a text visited first becomes "t4".
                const std::string text = "t" + std::to_string (n);
                p.setText (text.data(), (int) text.size());
                return;
            }
            const int span = p.maxIndex - p.minIndex + 1;
            // For a range of two or more values the result lies between minIndex + 1 and maxIndex,
            // never on minIndex. With 0 to 3 and n = 4, 31676 % 3 is 2, which gives 3. A switch
            // from 0 to 1 has the divisor 1, so it becomes 1 whatever the seed. The max() keeps a
            // one-value range from dividing by zero.
            p.setIndex (p.minIndex + 1 + (n * 7919) % std::max (1, span - 1));
        });
    }

    bool isPan (const Parameter& p)
    {
        // Matching by name finds the pan of a strip and the pans of its sends alike. The
        // std::string makes this a comparison of characters, not of pointers.
        return std::string (p.name) == "pan";
    }

    /** An index of p other than its current one, and other than the
        partner's too where the range allows. */
    int freshIndex (const Parameter& p, const Parameter& partner, int seed)
    {
        const int span = p.maxIndex - p.minIndex + 1;
        int fallback = p.getIndex();
        // Goes through the range once, starting at the seed and wrapping around. With 0 to 3, p at
        // 1, the partner at 2 and seed 5: 5 % 4 = 1 is p's own index, 2 is the partner's and
        // becomes the fallback, 3 is returned.
        for (int k = 0; k < span; ++k)
        {
            const int candidate = p.minIndex + (seed + k) % span;
            if (candidate == p.getIndex())
                continue;
            if (candidate != partner.getIndex())
                return candidate;
            fallback = candidate;
        }
        // Reached when no index differs from both, as for a switch at 0 whose partner is at 1: the
        // result is then 1. A range of one value gives back p's current index, so the caller must
        // check that it got a change.
        return fallback;
    }

    // The link starts out disconnected, so reactions run unless a test sets link.connected first.
    struct EmulationFixture : ::testing::Test
    {
        EmulationFixture()
        {
            // All members exist before this body runs, so the lambda may use emulation although it
            // is declared after queue. The sink is attached last, so no change can reach a queue
            // that lacks its link or its reaction.
            queue.setLink (&link);
            queue.setOfflineReaction ([this] (const ChangeMessage& m) { emulation.react (m); });
            root->setChangeSink (&queue);
        }

        // Runs before the members are destroyed, so the tree no longer refers to the queue when it
        // is taken down.
        ~EmulationFixture() override { root->setChangeSink (nullptr); }

        /** Runs the queue loop until nothing is left, as its thread would. */
        void settle()
        {
            int turns = 0;
            // A reaction can queue further changes, and two partners could copy back and forth
            // without end; the bound turns that into a failure instead of a hang. ASSERT_LT
            // returns from settle() only, so the calling test carries on with its checks.
            while (queue.processOne())
                ASSERT_LT (++turns, 1000000) << "the reactions do not settle";
        }

        int announcements (const Parameter* p) const
        {
            // Compares addresses, so only records of this very parameter count. The total runs
            // from the start of the test, not from the last settle().
            return (int) std::count_if (gui.posted.begin(), gui.posted.end(),
                                        [p] (const ChangeMessage& m) { return m.parameter() == p; });
        }

        // Turning a switch on copies its section for pairs that are already linked. The queue is
        // emptied here so that the test's own edits start from a quiet state.
        void setCoupling (bool preamp, bool eq, bool dyn, bool fdrmute)
        {
            auto& c = *root->config;
            c.linkPreamp->setIndex (preamp ? 1 : 0);
            c.linkEq->setIndex (eq ? 1 : 0);
            c.linkDyn->setIndex (dyn ? 1 : 0);
            c.linkFdrmute->setIndex (fdrmute ? 1 : 0);
            settle();
        }

        // Strips are numbered from 0 across all types: channel 1 is 0, the aux return is 16, bus 1
        // is 21, effect send 4 is 30.
        Strip& strip (int a) { return *root->channels[a]; }
        // Uses the same numbers as strip() for the 32 strips, but the switches go on beyond them.
        Parameter& soloSwitch (int a) { return *root->stat->soloSwitches[a]; }

        // The order matters: queue is built from gui and emulation from root, so each comes after
        // what it needs and is destroyed before it.
        RecordingSink gui;
        ChangeQueue queue { gui };
        FakeLink link { false };
        std::unique_ptr<MixerRoot> root = buildMixerTree();
        OfflineEmulation emulation { *root };
    };

    /** Which linkcfg switch a section follows (null: always coupled). */
    Parameter* couplingOf (MixerRoot& root, const TreeNode& section)
    {
        // Decides by the node directly above a parameter, so nested nodes need a case of their
        // own, such as an EQ band or the filter inside the gate. The sends inside mix have no case
        // and yield null, although the mix node itself follows linkFdrmute.
        switch (section.kind)
        {
            case NodeKind::preamp:          return root.config->linkPreamp;
            case NodeKind::gate:
            case NodeKind::dynamics:
            case NodeKind::insert:
            case NodeKind::sideChainFilter: return root.config->linkDyn;
            case NodeKind::eq:
            case NodeKind::eqBand:
            case NodeKind::graphicEq:       return root.config->linkEq;
            case NodeKind::mix:             return root.config->linkFdrmute;
            default:                        return nullptr;
        }
    }
}

//==============================================================================
TEST (OfflineEmulationPairs, PartnersOfStrips)
{
    // Channel pairs begin at an even index and bus pairs at an odd one. Flipping the lowest bit
    // therefore fits 14 and 15 but not 21, where it would give 20. The ends of the ranges without
    // partners, 16 and 20 as well as 27 and 31, must give -1.
    EXPECT_EQ (OfflineEmulation::partnerOf (0), 1);
    EXPECT_EQ (OfflineEmulation::partnerOf (1), 0);
    EXPECT_EQ (OfflineEmulation::partnerOf (14), 15);
    EXPECT_EQ (OfflineEmulation::partnerOf (15), 14);
    EXPECT_EQ (OfflineEmulation::partnerOf (16), -1);
    EXPECT_EQ (OfflineEmulation::partnerOf (20), -1);
    EXPECT_EQ (OfflineEmulation::partnerOf (21), 22);
    EXPECT_EQ (OfflineEmulation::partnerOf (22), 21);
    EXPECT_EQ (OfflineEmulation::partnerOf (26), 25);
    EXPECT_EQ (OfflineEmulation::partnerOf (27), -1);
    EXPECT_EQ (OfflineEmulation::partnerOf (31), -1);
}

//==============================================================================
// 2. Link switched.
TEST_F (EmulationFixture, LinkingChannels12MakesChannel2ACopyExceptNoLinkValuesAndPansThemHard)
{
    setCoupling (true, true, true, true);
    auto& left = strip (0);
    auto& right = strip (1);

    // Two seeds make the strips start out different, so that values found equal after linking
    // point to a copy.
    scramble (left, 3);
    scramble (right, 11);
    // The sources are set after scramble(), which overwrites them too. They decide which head amps
    // belong to the pair, and sources 0 and 5 make the copy go from headAmps[0] to headAmps[5]
    // rather than to a neighbour.
    left.config->insrc->setIndex (0);   // In01: head amp 01
    right.config->insrc->setIndex (5);  // In06: head amp 06
    root->headAmps[0]->gain->setIndex (100);
    root->headAmps[0]->phantom->setIndex (1);
    settle();

    // Taken after settling and before the link is switched, as the reference for values that must
    // remain channel 2's own.
    const auto rightBefore = indices (right);
    const std::string rightName = right.config->name->textValue();

    root->config->chlinks[0]->setIndex (1);
    settle();

    const auto l = parametersBelow (left);
    const auto r = parametersBelow (right);
    ASSERT_EQ (l.size(), r.size());

    // Position n is the same parameter in l, r and rightBefore because the walks share one order,
    // hence the size check first. Pans are left out because linking sets them to fixed values
    // instead of copying them.
    for (size_t n = 0; n < l.size(); ++n)
    {
        if (r[n]->noLink)
            EXPECT_EQ (r[n]->getIndex(), rightBefore[n]) << r[n]->path;
        else if (! isPan (*r[n]))
            EXPECT_EQ (r[n]->getIndex(), l[n]->getIndex()) << r[n]->path;
    }
    EXPECT_EQ (right.config->name->textValue(), rightName);
    EXPECT_EQ (right.config->insrc->getIndex(), 5);

    // Hard left and right: the strip pans and the pans of the bus send pairs.
    EXPECT_FLOAT_EQ (left.mix->pan->realValue(), -100.0f);
    EXPECT_FLOAT_EQ (right.mix->pan->realValue(), 100.0f);
    // These are the first sends of the bus pairs: 0 for buses 1-2, 2 for buses 3-4 and 4 for buses
    // 5-6.
    for (int d : { 0, 2, 4 })
    {
        EXPECT_FLOAT_EQ (left.mix->sends[d]->pan->realValue(), -100.0f) << d;
        EXPECT_FLOAT_EQ (right.mix->sends[d]->pan->realValue(), 100.0f) << d;
    }

    // The head amp feeding channel 2 took gain and phantom of channel 1's.
    EXPECT_EQ (root->headAmps[5]->gain->getIndex(), 100);
    EXPECT_EQ (root->headAmps[5]->phantom->getIndex(), 1);

    // The copies reached the GUI like any change.
    EXPECT_GE (announcements (right.mix->fader), 1);
    EXPECT_GE (announcements (right.mix->pan), 1);
}

TEST_F (EmulationFixture, LinkingWithoutCouplingCopiesOnlyConfigSendsAndAutomix)
{
    // Must come before the link is switched, since the link reaction reads the coupling switches
    // to choose what it copies.
    setCoupling (false, false, false, false);
    auto& left = strip (2);
    auto& right = strip (3);
    scramble (left, 5);
    scramble (right, 17);
    root->headAmps[2]->gain->setIndex (90);
    left.config->insrc->setIndex (2);
    right.config->insrc->setIndex (3);
    settle();

    const auto rightBefore = indices (right);
    const int headAmpBefore = root->headAmps[3]->gain->getIndex();

    root->config->chlinks[1]->setIndex (1);
    settle();

    const auto l = parametersBelow (left);
    const auto r = parametersBelow (right);
    for (size_t n = 0; n < l.size(); ++n)
    {
        if (isPan (*r[n]))
            continue;
        // A value is expected to cross only if it is not a no-link value and its section follows
        // no switch, since all four are off here.
        const bool coupled = ! r[n]->noLink && couplingOf (*root, *r[n]->parent) == nullptr;
        EXPECT_EQ (r[n]->getIndex(), coupled ? l[n]->getIndex() : rightBefore[n]) << r[n]->path;
    }

    // Hard panning belongs to linking itself, so it happens even though the mix section is not
    // coupled.
    EXPECT_FLOAT_EQ (left.mix->pan->realValue(), -100.0f);
    EXPECT_FLOAT_EQ (right.mix->pan->realValue(), 100.0f);
    EXPECT_EQ (root->headAmps[3]->gain->getIndex(), headAmpBefore);
}

// The reaction finds a strip's head amp from its input source and the model class together. Both
// therefore have to be in place before the link is switched.
TEST_F (EmulationFixture, HeadAmpsOfThePairFollowTheModelClass)
{
    setCoupling (true, false, false, false);

    // Class 3: inputs 5 and 6 are the line inputs of head amps 17 and 18.
    root->modelClass = 3;
    strip (4).config->insrc->setIndex (4);
    strip (5).config->insrc->setIndex (5);
    root->headAmps[16]->gain->setIndex (40);
    settle();
    root->config->chlinks[2]->setIndex (1);
    settle();
    EXPECT_EQ (root->headAmps[17]->gain->getIndex(), 40);
    // Had the input index been used directly, as it fits in the class of the first link test, head
    // amp 6 would have received the gain.
    EXPECT_EQ (root->headAmps[5]->gain->getIndex(), 0);

    // Class 2: inputs 9 and 10 are head amps 17 and 18 as well.
    root->modelClass = 2;
    strip (8).config->insrc->setIndex (8);
    strip (9).config->insrc->setIndex (9);
    // Differs from the 40 that the first half left in head amp 18, so the check below cannot pass
    // on the old value.
    root->headAmps[16]->gain->setIndex (20);
    settle();
    root->config->chlinks[4]->setIndex (1);
    settle();
    EXPECT_EQ (root->headAmps[17]->gain->getIndex(), 20);
}

TEST_F (EmulationFixture, LinkingABusPairCopiesTheBusAndEveryStripsSendsToIt)
{
    setCoupling (true, true, true, true);
    auto& bus1 = strip (21);
    auto& bus2 = strip (22);
    scramble (bus1, 7);

    // Each source strip gets a level of its own, 10 to 30, so a copy from the wrong strip would
    // show. Strip 20, for instance, has level 30, tap 2 and grpon 0. The 150 on the second send
    // lies outside those levels and must be overwritten.
    for (int s = 0; s <= 20; ++s)
    {
        auto& sends = strip (s).mix->sends;
        sends[0]->level->setIndex (10 + s);
        sends[0]->tap->setIndex (s % 6);
        sends[0]->grpon->setIndex (s % 2);
        sends[1]->level->setIndex (150);
    }
    settle();

    root->config->buslinks[0]->setIndex (1);
    settle();

    for (int s = 0; s <= 20; ++s)
    {
        auto& sends = strip (s).mix->sends;
        EXPECT_EQ (sends[1]->level->getIndex(), 10 + s) << s;
        EXPECT_EQ (sends[1]->tap->getIndex(), s % 6) << s;
        EXPECT_EQ (sends[1]->grpon->getIndex(), s % 2) << s;
    }

    const auto l = parametersBelow (bus1);
    const auto r = parametersBelow (bus2);
    ASSERT_EQ (l.size(), r.size());
    for (size_t n = 0; n < l.size(); ++n)
        if (! r[n]->noLink && ! isPan (*r[n]))
            EXPECT_EQ (r[n]->getIndex(), l[n]->getIndex()) << r[n]->path;

    EXPECT_FLOAT_EQ (bus1.mix->pan->realValue(), -100.0f);
    EXPECT_FLOAT_EQ (bus2.mix->pan->realValue(), 100.0f);
}

TEST_F (EmulationFixture, LinkingSwitchesTheOtherSoloOfThePairOn)
{
    // Only the right channel is soloed before linking. A plain left to right copy would switch it
    // off, whereas the pair has to end with both on.
    soloSwitch (1).setIndex (1);
    settle();
    EXPECT_EQ (root->stat->solo->getIndex(), 1);

    root->config->chlinks[0]->setIndex (1);
    settle();
    EXPECT_EQ (soloSwitch (0).getIndex(), 1);

    // Linked, a solo switch follows its partner; the solo state follows both.
    soloSwitch (0).setIndex (0);
    settle();
    EXPECT_EQ (soloSwitch (1).getIndex(), 0);
    EXPECT_EQ (root->stat->solo->getIndex(), 0);

    // Unlinking copies nothing (the colour changes behind the queue's back).
    root->setChangeSink (nullptr);
    // With the sink attached this colour would be copied at once, because config needs no
    // coupling. Detaching it makes a linked pair that differs, so a copy made by the unlinking
    // would show as 7 on channel 2.
    strip (0).config->color->setIndex (7);
    root->setChangeSink (&queue);
    root->config->chlinks[0]->setIndex (0);
    settle();
    EXPECT_EQ (strip (1).config->color->getIndex(), 0);
}

//==============================================================================
// 3. Link configuration switched ON.
TEST_F (EmulationFixture, SwitchingACouplingOnCopiesThatSectionOfEveryLinkedPair)
{
    // The pairs are linked while every coupling is off, so each switch turned on later is the only
    // thing that can bring its section into line.
    setCoupling (false, false, false, false);
    root->config->chlinks[0]->setIndex (1);  // channels 1-2
    root->config->buslinks[1]->setIndex (1); // buses 3-4
    settle();

    auto& ch1 = strip (0);
    auto& ch2 = strip (1);
    auto& bus3 = strip (23);
    auto& bus4 = strip (24);
    scramble (ch1, 21);
    scramble (bus3, 23);
    // Restores the source that scramble() changed. Channel 2 was not scrambled, and its source is
    // a no-link value, but setting both fixes the head amps as 0 and 1.
    ch1.config->insrc->setIndex (0);
    ch2.config->insrc->setIndex (1);
    root->headAmps[0]->gain->setIndex (77);
    settle();

    // Nothing of the uncoupled sections followed.
    EXPECT_NE (indices (*ch2.eq), indices (*ch1.eq));
    EXPECT_NE (indices (*bus4.geq), indices (*bus3.geq));

    root->config->linkEq->setIndex (1);
    settle();
    EXPECT_EQ (indices (*ch2.eq), indices (*ch1.eq));
    EXPECT_EQ (indices (*bus4.eq), indices (*bus3.eq));
    EXPECT_EQ (indices (*bus4.geq), indices (*bus3.geq));
    // The gate still differs, which shows that the EQ switch copied its own section and not the
    // whole strip.
    EXPECT_NE (indices (*ch2.gate), indices (*ch1.gate));

    root->config->linkDyn->setIndex (1);
    settle();
    EXPECT_EQ (indices (*ch2.gate), indices (*ch1.gate));
    EXPECT_EQ (indices (*ch2.dyn), indices (*ch1.dyn));
    EXPECT_EQ (indices (*bus4.dyn), indices (*bus3.dyn));

    // The gain of 77 was set while preamp coupling was off, so it must not have crossed before the
    // switch below.
    EXPECT_NE (root->headAmps[1]->gain->getIndex(), 77);
    root->config->linkPreamp->setIndex (1);
    settle();
    EXPECT_EQ (indices (*ch2.preamp), indices (*ch1.preamp));
    EXPECT_EQ (root->headAmps[1]->gain->getIndex(), 77);

    root->config->linkFdrmute->setIndex (1);
    settle();
    EXPECT_EQ (ch2.mix->fader->getIndex(), ch1.mix->fader->getIndex());
    EXPECT_EQ (ch2.mix->on->getIndex(), ch1.mix->on->getIndex());
    EXPECT_EQ (indices (*ch2.grp), indices (*ch1.grp));
    EXPECT_EQ (bus4.mix->fader->getIndex(), bus3.mix->fader->getIndex());
    EXPECT_FLOAT_EQ (ch2.mix->pan->realValue(), 100.0f); // pans are not part of the coupling

    // Switching a coupling OFF copies nothing.
    ch1.eq->bands[0]->g->setIndex (3);
    settle();
    EXPECT_EQ (ch2.eq->bands[0]->g->getIndex(), 3);
    root->config->linkEq->setIndex (0);
    settle();
    ch1.eq->bands[0]->g->setIndex (5);
    settle();
    EXPECT_EQ (ch2.eq->bands[0]->g->getIndex(), 3);
}

//==============================================================================
// 4. Changes in linked strips.
TEST_F (EmulationFixture, ChangesInALinkedPairFollowTheCouplingOfTheirSection)
{
    // The getter is applied to both strips of the pair, so one row serves as the changed parameter
    // and as its partner.
    struct Case
    {
        const char* what;
        std::function<Parameter* (Strip&)> param;
        Parameter* coupling; // null: always copied
    };

    auto& c = *root->config;
    const std::vector<Case> cases = {
        { "config/color", [] (Strip& s) { return s.config->color; }, nullptr },
        { "mix/03/level", [] (Strip& s) { return s.mix->sends[2]->level; }, nullptr },
        { "mix/08/tap", [] (Strip& s) { return s.mix->sends[7]->tap; }, nullptr },
        { "automix/weight", [] (Strip& s) { return s.automix->weight; }, nullptr },
        { "preamp/hpf", [] (Strip& s) { return s.preamp->hpf; }, c.linkPreamp },
        { "gate/thr", [] (Strip& s) { return s.gate->thr; }, c.linkDyn },
        { "gate/filter/f", [] (Strip& s) { return s.gate->filter->f; }, c.linkDyn },
        { "dyn/ratio", [] (Strip& s) { return s.dyn->ratio; }, c.linkDyn },
        { "insert/on", [] (Strip& s) { return s.insert->on; }, c.linkDyn },
        { "eq/on", [] (Strip& s) { return s.eq->on; }, c.linkEq },
        { "eq/2/g", [] (Strip& s) { return s.eq->bands[1]->g; }, c.linkEq },
        { "mix/fader", [] (Strip& s) { return s.mix->fader; }, c.linkFdrmute },
        { "mix/on", [] (Strip& s) { return s.mix->on; }, c.linkFdrmute },
        { "grp/mute", [] (Strip& s) { return s.grp->mute; }, c.linkFdrmute },
    };

    // Links channels 7-8 with every coupling off, so the uncoupled round of each row begins
    // without earlier copies of that section.
    setCoupling (false, false, false, false);
    root->config->chlinks[3]->setIndex (1); // channels 7-8
    settle();

    int value = 1;
    for (const auto& k : cases)
    {
        // Uncoupled comes first. Turning the switch on then copies the left strip over the right,
        // so the pair is equal before the coupled edits and a match afterwards needs a new copy.
        // Rows without a switch run twice with the same expectation.
        for (bool coupled : { false, true })
        {
            if (k.coupling != nullptr)
            {
                k.coupling->setIndex (coupled ? 1 : 0);
                settle();
            }

            // Both directions: left to right and right to left.
            for (int from : { 6, 7 })
            {
                // Flipping the lowest bit turns 6 into 7 and back, which is valid here because
                // this channel pair begins at an even index.
                auto* changed = k.param (strip (from));
                auto* partner = k.param (strip (from ^ 1));
                const int before = partner->getIndex();
                // The counter grows with each edit, so the search starts at a new place in the
                // range each time.
                const int fresh = freshIndex (*changed, *partner, ++value);
                // Without a real change nothing would be tested, for example if a parameter had
                // only one possible value.
                ASSERT_NE (fresh, changed->getIndex()) << k.what;
                changed->setIndex (fresh);
                settle();

                if (coupled || k.coupling == nullptr)
                    EXPECT_EQ (partner->getIndex(), changed->getIndex()) << k.what << " from " << from;
                else
                    EXPECT_EQ (partner->getIndex(), before) << k.what << " from " << from;
            }
        }
    }
}

TEST_F (EmulationFixture, NamesSourcesAndPansOfALinkedPairStayTheirOwn)
{
    setCoupling (true, true, true, true);
    root->config->chlinks[0]->setIndex (1);
    settle();

    // These edits come after linking, so they test the copying of single changes and not the copy
    // made by the link switch.
    strip (0).config->name->setText ("Kick", 4);
    strip (0).config->insrc->setIndex (7);
    strip (1).config->rtnsrc->setIndex (9);
    // Linking pans hard just once; afterwards each side can be moved alone. Channel 1 goes from
    // -100 to -40 while channel 2 stays at 100.
    strip (0).mix->pan->setReal (-40.0f);
    strip (1).mix->sends[2]->pan->setReal (30.0f);
    settle();

    EXPECT_STREQ (strip (1).config->name->textValue(), "");
    EXPECT_NE (strip (1).config->insrc->getIndex(), 7);
    EXPECT_NE (strip (0).config->rtnsrc->getIndex(), 9);
    EXPECT_FLOAT_EQ (strip (1).mix->pan->realValue(), 100.0f);
    EXPECT_FLOAT_EQ (strip (0).mix->sends[2]->pan->realValue(), -100.0f);
}

TEST_F (EmulationFixture, AnUnlinkedPairAndUnpairedStripsCopyNothing)
{
    setCoupling (true, true, true, true);
    strip (4).mix->fader->setIndex (300);
    // Strip 17 is checked below because it is what a simple flip of the lowest bit would take for
    // the partner of 16.
    strip (16).mix->fader->setIndex (400);   // aux return: no partner
    strip (25).mix->fader->setIndex (500);   // bus 5, pair 5-6 not linked
    settle();
    EXPECT_NE (strip (5).mix->fader->getIndex(), 300);
    EXPECT_NE (strip (17).mix->fader->getIndex(), 400);
    EXPECT_NE (strip (26).mix->fader->getIndex(), 500);
}

TEST_F (EmulationFixture, BusSendsFollowEachOtherWhileTheirBusPairIsLinked)
{
    root->config->buslinks[0]->setIndex (1); // buses 1-2
    settle();

    // Channel 7 is unlinked on purpose: the link of the two target buses alone makes its sends
    // follow each other, and the edits below go in both directions.
    auto& sends = strip (6).mix->sends; // channel 7, not linked itself
    sends[0]->level->setIndex (120);
    settle();
    EXPECT_EQ (sends[1]->level->getIndex(), 120);

    sends[1]->tap->setIndex (4);
    settle();
    EXPECT_EQ (sends[0]->tap->getIndex(), 4);

    sends[0]->grpon->setIndex (1);
    settle();
    EXPECT_EQ (sends[1]->grpon->getIndex(), 1);

    // The aux return's sends too.
    strip (16).mix->sends[1]->level->setIndex (33);
    settle();
    EXPECT_EQ (strip (16).mix->sends[0]->level->getIndex(), 33);

    // Buses 3-4 are not linked, effect sends never pair.
    sends[2]->level->setIndex (70);
    sends[6]->level->setIndex (80);
    settle();
    EXPECT_NE (sends[3]->level->getIndex(), 70);
    EXPECT_NE (sends[7]->level->getIndex(), 80);
}

TEST_F (EmulationFixture, SoloSwitchesOfLinkedBusesFollowEachOther)
{
    root->config->buslinks[2]->setIndex (1); // buses 5-6: strips 25, 26
    settle();
    // The edit is on the right-hand bus, so the copy has to run from right to left.
    soloSwitch (26).setIndex (1);
    settle();
    EXPECT_EQ (soloSwitch (25).getIndex(), 1);
    EXPECT_EQ (root->stat->solo->getIndex(), 1);

    soloSwitch (23).setIndex (1); // bus 3, not linked
    settle();
    EXPECT_EQ (soloSwitch (24).getIndex(), 0);
}

TEST_F (EmulationFixture, HeadAmpChangesFollowToThePartnersHeadAmpWithPreampCoupling)
{
    setCoupling (false, false, false, false);
    // The reaction has to work back from a changed head amp to the channel it feeds, so the
    // sources are fixed before the pair is linked.
    strip (10).config->insrc->setIndex (10);
    strip (11).config->insrc->setIndex (11);
    root->config->chlinks[5]->setIndex (1); // channels 11-12
    settle();

    auto& amp11 = *root->headAmps[10];
    auto& amp12 = *root->headAmps[11];
    amp11.gain->setIndex (60);
    settle();
    EXPECT_NE (amp12.gain->getIndex(), 60);

    root->config->linkPreamp->setIndex (1);
    settle();
    EXPECT_EQ (amp12.gain->getIndex(), 60); // the coupling itself copied it

    // The two edits go in opposite directions within one settle(), so each must be copied by
    // itself and not as a whole head amp.
    amp12.gain->setIndex (80);
    amp11.phantom->setIndex (1);
    settle();
    EXPECT_EQ (amp11.gain->getIndex(), 80);
    EXPECT_EQ (amp12.phantom->getIndex(), 1);

    // A head amp that feeds no linked channel changes alone.
    root->headAmps[13]->gain->setIndex (5);
    settle();
    EXPECT_EQ (root->headAmps[12]->gain->getIndex(), 0);
    EXPECT_EQ (root->headAmps[14]->gain->getIndex(), 0);
}

//==============================================================================
// 5. Mute groups.
TEST_F (EmulationFixture, MuteGroupsMuteTheirMembersAndUnmuteOnlyThoseInNoOtherActiveGroup)
{
    // Every strip starts unmuted (on = 1), so a mute shows as 0 and strips outside the groups can
    // be seen to stay at 1.
    for (int s = 0; s < 32; ++s)
        strip (s).mix->on->setIndex (1);

    // The value is a bit mask: bit 0 stands for group 1 and bit 1 for group 2.
    strip (0).grp->mute->setIndex (0b0011);  // groups 1 and 2
    strip (2).grp->mute->setIndex (0b0001);  // group 1
    strip (4).grp->mute->setIndex (0b0010);  // group 2
    strip (22).grp->mute->setIndex (0b0001); // bus 2 in group 1
    strip (30).grp->mute->setIndex (0b0001); // effect send 4 in group 1
    settle();

    auto on = [this] (int s) { return strip (s).mix->on->getIndex(); };
    auto& groups = root->config->muteGroups;

    groups[0]->setIndex (1);
    settle();
    EXPECT_EQ (on (0), 0);
    EXPECT_EQ (on (2), 0);
    EXPECT_EQ (on (4), 1);
    EXPECT_EQ (on (22), 0);
    EXPECT_EQ (on (30), 0);
    EXPECT_EQ (on (1), 1);
    EXPECT_EQ (on (31), 1);

    groups[1]->setIndex (1);
    settle();
    EXPECT_EQ (on (4), 0);

    // Group 1 goes off while group 2 stays active. Strip 0 has mask 0b0011, which still shares
    // 0b0010 with the active groups, so it stays muted; strips 2, 22 and 30 share nothing and are
    // released.
    groups[0]->setIndex (0);
    settle();
    EXPECT_EQ (on (0), 0);  // still in active group 2
    EXPECT_EQ (on (2), 1);
    EXPECT_EQ (on (22), 1);
    EXPECT_EQ (on (30), 1);
    EXPECT_EQ (on (4), 0);

    groups[1]->setIndex (0);
    settle();
    EXPECT_EQ (on (0), 1);
    EXPECT_EQ (on (4), 1);

    // A mute of a linked member follows to its partner with fader coupling.
    setCoupling (false, false, false, true);
    root->config->chlinks[1]->setIndex (1);  // channels 3-4
    settle();
    groups[0]->setIndex (1);
    settle();
    EXPECT_EQ (on (2), 0);
    EXPECT_EQ (on (3), 0);
}

//==============================================================================
// 1. Solo.
TEST_F (EmulationFixture, SoloIsRecomputedAndAnnouncedOnlyWhenItChanges)
{
    auto* solo = root->stat->solo;

    // Neither of these two settings is a strip's solo switch, so they must leave the solo state
    // alone and cause no announcement.
    root->config->solo->source->setIndex (3);
    root->stat->keysolo->setIndex (2);
    settle();
    EXPECT_EQ (solo->getIndex(), 0);
    EXPECT_EQ (announcements (solo), 0);

    soloSwitch (2).setIndex (1);
    settle();
    EXPECT_EQ (solo->getIndex(), 1);
    EXPECT_EQ (announcements (solo), 1);

    // The solo moves from strip 2 to strip 4 with one switch on throughout. The result stays 1, so
    // the count of announcements must not grow.
    soloSwitch (4).setIndex (1);
    soloSwitch (2).setIndex (0);
    settle();
    EXPECT_EQ (solo->getIndex(), 1);
    EXPECT_EQ (announcements (solo), 1);

    soloSwitch (4).setIndex (0);
    settle();
    EXPECT_EQ (solo->getIndex(), 0);
    EXPECT_EQ (announcements (solo), 2);

    // Only the switches of the 32 strips count.
    soloSwitch (31).setIndex (1);
    settle();
    EXPECT_EQ (solo->getIndex(), 1);
    soloSwitch (31).setIndex (0);
    // Strip 31 going on and off accounts for announcements 3 and 4. Switch 40 is on at the end but
    // lies outside the 32 strips, so it adds none.
    soloSwitch (40).setIndex (1);
    settle();
    EXPECT_EQ (solo->getIndex(), 0);
    EXPECT_EQ (announcements (solo), 4);

    // Solo set ON with no switch ON goes back OFF.
    solo->setIndex (1);
    settle();
    EXPECT_EQ (solo->getIndex(), 0);
}

//==============================================================================
TEST_F (EmulationFixture, ConnectedNoneOfTheEmulationRuns)
{
    // Set before the first edit, so that even the preparation runs without reactions.
    link.connected = true;
    setCoupling (true, true, true, true);
    scramble (strip (0), 9);
    strip (0).grp->mute->setIndex (1);
    strip (0).mix->on->setIndex (1);
    settle();

    const auto rightBefore = indices (strip (1));
    // The preparation was sent as well, so only the growth after this point says anything about
    // the edits below.
    const size_t sentBefore = link.sent.size();

    root->config->chlinks[0]->setIndex (1);
    root->config->buslinks[0]->setIndex (1);
    root->config->muteGroups[0]->setIndex (1);
    soloSwitch (5).setIndex (1);
    // Picks 11 if the fader already stands at 10, so this edit is a real change and counts towards
    // the six sends.
    strip (0).mix->fader->setIndex (strip (0).mix->fader->getIndex() == 10 ? 11 : 10);
    strip (6).mix->sends[0]->level->setIndex (44);
    settle();

    EXPECT_EQ (indices (strip (1)), rightBefore);
    EXPECT_EQ (strip (0).mix->on->getIndex(), 1);
    EXPECT_NE (strip (6).mix->sends[1]->level->getIndex(), 44);
    EXPECT_EQ (root->stat->solo->getIndex(), 0);
    EXPECT_FALSE (root->stat->solo->isValid());

    // Exactly the six edits went to the mixer, which reacts itself.
    EXPECT_EQ (link.sent.size(), sentBefore + 6);
}

TEST_F (EmulationFixture, RecordsOfOtherTreesAndOtherLettersAreIgnored)
{
    auto local = buildLocalTree (root.get());
    // The local tree gets a sink of its own, so its records stay out of the queue and the GUI list
    // can be expected to remain empty.
    RecordingSink localSink;
    local->setChangeSink (&localSink);
    local->busmaster->setIndex (2);
    ASSERT_EQ (localSink.posted.size(), 1u);

    // A local parameter whose record looks like a link or a mute group.
    emulation.react ({ ChangeType::localChange, NodeKind::stereoLinks, 0, local->busmaster });
    emulation.react ({ ChangeType::localChange, NodeKind::muteGroups, 0, local->busmaster });
    emulation.react ({ ChangeType::localChange, NodeKind::mix, 0, local->busmaster });
    emulation.react (ChangeMessage::tick());
    emulation.react ({ ChangeType::localChange, NodeKind::gate, 0, strip (0).gate }); // a node, not a parameter
    settle();
    EXPECT_TRUE (gui.posted.empty());

    // Only 'N' records: a link switched behind the queue's back is acted on
    // when its 'N' record comes, not for an 'I' record.
    root->setChangeSink (nullptr);
    // Both values are written without a record, so the two hand-made records below are the only
    // possible triggers and differ just in their type.
    root->config->chlinks[0]->setIndex (1);
    strip (0).config->color->setIndex (9);
    root->setChangeSink (&queue);
    emulation.react ({ ChangeType::mixerChange, NodeKind::stereoLinks, 0, root->config->chlinks[0] });
    EXPECT_EQ (strip (1).config->color->getIndex(), 0);
    emulation.react ({ ChangeType::localChange, NodeKind::stereoLinks, 0, root->config->chlinks[0] });
    EXPECT_EQ (strip (1).config->color->getIndex(), 9);
    // localSink is declared after the tree and so is destroyed before it; detaching keeps the tree
    // from holding a pointer to a sink that is gone.
    local->setChangeSink (nullptr);
}

TEST_F (EmulationFixture, CopyLinkedSkipsNoLinkValuesPansAndUncoupledSections)
{
    // Only EQ coupling is on, so one call covers both coupled and uncoupled sections.
    setCoupling (false, true, false, false);
    auto& from = strip (12);
    auto& to = strip (13); // not linked: copyLinked alone decides
    scramble (from, 2);
    settle();
    const auto toBefore = indices (to);

    // The destination comes first, then the source.
    emulation.copyLinked (to, from);
    settle();

    const auto f = parametersBelow (from);
    const auto t = parametersBelow (to);
    for (size_t n = 0; n < f.size(); ++n)
    {
        auto* coupling = couplingOf (*root, *t[n]->parent);
        // Unlike the link test without coupling, this reads the current state of the switch: EQ
        // values are expected to be copied, gate and preamp values to keep what toBefore recorded.
        const bool copied = ! t[n]->noLink && ! isPan (*t[n]) && (coupling == nullptr || coupling->getIndex() != 0);
        EXPECT_EQ (t[n]->getIndex(), copied ? f[n]->getIndex() : toBefore[n]) << t[n]->path;
    }
    EXPECT_STRNE (to.config->name->textValue(), from.config->name->textValue());
}
