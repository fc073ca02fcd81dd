/*
 * Checks the tree of editor-side state that buildLocalTree makes, both its shape and the way its
 * changes travel. The fixture builds a mixer tree first and a local tree from it, and the early
 * tests compare names, order, ids, ranges and start values against literal tables through small
 * helper functions. Later tests attach a sink or a ChangeQueue to the trees, change parameters,
 * drain the queue and look at what reached the GUI side and what reached the link. The last test
 * follows IP addresses in both directions between the text parameters and the octets of the
 * preferences copy. A sink or queue lives on a test's own stack, so it has to be detached before
 * that test returns.
 */
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/ChangeQueue.h"
#include "model/Parameter.h"
#include "model/MixerPreferences.h"
#include "model/LocalTree.h"
#include "model/MixerLink.h"
#include "model/MixerTree.h"
#include "model/NodeKind.h"

#include "support/FakeLink.h"
#include "support/RecordingSink.h"
#include "support/TreeWalk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

using namespace orva;

namespace
{
    using test::FakeLink;
    using test::RecordingSink;
    using test::forEachNode;
    using test::parametersBelow;
    using test::display;

    // Climbs the parent pointers from node to the root. The climb starts at node itself, so a node
    // counts as below itself; callers rely on this to exempt the preferences copy together with
    // its contents.
    bool isBelow (const TreeNode& node, const TreeNode& ancestor)
    {
        for (auto* p = &node; p != nullptr; p = p->parent)
            if (p == &ancestor)
                return true;
        return false;
    }

    // Keeps child order and repeated names, because siblings may share a name here. The next
    // sibling is asked of the parent through childAfter.
    std::vector<std::string> childNameList (const TreeNode& node)
    {
        std::vector<std::string> names;
        for (auto* c = node.firstChildOrNull(); c != nullptr; c = node.childAfter (c))
            names.emplace_back (c->name);
        return names;
    }

    void expectInteger (const Parameter* p, int minValue, int maxValue, int value)
    {
        // A failed ASSERT returns from this helper only, so a null pointer skips the reads below
        // while the calling test carries on with its next check.
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->kind, Parameter::integerKind) << p->path;
        // For integer parameters the index is the value itself rather than an offset from the
        // minimum, so it can start at 1 or be negative, as with a range of -1 to 9.
        EXPECT_EQ (p->minIndex, minValue) << p->path;
        EXPECT_EQ (p->maxIndex, maxValue) << p->path;
        EXPECT_EQ (p->getIndex(), value) << p->path;
    }

    void expectText (const Parameter* p, int capacity)
    {
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->kind, Parameter::textKind) << p->path;
        // Text parameters keep their capacity in maxIndex, the field that holds the upper limit
        // for integers.
        EXPECT_EQ (p->maxIndex, capacity) << p->path;
        EXPECT_STREQ (p->textValue(), "") << p->path;
    }

    void expectEnum (const Parameter* p, std::vector<std::string> words, int value)
    {
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->kind, Parameter::enumKind) << p->path;
        // Enum indexes start at 0, so 13 words mean a maxIndex of 12. This has to be an ASSERT,
        // since the loop below would read past the end of words if the parameter had more entries
        // than the list.
        ASSERT_EQ (p->maxIndex + 1, (int) words.size()) << p->path;
        for (int i = 0; i <= p->maxIndex; ++i)
            EXPECT_EQ (p->word (i), words[(size_t) i]) << p->path;
        EXPECT_EQ (p->getIndex(), value) << p->path;
    }

    struct LocalTreeFixture : ::testing::Test
    {
        // Declared before local on purpose: members are built in this order and destroyed in
        // reverse, so the mixer exists when buildLocalTree receives its raw pointer and outlives
        // the local tree.
        std::unique_ptr<MixerRoot> mixer = buildMixerTree();
        std::unique_ptr<EditorState> local = buildLocalTree (mixer.get());
    };
}

TEST_F (LocalTreeFixture, RootAndChildrenInOrder)
{
    EXPECT_STREQ (local->name, "local");
    EXPECT_EQ (local->kind, NodeKind::localGroup);
    EXPECT_STREQ (local->path, "local");
    EXPECT_EQ (local->parent, nullptr);

    // The four "effects" siblings share one name and therefore one path; only their ids and their
    // order tell them apart.
    EXPECT_EQ (childNameList (*local),
               (std::vector<std::string> { "setup", "chan", "routing", "scenes", "groups", "effects", "effects",
                                           "effects", "effects", "sendsolo", "busmaster", "chntab", "rta",
                                           "actrecpage" }));

    // Every inner node is a local group, except the working copy of /-prefs,
    // which is the mixer's preference class again (with its kinds).
    forEachNode (*local, [&] (TreeNode& n)
    {
        if (! n.isParameter() && ! isBelow (n, *local->prefsCopy))
            EXPECT_EQ (n.kind, NodeKind::localGroup) << n.path;
    });
    // The walk above skips the copy's own node as well as its contents, so its kind needs this
    // separate check.
    EXPECT_EQ (local->prefsCopy->kind, NodeKind::prefs);

    // The id matters beyond the tree: a change inside an effect slot is announced with it, which
    // is how a receiver knows the slot.
    for (int slot = 0; slot < EditorState::effectSlots; ++slot)
        EXPECT_EQ (local->effects[slot]->id, slot);
}

TEST_F (LocalTreeFixture, PathsHaveNoLeadingSlash)
{
    EXPECT_STREQ (local->status->path, "local/setup/network/status");
    EXPECT_STREQ (local->chan->selidx->path, "local/chan/selidx");
    EXPECT_STREQ (local->prefsCopy->lanAddr.octets[3]->path, "local/setup/-prefs/lan/addr/3");

    // Mixer paths begin with a slash, such as "/-localprefs/guiscale", so the first character is
    // enough to tell the two trees apart. The 6 below is the length of "local/".
    for (auto* p : parametersBelow (*local))
    {
        EXPECT_NE (p->path[0], '/') << p->path;
        EXPECT_EQ (std::strncmp (p->path, "local/", 6), 0) << p->path;
        EXPECT_LT (p->pathLength, TreeNode::maxPathLength);
    }
}

TEST_F (LocalTreeFixture, SetupNodeAndNetworkState)
{
    auto& setup = *local->setup;
    EXPECT_EQ (childNameList (setup),
               (std::vector<std::string> { "network", "nodedata", "-prefs", "prefschanged", "closewindows", "midicfg",
                                           "midicfg", "midicfg", "midicfg", "midicfg", "midicfg", "midicfg" }));
    EXPECT_EQ (childNameList (*setup.network),
               (std::vector<std::string> { "connect", "sync", "xname", "xmodel", "version", "status", "sync_dir",
                                           "serverv", "ipaddr", "lanip", "isip", "lanip", "isip", "lanip", "isip" }));

    expectInteger (local->connect, 0, 1, 0);
    expectInteger (local->sync, 0, 1, 0);
    expectText (local->xname, 24);
    expectText (local->xmodel, 16);
    expectText (local->version, 32);
    expectInteger (local->status, 0, 3, 0);
    expectInteger (local->syncDir, 0, 2, 0);
    expectText (local->serverv, 16);
    expectText (local->ipaddr, 16);
    for (int k = 0; k < 3; ++k)
    {
        expectText (local->lanip[k], 16);
        expectText (local->isip[k], 16);
    }
    // The names alone can't show which array element sits where, so these compare pointers: the
    // nodes alternate as lanip[0], isip[0], lanip[1] and so on, not one array after the other.
    EXPECT_EQ (setup.network->childAfter (local->ipaddr), local->lanip[0]);
    EXPECT_EQ (setup.network->childAfter (local->lanip[0]), local->isip[0]);
    EXPECT_EQ (setup.network->childAfter (local->isip[0]), local->lanip[1]);

    expectInteger (setup.nodedata, 0, 1, 0);
    expectInteger (setup.prefschanged, 0, 1, 0);
    expectInteger (setup.closewindows, 0, 1, 0);
    for (int i = 0; i < SetupPageState::midiSwitches; ++i)
    {
        expectInteger (setup.midicfg[i], 0, 1, 0);
        EXPECT_EQ (setup.midicfg[i]->id, i);
    }

    // Shortcuts on the root point into the setup node.
    EXPECT_EQ (local->network, setup.network);
    EXPECT_EQ (local->prefsCopy, setup.prefs);
    // When siblings share a name, find returns the first of them, so the later ones are out of
    // reach by path and need the arrays.
    EXPECT_EQ (local->find ("setup/network/lanip"), local->lanip[0]);
    EXPECT_EQ (local->find ("setup/network/isip"), local->isip[0]);
}

TEST_F (LocalTreeFixture, WorkingCopyHasTheParametersOfTheMixerPrefs)
{
    // Both walks visit their trees in the same order, so equal positions can be compared pairwise
    // without any lookup by name.
    auto mine = parametersBelow (*local->prefsCopy);
    auto theirs = parametersBelow (*mixer->prefs);
    // Has to stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ (mine.size(), theirs.size());

    for (size_t n = 0; n < mine.size(); ++n)
    {
        // Cuts the mixer's prefix and puts the local one in its place: "/-prefs/lan/addr/3" leaves
        // "/lan/addr/3", which becomes "local/setup/-prefs/lan/addr/3".
        const std::string relative = std::string (theirs[n]->path).substr (std::strlen ("/-prefs"));
        EXPECT_EQ (std::string (mine[n]->path), "local/setup/-prefs" + relative);
        EXPECT_EQ (mine[n]->kind, theirs[n]->kind) << relative;
        EXPECT_EQ (mine[n]->minIndex, theirs[n]->minIndex) << relative;
        EXPECT_EQ (mine[n]->maxIndex, theirs[n]->maxIndex) << relative;
        EXPECT_EQ (mine[n]->getIndex(), theirs[n]->getIndex()) << relative;
    }
}

TEST (LocalTree, MidiSwitchesStartFromTheMixersMidiconfigBits)
{
    auto mixer = buildMixerTree();
    // Set before the local tree is built, since the switches take their start values from these
    // bits during the build. The lowest bit belongs to switch 0: bits 0, 1, 4 and 6 are set, which
    // read from the low end gives 1, 1, 0, 0, 1, 0, 1.
    mixer->prefs->midiconfig->setIndex (0b1010011);
    auto local = buildLocalTree (mixer.get());

    const int expected[] = { 1, 1, 0, 0, 1, 0, 1 };
    for (int i = 0; i < SetupPageState::midiSwitches; ++i)
        EXPECT_EQ (local->setup->midicfg[i]->getIndex(), expected[i]) << i;

    // The mixer argument is optional; without one the switches start at 0.
    auto alone = buildLocalTree();
    for (auto* p : alone->setup->midicfg)
        EXPECT_EQ (p->getIndex(), 0);
}

TEST_F (LocalTreeFixture, ChannelNode)
{
    auto& chan = *local->chan;
    EXPECT_EQ (childNameList (chan).size(), 14u);
    EXPECT_EQ (chan.firstChild, chan.selidx);

    ASSERT_EQ (chan.selidx->kind, Parameter::enumKind);
    // All strips share one index range from 0 to 31, with the channels first, then Aux at 16, Bus6
    // at 26 and the main LR last.
    EXPECT_EQ (chan.selidx->maxIndex, 31);
    EXPECT_STREQ (chan.selidx->word (0), "Ch01");
    EXPECT_STREQ (chan.selidx->word (16), "Aux");
    EXPECT_STREQ (chan.selidx->word (26), "Bus6");
    EXPECT_STREQ (chan.selidx->word (31), "LR");
    EXPECT_EQ (chan.selidx->id, 100);
    EXPECT_EQ (chan.selidx->getIndex(), 0);
    // An index beyond the range is not refused but pulled to the nearest end, so 40 selects the
    // last strip.
    chan.selidx->setIndex (40);
    EXPECT_EQ (chan.selidx->getIndex(), 31); // clamped to main LR

    expectInteger (chan.eqband, 0, 5, 0);

    for (int b = 0; b < SelectedStripState::bandCount; ++b)
    {
        auto* g = chan.cheqgain[b];
        EXPECT_STREQ (g->name, "cheqgain");
        EXPECT_EQ (g->id, b);
        EXPECT_EQ (g->kind, Parameter::linearKind);
        EXPECT_EQ (g->positionCount(), 121);
        EXPECT_EQ (g->unit, Parameter::unitDb);
        // "+0.00" fills the five characters exactly, while -15 formats as the six characters
        // "-15.00" and loses its last digit.
        EXPECT_EQ (display (*g), "+0.00");
        g->setIndex (0);
        EXPECT_EQ (display (*g), "-15.0"); // "%+5.2f" keeps five characters
    }

    for (int s = 0; s < SelectedStripState::pasteScopes; ++s)
    {
        EXPECT_STREQ (chan.pastescope[s]->name, "pastescope");
        EXPECT_EQ (chan.pastescope[s]->id, s);
        // Paste scopes start switched on, unlike the recall scopes of the routing page, which
        // start off.
        expectInteger (chan.pastescope[s], 0, 1, 1);
    }
}

TEST_F (LocalTreeFixture, RoutingAndScenes)
{
    auto& r = *local->routing;
    EXPECT_EQ (childNameList (r),
               (std::vector<std::string> { "intap", "usbtap", "maintap", "phontap", "recalscope", "recalscope",
                                           "recalscope", "recalscope", "recalscope", "recalscope", "routtapsel" }));
    // The four taps share the range 0 to 15 and differ only in their start values, so a mix-up
    // between them would show only in the last argument.
    expectInteger (r.intap, 0, 15, 12);
    expectInteger (r.usbtap, 0, 15, 14);
    expectInteger (r.maintap, 0, 15, 13);
    expectInteger (r.phontap, 0, 15, 15);
    for (int s = 0; s < RoutingPageState::recallScopes; ++s)
    {
        expectInteger (r.recalscope[s], 0, 1, 0);
        EXPECT_EQ (r.recalscope[s]->id, s);
    }
    expectInteger (r.routtapsel, 0, 11, 1);

    auto& sc = *local->scenes;
    EXPECT_EQ (sc.childCount(), 60);
    // Snapshot numbers count from 1, and 0 is outside the range.
    expectInteger (sc.number, 1, 64, 1);
    for (int s = 0; s < SnapshotPageState::scopeCount; ++s)
    {
        EXPECT_STREQ (sc.scope[s]->name, "scope");
        EXPECT_EQ (sc.scope[s]->id, s);
        expectInteger (sc.scope[s], 0, 1, 1);
    }
    EXPECT_EQ (local->find ("scenes/scope"), sc.scope[0]);
}

TEST_F (LocalTreeFixture, GroupsAndEffects)
{
    auto& g = *local->groups;
    EXPECT_EQ (childNameList (g),
               (std::vector<std::string> { "mutegrp", "mutegrp", "mutegrp", "mutegrp", "automix", "autolgo",
                                           "automix", "autolgo" }));
    // Every parameter in this group is an on/off switch that starts off, so one loop covers them
    // all.
    for (auto* p : parametersBelow (g))
        expectInteger (p, 0, 1, 0);
    EXPECT_EQ (local->find ("groups/automix"), g.automix[0]);

    for (int slot = 0; slot < EditorState::effectSlots; ++slot)
    {
        auto& fx = *local->effects[slot];
        EXPECT_EQ (childNameList (fx),
                   (std::vector<std::string> { "fxlayer", "fxbtn", "fxbtn", "fxbtn", "fxbtn", "fxbtn", "fxbtn", "fxbtn",
                                               "fxbtn", "fxcombisel", "fxfaircomp_vu", "fxulticomp_vu", "fxAB" }));
        expectInteger (fx.fxlayer, 0, 3, 0);
        for (auto* b : fx.fxbtn)
        {
            expectInteger (b, 0, 1, 0);
            // All eight buttons carry id 0, unlike other repeated parameters here whose id is
            // their position. Code that handles a button has to tell it by its pointer, not by its
            // id.
            EXPECT_EQ (b->id, 0);
        }
        expectEnum (fx.fxcombisel, { "low", "lomid", "mid", "himid", "high" }, 0);
        expectInteger (fx.fxfaircompVu, 0, 21, 0);
        expectInteger (fx.fxulticompVu, 0, 31, 0);
        expectInteger (fx.fxAB, 0, 1, 0);
    }
    EXPECT_EQ (local->find ("effects/fxbtn"), local->effects[0]->fxbtn[0]);
}

TEST_F (LocalTreeFixture, SingleParametersAndAnalyser)
{
    expectInteger (local->sendsolo, 0, 1, 0);
    expectInteger (local->busmaster, 0, 14, 10);
    // The start value is also the minimum, -1, so code that uses it as an array index must deal
    // with the negative case first.
    expectInteger (local->chntab, -1, 9, -1);
    expectInteger (local->actrecpage, 0, 1, 0);
    EXPECT_EQ (local->sendsolo->parent, local.get());

    auto& rta = *local->rta;
    EXPECT_EQ (childNameList (rta),
               (std::vector<std::string> { "visibility", "gain", "autogain", "source", "pos", "mode", "oneq", "preeq",
                                           "modeeq", "srceq", "soloprio", "rtaongeq", "modegeq", "geqpost", "range",
                                           "gain30" }));
    // Index 0 is OFF and index 1 is 25%, with 5% more per step, so the start index 7 gives 25 + 6
    // * 5 = 55%.
    expectEnum (rta.visibility, { "OFF", "25%", "30%", "35%", "40%", "45%", "50%", "55%", "60%", "65%", "70%", "75%",
                                  "80%" }, 7);
    EXPECT_EQ (display (*rta.visibility), "55%");
    EXPECT_EQ (rta.gain->kind, Parameter::linearKind);
    EXPECT_EQ (rta.gain->maxIndex, 10);
    EXPECT_EQ (rta.gain->unit, Parameter::unitDb);
    // Eleven positions run from 0 to 60 in steps of 6. The gain30 parameter has the same number of
    // positions but shows 3 at index 1, so an index can't be carried over from one to the other.
    EXPECT_EQ (display (*rta.gain), "0");
    rta.gain->setIndex (10);
    EXPECT_EQ (display (*rta.gain), "60");
    expectEnum (rta.autogain, { "OFF", "ON" }, 1);
    expectInteger (rta.source, -1, 33, -1);
    expectEnum (rta.pos, { "PRE", "POST" }, 0);
    expectEnum (rta.mode, { "BAR", "SPEC" }, 0);
    expectInteger (rta.oneq, 0, 1, 0);
    expectEnum (rta.preeq, { "OFF", "ON" }, 0);
    expectEnum (rta.modeeq, { "BAR", "SPEC" }, 0);
    expectInteger (rta.srceq, 0, 195, 0);
    expectInteger (rta.soloprio, 0, 195, 0);
    expectInteger (rta.rtaongeq, 0, 1, 0);
    expectEnum (rta.modegeq, { "BAR", "SPEC" }, 0);
    expectEnum (rta.geqpost, { "OFF", "ON" }, 0);
    expectEnum (rta.range, { "OFF", "ON" }, 0);
    EXPECT_EQ (rta.gain30->maxIndex, 10);
    rta.gain30->setIndex (1);
    EXPECT_EQ (display (*rta.gain30), "3");
}

TEST_F (LocalTreeFixture, ValuesAreConfirmedSoThatSettingTheSameValueAnnouncesNothing)
{
    // The build has to leave each value confirmed, not merely set; this is the precondition for
    // the silence tested below.
    for (auto* p : parametersBelow (*local))
        EXPECT_TRUE (p->isValid()) << p->path;

    RecordingSink sink;
    local->setChangeSink (&sink);
    // Each call repeats the value the parameter was built with: 1, 1 and the empty text. Any other
    // value would be a real change and would be posted.
    local->chan->pastescope[2]->setIndex (1);
    local->rta->autogain->setIndex (1);
    local->xname->setText ("", 0);
    EXPECT_TRUE (sink.posted.empty());
    // The sink is destroyed when this function returns, before the fixture's trees are, so the
    // tree must not keep a pointer to it.
    local->setChangeSink (nullptr);
}

TEST_F (LocalTreeFixture, ChangesAreAnnouncedAsLocalGroupsWithTheirNodeId)
{
    RecordingSink sink;
    local->setChangeSink (&sink);
    EXPECT_EQ (local->changeSink(), &sink);

    local->chan->selidx->setIndex (5);
    local->effects[2]->fxlayer->setIndex (1);
    local->busmaster->setIndex (3);
    local->status->setIndex (2);

    // Messages are read by position below, so the count must be right before any element is
    // touched.
    ASSERT_EQ (sink.posted.size(), 4u);
    EXPECT_EQ (sink.posted[0], (ChangeMessage { ChangeType::localChange, 36, EditorState::chanId, local->chan->selidx }));
    // The 2 is the id of the effect slot that owns fxlayer. The parameters directly on the root
    // and in the network node are announced with 0, so for those only the parameter pointer says
    // what changed.
    EXPECT_EQ (sink.posted[1], (ChangeMessage { ChangeType::localChange, 36, 2, local->effects[2]->fxlayer }));
    EXPECT_EQ (sink.posted[2], (ChangeMessage { ChangeType::localChange, 36, 0, local->busmaster }));
    EXPECT_EQ (sink.posted[3], (ChangeMessage { ChangeType::localChange, 36, 0, local->status }));
    local->setChangeSink (nullptr);
}

TEST_F (LocalTreeFixture, LocalParametersNeverReachTheSender)
{
    RecordingSink gui;
    ChangeQueue queue (gui);
    FakeLink link;
    queue.setLink (&link);
    // Both trees post to the same queue, and the queue decides what goes to the link and what goes
    // to the GUI alone.
    local->setChangeSink (&queue);
    mixer->setChangeSink (&queue);

    // Change every local parameter once, connected.
    int changed = 0;
    for (auto* p : parametersBelow (*local))
    {
        if (p->isTextKind())
            p->setText ("1.2.3.4", 7);
        else
            p->setIndex (p->getIndex() == p->minIndex ? p->maxIndex : p->minIndex);
        ++changed;
        // Runs the queue until it reports nothing left, so that every message of this change is
        // handled before the next parameter is touched.
        while (queue.processOne()) {}
    }

    EXPECT_TRUE (link.sent.empty());
    // At least, not exactly: one change can cause others, as when a complete address typed into a
    // network text also sets the octets in the preferences copy.
    EXPECT_GE ((int) gui.posted.size(), changed);
    for (const auto& m : gui.posted)
    {
        EXPECT_EQ (m.type(), ChangeType::localChange);
        // Parameters in the preferences copy keep the mixer's node kinds, so only their change
        // type marks them as local. A sender that looked at the node kind alone would confuse them
        // with the mixer's own preferences.
        if (! isBelow (*m.parameter(), *local->prefsCopy))
            EXPECT_EQ (m.nodeKind(), NodeKind::localGroup) << m.parameter()->path;
    }

    local->setChangeSink (nullptr);
    mixer->setChangeSink (nullptr);
}

TEST_F (LocalTreeFixture, AGuiScaleChangeWhileConnectedIsSentOnce)
{
    RecordingSink gui;
    ChangeQueue queue (gui);
    FakeLink link;
    queue.setLink (&link);
    local->setChangeSink (&queue);
    mixer->setChangeSink (&queue);

    // This parameter belongs to the mixer tree, so its change goes to the link as well as to the
    // GUI, even though it concerns the editor's display.
    mixer->localPrefs->guiscale->setReal (1.5f);
    local->chan->selidx->setIndex (3); // local: forwarded, not sent
    while (queue.processOne()) {}

    ASSERT_EQ (link.sent.size(), 1u);
    EXPECT_EQ (link.sent[0], mixer->localPrefs->guiscale);
    EXPECT_STREQ (link.sent[0]->path, "/-localprefs/guiscale");
    // The GUI gets both changes in the order they were made, the scale first and the strip
    // selection second, while the link got only the first.
    ASSERT_EQ (gui.posted.size(), 2u);
    EXPECT_EQ (gui.posted[0].nodeKind(), NodeKind::localPrefs);

    // Offline it goes nowhere.
    link.connected = false;
    // Must differ from the 1.5 set before; otherwise there would be no change to send and the
    // check would pass even with the link connected.
    mixer->localPrefs->guiscale->setReal (2.0f);
    while (queue.processOne()) {}
    EXPECT_EQ (link.sent.size(), 1u);

    local->setChangeSink (nullptr);
    mixer->setChangeSink (nullptr);
}

TEST_F (LocalTreeFixture, NetworkTextsFollowTheWorkingCopyAndTypingParsesBack)
{
    auto& copy = *local->prefsCopy;
    auto setAddress = [] (MixerPreferences::Address& a, int b0, int b1, int b2, int b3)
    {
        // The octets are stored in reading order, so index 0 is the leftmost number of the dotted
        // address.
        a.octets[0]->setIndex (b0), a.octets[1]->setIndex (b1), a.octets[2]->setIndex (b2), a.octets[3]->setIndex (b3);
    };

    setAddress (copy.lanAddr, 192, 168, 1, 20);
    setAddress (copy.lanMask, 255, 255, 255, 0);
    setAddress (copy.lanGateway, 192, 168, 1, 1);
    setAddress (copy.isAddr, 10, 0, 0, 5);
    setAddress (copy.isMask, 255, 0, 0, 0);
    setAddress (copy.isGateway, 10, 0, 0, 1);
    // The texts are rebuilt from the octets by this call, so it comes after all six addresses have
    // been set.
    local->network->formatAddresses();

    // In both arrays element 0 is the address, 1 the mask and 2 the gateway.
    EXPECT_STREQ (local->lanip[0]->textValue(), "192.168.1.20");
    EXPECT_STREQ (local->lanip[1]->textValue(), "255.255.255.0");
    EXPECT_STREQ (local->lanip[2]->textValue(), "192.168.1.1");
    EXPECT_STREQ (local->isip[0]->textValue(), "10.0.0.5");
    EXPECT_STREQ (local->isip[1]->textValue(), "255.0.0.0");
    EXPECT_STREQ (local->isip[2]->textValue(), "10.0.0.1");

    // Formatting a changed copy does not parse the older texts back into it.
    setAddress (copy.lanMask, 255, 255, 0, 0);
    setAddress (copy.lanGateway, 192, 168, 0, 254);
    local->network->formatAddresses();
    EXPECT_STREQ (local->lanip[1]->textValue(), "255.255.0.0");
    EXPECT_STREQ (local->lanip[2]->textValue(), "192.168.0.254");
    EXPECT_EQ (copy.lanGateway.octets[3]->getIndex(), 254);

    // Typing into a text sets the bytes of its address, clamped.
    local->isip[0]->setText ("172.16.300.9", 12);
    // Parsing happens inside setText, with no sink attached and no queue to run. Each number is
    // limited by its octet's own range, so 300 becomes 255 and the rest of the address is still
    // accepted.
    EXPECT_EQ (copy.isAddr.octets[0]->getIndex(), 172);
    EXPECT_EQ (copy.isAddr.octets[1]->getIndex(), 16);
    EXPECT_EQ (copy.isAddr.octets[2]->getIndex(), 255);
    EXPECT_EQ (copy.isAddr.octets[3]->getIndex(), 9);

    // A half-typed address leaves its bytes alone; other changes parse nothing.
    local->lanip[0]->setText ("10.1.", 5);
    // "10.1." already holds two finished numbers, yet neither is applied: an address is taken
    // whole or not at all, so the octets keep 192 and 168.
    EXPECT_EQ (copy.lanAddr.octets[0]->getIndex(), 192);
    EXPECT_EQ (copy.lanAddr.octets[1]->getIndex(), 168);
    copy.lanAddr.octets[0]->setIndex (11);
    local->status->setIndex (1);
    // An octet set directly keeps its value when an unrelated parameter changes, although the text
    // beside it still holds something else.
    EXPECT_EQ (copy.lanAddr.octets[0]->getIndex(), 11);
}
