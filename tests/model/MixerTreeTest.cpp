/*
 * Checks the whole parameter tree that buildMixerTree() returns against hand-written tables: names
 * and order of children, kinds and ids, value ranges, cached pointers, change messages and saved
 * text. A table row gives an address, node() or param() resolves it through findAddress, and the
 * result is compared with the rest of the row. Tests that use the MixerTree fixture each get a
 * newly built tree, so they may leave values changed. Message tests attach a RecordingSink to the
 * root, clear it before each change and detach it at the end. The text tests write one tree with
 * toText, read the result into another with applyText and compare both, parameter by parameter.
 */
#include "model/MixerActions.h"
#include "model/Strip.h"
#include "model/StripAutomix.h"
#include "model/StripCompressor.h"
#include "model/StripConfig.h"
#include "model/StripGate.h"
#include "model/StripInsert.h"
#include "model/StripMix.h"
#include "model/StripEq.h"
#include "model/StripPreamp.h"
#include "model/MixerConfig.h"
#include "model/EffectParameter.h"
#include "model/StripGraphicEq.h"
#include "model/GroupMembership.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/EqBand.h"
#include "model/MixerPreferences.h"
#include "model/AnalyserSource.h"
#include "model/AnalyserPreferences.h"
#include "model/SideChainFilter.h"
#include "model/SnapshotStore.h"
#include "model/SoloSettings.h"
#include "model/MixerStatus.h"
#include "model/TapeStatus.h"
#include "model/MixerTree.h"
#include "model/NodeKind.h"
#include "model/TextFormat.h"

#include "support/RecordingSink.h"
#include "support/TreeWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

using namespace orva;

namespace
{
    using test::RecordingSink;
    using test::forEachNode;
    using test::parametersBelow;
    using test::display;

    // Resolves an address to the tree's own node, which the tree keeps owning. Callers check the
    // result against null before use where a row could name an address that does not resolve.
    TreeNode* node (const MixerRoot& root, const std::string& path)
    {
        return root.findAddress (path.c_str());
    }

    // Gives null both for an address that does not resolve and for one that names a group instead
    // of a value, so one null check in the tests covers both mistakes. The cast is valid only
    // because isParameter() has been asked first.
    Parameter* param (const MixerRoot& root, const std::string& path)
    {
        auto* n = node (root, path);
        return n != nullptr && n->isParameter() ? static_cast<Parameter*> (n) : nullptr;
    }

    // Joins the names of the direct children in sibling order with single blanks, so one string
    // comparison checks names, order and count together. Repeated names stay repeated, and a node
    // without children gives an empty string.
    std::string childNames (const TreeNode& n)
    {
        std::string names;
        for (auto* c = n.firstChildOrNull(); c != nullptr; c = n.childAfter (c))
            names += (names.empty() ? "" : " ") + std::string (c->name);
        return names;
    }

    // Hands over the length explicitly and passes on whether the parameter accepted the text. A
    // refused word is a normal result here, which the enumeration test relies on.
    bool parse (Parameter& p, const std::string& text)
    {
        return p.parseValue (text.data(), (int) text.size());
    }

    // Formats one number as a node name, for example "%02d" with 7 gives "07" and "%03d" with 200
    // gives "200". The numbers used here have at most three digits, so 16 bytes leave ample room
    // for the text and its terminator.
    std::string numbered (const char* format, int number)
    {
        char out[16];
        TextFormat::format (out, format, number);
        return out;
    }

    // Climbs the parent pointers up to the root, whose parent is null. A node counts as lying
    // under itself, so passing a group covers the group and its whole subtree.
    bool isUnder (const TreeNode* n, const TreeNode* ancestor)
    {
        for (; n != nullptr; n = n->parent)
            if (n == ancestor)
                return true;
        return false;
    }

    class MixerTree : public ::testing::Test
    {
    protected:
        // The tree is built when the fixture object is constructed, once per test, and is
        // destroyed with it. Raw pointers taken from it are valid only within that test.
        std::unique_ptr<MixerRoot> root = buildMixerTree();
    };
}

//==============================================================================
TEST_F (MixerTree, ChildrenInOrder)
{
    // The path picks a node and the string lists all of its direct children. An added, dropped or
    // moved child breaks the row for its parent, even if every address still resolves.
    struct Case { const char* path; const char* children; };
    // For numbered families the rows take samples, often the first and the last member, since both
    // must have the same sections. An empty string, as for /lr/grp, means that the group exists
    // but has no children, which is different from a missing node. The name user2 appears twice in
    // the /-localprefs row on purpose, because two sets carry it.
    const Case cases[] = {
        { "/", "config ch rtn bus fxsend lr dca fx routing headamp -prefs -stat -snap -action -localprefs" },
        { "/rtn", "aux 1 2 3 4" },
        { "/config", "chlink buslink linkcfg solo amixenable amixlock mute" },
        { "/config/chlink", "1-2 3-4 5-6 7-8 9-10 11-12 13-14 15-16" },
        { "/config/buslink", "1-2 3-4 5-6" },
        { "/config/linkcfg", "preamp eq dyn fdrmute" },
        { "/config/solo", "level source sourcetrim chmode busmode dimatt dim mono mute dimpfl" },
        { "/config/amixenable", "X Y" },
        { "/config/amixlock", "X Y" },
        { "/config/mute", "1 2 3 4" },

        { "/ch/01", "config preamp gate dyn insert eq mix grp automix" },
        { "/ch/16", "config preamp gate dyn insert eq mix grp automix" },
        { "/rtn/aux", "config preamp eq mix grp" },
        { "/rtn/4", "config preamp eq mix grp" },
        { "/bus/1", "config dyn insert eq geq mix grp" },
        { "/fxsend/4", "config mix grp" },
        { "/lr", "config dyn insert eq geq mix grp" },
        { "/dca/1", "on fader config" },

        { "/ch/16/config", "name color insrc rtnsrc" },
        { "/rtn/4/config", "name color rtnsrc" },
        { "/bus/1/config", "name color" },
        { "/fxsend/1/config", "name color" },
        { "/lr/config", "name color" },
        { "/dca/1/config", "name color insrc rtnsrc" },
        { "/dca/4/config", "name color insrc rtnsrc" },

        { "/ch/16/preamp", "rtntrim rtnsw invert hpon hpf" },
        { "/rtn/aux/preamp", "rtntrim rtnsw" },
        { "/rtn/4/preamp", "rtntrim rtnsw" },
        { "/ch/01/gate", "on mode thr range attack hold release keysrc filter" },
        { "/ch/01/gate/filter", "on type f" },
        { "/ch/01/dyn", "on mode det env thr ratio knee mgain attack hold release mix keysrc auto filter" },
        { "/bus/6/dyn", "on mode det env thr ratio knee mgain attack hold release mix keysrc auto filter" },
        { "/lr/dyn", "on mode det env thr ratio knee mgain attack hold release mix auto filter" },
        { "/lr/dyn/filter", "on type f" },
        { "/ch/01/insert", "on sel" },
        { "/lr/insert", "on sel" },
        { "/ch/01/eq", "on 1 2 3 4" },
        { "/rtn/aux/eq", "on 1 2 3 4" },
        { "/bus/1/eq", "on mode 1 2 3 4 5 6" },
        { "/lr/eq", "on mode 1 2 3 4 5 6" },
        { "/lr/eq/6", "type f g q" },
        { "/bus/1/geq", "20 25 31.5 40 50 63 80 100 125 160 200 250 315 400 500 630 800 "
                        "1k 1k25 1k6 2k 2k5 3k15 4k 5k 6k3 8k 10k 12k5 16k 20k" },

        { "/ch/01/mix", "on fader lr pan 01 02 03 04 05 06 07 08 09 10" },
        { "/rtn/4/mix", "on fader lr pan 01 02 03 04 05 06 07 08 09 10" },
        { "/bus/1/mix", "on fader lr pan" },
        { "/fxsend/1/mix", "on fader" },
        { "/lr/mix", "on fader pan" },
        { "/ch/01/mix/01", "level grpon tap pan" },
        { "/ch/01/mix/02", "level grpon tap" },
        { "/ch/01/mix/05", "level grpon tap pan" },
        { "/ch/01/mix/06", "level grpon tap" },
        { "/ch/01/mix/07", "level grpon tap" },
        { "/ch/01/grp", "dca mute" },
        { "/fxsend/4/grp", "dca mute" },
        { "/lr/grp", "" },
        { "/ch/01/automix", "group weight" },

        { "/fx/1", "type insert par" },
        { "/routing", "main aux loom usb" },
        { "/routing/main/02", "src" },
        { "/routing/aux/01", "src pos" },
        { "/routing/usb/18", "src pos" },
        { "/headamp/16", "gain phantom" },
        { "/headamp/17", "gain" },

        { "/-prefs", "clockrate ponmute usbifcmode midiconfig name playnext hardmute dcamute lan ap is rta" },
        { "/-prefs/lan", "mode addr mask gateway" },
        { "/-prefs/lan/gateway", "0 1 2 3" },
        { "/-prefs/ap", "security ssid key channel" },
        { "/-prefs/is", "security ssid key mode addr mask gateway" },
        { "/-prefs/is/mask", "0 1 2 3" },
        { "/-prefs/rta", "det decay peakhold" },
        { "/-stat", "solo keysolo autosave netmode usbmounted solosw rta networks tape usb" },
        { "/-stat/rta", "source pos" },
        { "/-stat/networks/10", "ssid strength flags" },
        { "/-stat/tape", "state file etime rtime" },
        { "/-stat/usb/200", "type name" },
        { "/-snap/64", "name scope" },
        { "/-action", "initall savestate clearsolo updnet wlanscan setclock editname pastepreset" },
        { "/-localprefs", "xmodel guiscale sendslink fdrfine winrestore rtacompact reccompact snapcompact "
                          "winontop autosel confirm updrate busnames invertmutes mousewheeloff activedca "
                          "newdcacolor slowsync user1 user2 user2 windows ipaddress" },
        { "/-localprefs/windows", "main setup rout snap rec rta buses dcas usr1 usr2 fx1 fx2 fx3 fx4 meter dcaspill" },
        { "/-localprefs/windows/dcaspill", "actpage state" },
        { "/-localprefs/ipaddress", "ipaddr" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        auto* n = node (*root, c.path);
        // The fatal form leaves the test at the first address that does not resolve, because the
        // next line dereferences the node.
        ASSERT_NE (n, nullptr);
        EXPECT_EQ (childNames (*n), c.children);
    }
}

TEST_F (MixerTree, NumberedFamilies)
{
    // Fixed children first, then count numbered ones.
    struct Case { const char* path; const char* fixed; int first; int count; const char* format; };
    // The format matters as much as the count, because addresses are compared as text: channels
    // are padded to 01, buses are plain 1, and recorder entries use three digits. Adding a member
    // to a family means raising its count here as well as the totals in the parameter count test.
    const Case cases[] = {
        { "/ch", "", 1, 16, "%02d" },
        { "/bus", "", 1, 6, "%d" },
        { "/fxsend", "", 1, 4, "%d" },
        { "/dca", "", 1, 4, "%d" },
        { "/fx", "", 1, 4, "%d" },
        { "/fx/4/par", "", 1, 64, "%02d" },
        { "/routing/main", "", 1, 2, "%02d" },
        { "/routing/aux", "", 1, 6, "%02d" },
        { "/routing/loom", "", 1, 16, "%02d" },
        { "/routing/usb", "", 1, 18, "%02d" },
        { "/headamp", "", 1, 24, "%02d" },
        { "/-stat/solosw", "", 1, 54, "%02d" },
        { "/-stat/networks", "", 1, 10, "%02d" },
        { "/-stat/usb", "path count", 1, 200, "%03d" },
        { "/-snap", "name index load save delete", 1, 64, "%02d" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        std::string expected = c.fixed;
        // Extends the fixed names by the numbered ones. For /-snap this turns "name index load
        // save delete" into the same text followed by "01" up to "64"; for /ch the text starts
        // empty, so no leading blank is added.
        for (int i = c.first; i < c.first + c.count; ++i)
            expected += (expected.empty() ? "" : " ") + numbered (c.format, i);

        auto* n = node (*root, c.path);
        ASSERT_NE (n, nullptr);
        EXPECT_EQ (childNames (*n), expected);
    }

    // The 40 strip entries of a set all have the name "channel", so they cannot be written as a
    // numbered family. The address of user2 leads to the first of the two sets with that name; the
    // other one can be reached only through its pointer.
    for (const char* set : { "/-localprefs/user1", "/-localprefs/user2" })
    {
        std::string expected = "count showmix";
        for (int i = 0; i < 40; ++i)
            expected += " channel";
        EXPECT_EQ (childNames (*node (*root, set)), expected);
    }
}

TEST_F (MixerTree, NodeClassesKindsAndIds)
{
    struct Case { const char* path; int kind; int id; std::type_index type; };
    // Strip ids run on across the families: inputs 0 to 15, returns 16 to 20, buses 21 to 26,
    // effect sends 27 to 30, main 31, and then the DCAs 32 to 35. Outputs are numbered in the same
    // way over their four groups, so /routing/usb/01 is 2 + 6 + 16 = 24. Head amps are the
    // exception and count from 1. A dynamics filter adds 256 to its strip to differ from the gate
    // filter of the same strip: 2 + 256 = 258 for channel 3.
    const Case cases[] = {
        { "/", NodeKind::root, 0, typeid (MixerRoot) },
        { "/ch/01", NodeKind::inputChannel, 0, typeid (Strip) },
        { "/ch/16", NodeKind::inputChannel, 15, typeid (Strip) },
        { "/rtn/aux", NodeKind::returnChannel, 16, typeid (Strip) },
        { "/rtn/1", NodeKind::returnChannel, 17, typeid (Strip) },
        { "/rtn/4", NodeKind::returnChannel, 20, typeid (Strip) },
        { "/bus/1", NodeKind::mixBus, 21, typeid (Strip) },
        { "/bus/6", NodeKind::mixBus, 26, typeid (Strip) },
        { "/fxsend/1", NodeKind::fxSendBus, 27, typeid (Strip) },
        { "/fxsend/4", NodeKind::fxSendBus, 30, typeid (Strip) },
        { "/lr", NodeKind::mainChannel, 31, typeid (Strip) },

        // Every section of a strip carries the strip index, so that a change
        // message tells which strip changed.
        { "/ch/03/config", NodeKind::channelConfig, 2, typeid (StripConfig) },
        { "/ch/03/preamp", NodeKind::preamp, 2, typeid (StripPreamp) },
        { "/ch/03/gate", NodeKind::gate, 2, typeid (StripGate) },
        { "/ch/03/dyn", NodeKind::dynamics, 2, typeid (StripCompressor) },
        { "/ch/03/insert", NodeKind::insert, 2, typeid (StripInsert) },
        { "/ch/03/gate/filter", NodeKind::sideChainFilter, 2, typeid (SideChainFilter) },
        { "/ch/03/dyn/filter", NodeKind::sideChainFilter, 258, typeid (SideChainFilter) },
        { "/lr/dyn/filter", NodeKind::sideChainFilter, 287, typeid (SideChainFilter) },
        { "/ch/03/eq", NodeKind::eq, 2, typeid (StripEq) },
        { "/ch/03/eq/2", NodeKind::eqBand, 2, typeid (EqBand) },
        { "/bus/1/geq", NodeKind::graphicEq, 21, typeid (StripGraphicEq) },
        { "/ch/03/mix/04", NodeKind::send, 2, typeid (StripSend) },
        { "/rtn/aux/mix/10", NodeKind::send, 16, typeid (StripSend) },
        { "/ch/03/mix", NodeKind::mix, 2, typeid (StripMix) },
        { "/ch/03/grp", NodeKind::mix, 2, typeid (GroupMembership) },
        { "/ch/03/automix", NodeKind::automix, 2, typeid (StripAutomix) },
        { "/dca/1", NodeKind::dca, 32, typeid (DcaGroup) },
        { "/dca/4", NodeKind::dca, 35, typeid (DcaGroup) },
        { "/dca/2/config", NodeKind::channelConfig, 33, typeid (StripConfig) },
        { "/config/mute", NodeKind::muteGroups, 0, typeid (TreeNode) },
        { "/fx/1", NodeKind::effectUnit, 0, typeid (EffectSlot) },
        { "/fx/4", NodeKind::effectUnit, 3, typeid (EffectSlot) },
        { "/fx/2/par", NodeKind::effectParameters, 1, typeid (TreeNode) },
        { "/config/chlink", NodeKind::stereoLinks, 0, typeid (TreeNode) },
        { "/config/buslink", NodeKind::stereoLinks, 0, typeid (TreeNode) },
        { "/config/linkcfg", NodeKind::linkConfig, 0, typeid (TreeNode) },
        { "/routing/main/01", NodeKind::routingOutput, 0, typeid (RoutedOutput) },
        { "/routing/aux/01", NodeKind::routingOutput, 2, typeid (RoutedOutput) },
        { "/routing/loom/01", NodeKind::routingOutput, 8, typeid (RoutedOutput) },
        { "/routing/usb/01", NodeKind::routingOutput, 24, typeid (RoutedOutput) },
        { "/routing/usb/18", NodeKind::routingOutput, 41, typeid (RoutedOutput) },
        { "/headamp/01", NodeKind::headAmp, 1, typeid (HeadAmp) },
        { "/headamp/24", NodeKind::headAmp, 24, typeid (HeadAmp) },
        { "/-stat/tape", NodeKind::tape, 0, typeid (TapeStatus) },
        { "/config/solo", NodeKind::soloConfig, 0, typeid (SoloSettings) },
        { "/-stat/solosw", NodeKind::soloSwitches, 0, typeid (TreeNode) },
        { "/-prefs", NodeKind::prefs, 0, typeid (MixerPreferences) },
        { "/-prefs/lan", NodeKind::prefs, 0, typeid (TreeNode) },
        { "/-prefs/is/addr", NodeKind::prefs, 4, typeid (TreeNode) },
        { "/config/amixenable", NodeKind::automixConfig, 0, typeid (TreeNode) },
        { "/config/amixlock", NodeKind::automixConfig, 1, typeid (TreeNode) },
        { "/-action", NodeKind::action, 0, typeid (MixerActions) },
        { "/-snap", NodeKind::snapshots, 0, typeid (SnapshotStore) },
        { "/-snap/01", NodeKind::snapshots, 0, typeid (SnapshotEntry) },
        { "/-snap/64", NodeKind::snapshots, 63, typeid (SnapshotEntry) },
        { "/-stat", NodeKind::status, 0, typeid (MixerStatus) },
        { "/-stat/rta", NodeKind::status, 0, typeid (AnalyserSource) },
        { "/-stat/networks/10", NodeKind::status, 9, typeid (WirelessNetwork) },
        { "/-stat/usb", NodeKind::usbListing, 0, typeid (TreeNode) },
        { "/-stat/usb/200", NodeKind::usbListing, 199, typeid (RecorderFileEntry) },
        { "/-localprefs", NodeKind::localPrefs, 0, typeid (EditorPreferences) },
        { "/-localprefs/user1", NodeKind::localPrefs, 0, typeid (UserStripSet) },
        { "/-localprefs/user2", NodeKind::localPrefs, 1, typeid (UserStripSet) },
        { "/-localprefs/windows", NodeKind::localPrefs, 16, typeid (TreeNode) },
        { "/-localprefs/windows/rta", NodeKind::localPrefs, 5, typeid (SavedWindowState) },
        { "/-localprefs/ipaddress", NodeKind::localPrefs, 17, typeid (TreeNode) },
        { "/config", NodeKind::container, 0, typeid (MixerConfig) },
        { "/-prefs/rta", NodeKind::container, 0, typeid (AnalyserPreferences) },
        { "/-stat/networks", NodeKind::container, 0, typeid (TreeNode) },
    };

    // Kind and class are compared separately because neither follows from the other: grp has the
    // kind of mix but its own class, and plain TreeNode groups occur with many kinds.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        auto* n = node (*root, c.path);
        ASSERT_NE (n, nullptr);
        EXPECT_EQ (n->kind, c.kind);
        EXPECT_EQ (n->id, c.id);
        // Applied to a dereferenced node, typeid gives its run-time class, and the comparison is
        // exact. A derived class in place of a plain TreeNode would therefore fail. Wrapping it in
        // type_index is what lets a table row store and compare it.
        EXPECT_EQ (std::type_index (typeid (*n)), c.type);
    }

    // These groups only hold their members together, so only the kind is of interest here; a
    // change inside them is announced by a node further down.
    for (const char* container : { "/ch", "/rtn", "/bus", "/fxsend", "/dca", "/fx", "/routing",
                                    "/routing/main", "/routing/aux", "/routing/loom", "/routing/usb", "/headamp" })
        EXPECT_EQ (node (*root, container)->kind, NodeKind::container) << container;
}

TEST_F (MixerTree, ParameterIds)
{
    struct Case { const char* path; int id; };
    // Link ids name the first strip of the pair: 15-16 is 14, and bus pair 5-6 is 21 + 4 = 25.
    // Effect types are 100 plus the slot. An effect parameter packs the slot into the low part and
    // its own position above it, slot + 256 x position, so /fx/4/par/64 is 3 + 256 x 63 = 16131.
    // Ids need not be unique among neighbours: etime and rtime both have 2.
    const Case cases[] = {
        { "/config/chlink/1-2", 0 },
        { "/config/chlink/15-16", 14 },
        { "/config/buslink/1-2", 21 },
        { "/config/buslink/5-6", 25 },
        { "/config/linkcfg/preamp", 0 },
        { "/config/linkcfg/fdrmute", 3 },
        { "/config/mute/1", 0 },
        { "/config/mute/4", 3 },
        { "/fx/1/type", 100 },
        { "/fx/4/type", 103 },
        { "/fx/3/insert", 2 },
        { "/fx/1/par/01", 0 },
        { "/fx/3/par/02", 2 + 256 },
        { "/fx/4/par/64", 3 + 256 * 63 },
        { "/-snap/name", 999 },
        { "/-stat/tape/etime", 2 },
        { "/-stat/tape/rtime", 2 },
    };

    for (const auto& c : cases)
    {
        auto* p = param (*root, c.path);
        ASSERT_NE (p, nullptr) << c.path;
        EXPECT_EQ (p->id, c.id) << c.path;
    }

    // The third set is addressed through its pointer because its address resolves to the second
    // set. Since all 40 entries have the same name, the id is what tells them apart.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ (root->localPrefs->users[2]->channels[i]->id, i);
}

//==============================================================================
TEST_F (MixerTree, ParameterDefinitions)
{
    using K = Parameter::Kind;
    using U = Parameter::Unit;

    // The display texts at both ends check range, law and format together
    // (a width limits the decimals: "%4.2f" shows 2000 as '2000').
    struct Case { const char* path; int kind; int minIndex; int maxIndex; int unit; const char* first; const char* last; };
    // An index is a position on the parameter's scale, not the value itself. The trim of
    // /ch/01/preamp has 145 positions for -18 to +18 dB, which is 36 / 144 = 0.25 dB a step on a
    // linear scale, while the head amp gain covers 72 dB in 144 steps of 0.5 dB. For integer
    // parameters the index is the number shown, so it may start at 1, as the access point channel
    // does, or below zero, as rtime does. Row order matters for the two effect parameters, whose
    // range depends on the type set just before them.
    const Case cases[] = {
        { "/ch/01/config/color", K::integerKind, 0, 15, U::unitNone, "0", "15" },
        { "/ch/01/config/insrc", K::enumKind, 0, 18, U::unitNone, "In01", "OFF" },
        { "/ch/01/config/rtnsrc", K::enumKind, 0, 17, U::unitNone, "U01", "U18" },
        { "/rtn/aux/config/rtnsrc", K::enumKind, 0, 8, U::unitNone, "U0102", "U1718" },
        { "/dca/4/config/insrc", K::enumKind, 0, 18, U::unitNone, "In01", "OFF" },
        { "/dca/4/config/rtnsrc", K::enumKind, 0, 17, U::unitNone, "U01", "U18" },
        { "/ch/01/preamp/rtntrim", K::linearKind, 0, 144, U::unitDb, "-18.0", "+18.0" },
        { "/rtn/4/preamp/rtnsw", K::enumKind, 0, 1, U::unitNone, "OFF", "ON" },
        { "/ch/01/preamp/hpf", K::logKind, 0, 100, U::unitHz, " 20", "400" },
        { "/ch/01/gate/mode", K::enumKind, 0, 4, U::unitNone, "EXP2", "DUCK" },
        { "/ch/01/gate/thr", K::linearKind, 0, 160, U::unitDb, "-80.0", "0.0" },
        { "/ch/01/gate/range", K::linearKind, 0, 57, U::unitDb, "3.0", "60.0" },
        { "/ch/01/gate/attack", K::linearKind, 0, 120, U::unitMs, "0", "120" },
        { "/ch/01/gate/hold", K::logKind, 0, 100, U::unitMs, "0.02", "2000" },
        { "/ch/01/gate/release", K::logKind, 0, 100, U::unitMs, "5", "4000" },
        { "/ch/01/gate/keysrc", K::enumKind, 0, 22, U::unitNone, "SELF", "Bus6" },
        { "/ch/01/gate/filter/type", K::enumKind, 0, 8, U::unitNone, "LC6", "10.0" },
        { "/ch/01/gate/filter/f", K::logKind, 0, 200, U::unitHz, "20.0", "20k00" },
        { "/ch/01/dyn/mode", K::enumKind, 0, 1, U::unitNone, "COMP", "EXP" },
        { "/ch/01/dyn/det", K::enumKind, 0, 1, U::unitNone, "PEAK", "RMS" },
        { "/ch/01/dyn/env", K::enumKind, 0, 1, U::unitNone, "LIN", "LOG" },
        { "/ch/01/dyn/thr", K::linearKind, 0, 120, U::unitDb, "-60.0", "0.0" },
        { "/ch/01/dyn/ratio", K::enumKind, 0, 11, U::unitNone, "1.1", "100" },
        { "/ch/01/dyn/knee", K::linearKind, 0, 5, U::unitNone, "0", "5" },
        { "/ch/01/dyn/mgain", K::linearKind, 0, 48, U::unitDb, "0.00", "24.0" },
        { "/bus/1/dyn/mix", K::linearKind, 0, 50, U::unitPercent, "0", "100" },
        { "/lr/dyn/hold", K::logKind, 0, 100, U::unitMs, "0.02", "2000" },
        { "/ch/01/insert/sel", K::enumKind, 0, 8, U::unitNone, "OFF", "Fx4B" },
        { "/bus/6/insert/sel", K::enumKind, 0, 8, U::unitNone, "OFF", "Fx4B" },
        { "/lr/insert/sel", K::enumKind, 0, 4, U::unitNone, "OFF", "Fx4" },
        { "/bus/1/eq/mode", K::enumKind, 0, 2, U::unitNone, "PEQ", "TEQ" },
        { "/ch/01/eq/1/type", K::enumKind, 0, 5, U::unitNone, "LCut", "HCut" },
        { "/ch/01/eq/1/f", K::logKind, 0, 200, U::unitHz, "20.0", "20k00" },
        { "/lr/eq/6/g", K::linearKind, 0, 120, U::unitDb, "-15.0", "+15.0" },
        { "/ch/01/eq/4/q", K::logKind, 0, 71, U::unitNone, " 10", "0.3" },
        { "/bus/1/geq/20", K::linearKind, 0, 60, U::unitNone, "-15.0", "15.0" },
        { "/lr/geq/20k", K::linearKind, 0, 60, U::unitNone, "-15.0", "15.0" },
        { "/ch/01/mix/fader", K::faderKind, 0, 1023, U::unitDb, "  -oo", "+10.0" },
        { "/lr/mix/fader", K::faderKind, 0, 1023, U::unitDb, "  -oo", "+10.0" },
        { "/ch/01/mix/pan", K::linearKind, 0, 100, U::unitNone, "-100", "+100" },
        { "/ch/01/mix/01/level", K::levelKind, 0, 160, U::unitDb, "  -oo", "+10.0" },
        { "/ch/01/mix/03/pan", K::linearKind, 0, 100, U::unitNone, "-100", "+100" },
        { "/ch/01/mix/06/tap", K::enumKind, 0, 5, U::unitNone, "IN", "GRP" },
        { "/ch/01/mix/07/tap", K::enumKind, 0, 4, U::unitNone, "IN", "POST" },
        { "/ch/01/grp/dca", K::integerKind, 0, 15, U::unitNone, "%0000", "%1111" },
        { "/ch/01/grp/mute", K::integerKind, 0, 15, U::unitNone, "%0000", "%1111" },
        { "/ch/01/automix/group", K::enumKind, 0, 2, U::unitNone, "OFF", "Y" },
        { "/ch/01/automix/weight", K::linearKind, 0, 48, U::unitDb, "-12.0", "+12.0" },
        { "/dca/1/fader", K::faderKind, 0, 1023, U::unitDb, "  -oo", "+10.0" },
        { "/config/solo/level", K::levelKind, 0, 160, U::unitDb, "  -oo", "+10.0" },
        { "/config/solo/source", K::enumKind, 0, 14, U::unitNone, "OFF", "Bus56" },
        { "/config/solo/sourcetrim", K::linearKind, 0, 72, U::unitDb, "-18.0", "18.0" },
        { "/config/solo/chmode", K::enumKind, 0, 1, U::unitNone, "PFL", "AFL" },
        { "/config/solo/dimatt", K::linearKind, 0, 40, U::unitDb, "-40", "0" },
        { "/fx/1/type", K::enumKind, 0, 60, U::unitNone, "HALL", "PIT" },
        { "/fx/1/par/01", K::linearKind, 0, 24, U::unitNone, "-12", "12" }, // the type above is left at PIT
        { "/fx/1/par/13", K::linearKind, 0, 0, U::unitNone, "0", "0" },
        { "/routing/main/01/src", K::enumKind, 0, 10, U::unitNone, "LR", "U1718" },
        { "/routing/aux/01/src", K::enumKind, 0, 55, U::unitNone, "Ch01", "U18" },
        { "/routing/loom/16/src", K::enumKind, 0, 55, U::unitNone, "Ch01", "U18" },
        { "/routing/usb/18/src", K::enumKind, 0, 37, U::unitNone, "Ch01", "R" },
        { "/routing/loom/16/pos", K::enumKind, 0, 10, U::unitNone, "AIN", "POST" },
        { "/headamp/01/gain", K::linearKind, 0, 144, U::unitDb, "-12.0", "+60.0" },
        { "/headamp/24/gain", K::linearKind, 0, 64, U::unitDb, "-12.0", "+20.0" },
        { "/-prefs/clockrate", K::enumKind, 0, 1, U::unitNone, "48K", "44K1" },
        { "/-prefs/usbifcmode", K::enumKind, 0, 1, U::unitNone, "18x18", "2x2" },
        { "/-prefs/midiconfig", K::integerKind, 0, 127, U::unitNone, "%0000000", "%1111111" },
        { "/-prefs/lan/mode", K::enumKind, 0, 2, U::unitNone, "STATIC", "DHCPS" },
        { "/-prefs/lan/addr/0", K::integerKind, 0, 255, U::unitNone, "0", "255" },
        { "/-prefs/ap/security", K::enumKind, 0, 1, U::unitNone, "OPEN", "WEP" },
        { "/-prefs/ap/channel", K::integerKind, 1, 11, U::unitNone, "1", "11" },
        { "/-prefs/is/security", K::enumKind, 0, 3, U::unitNone, "OPEN", "WPA2" },
        { "/-prefs/is/mode", K::enumKind, 0, 1, U::unitNone, "STATIC", "DHCP" },
        { "/-prefs/is/gateway/3", K::integerKind, 0, 255, U::unitNone, "0", "255" },
        { "/-prefs/rta/det", K::enumKind, 0, 1, U::unitNone, "PEAK", "RMS" },
        { "/-prefs/rta/decay", K::logKind, 0, 18, U::unitS, "0.25", "16.00" },
        { "/-prefs/rta/peakhold", K::enumKind, 0, 8, U::unitNone, "OFF", "8s" },
        { "/-stat/keysolo", K::enumKind, 0, 39, U::unitNone, "OFF", "DLR" },
        { "/-stat/netmode", K::enumKind, 0, 2, U::unitNone, "LAN", "AP" },
        { "/-stat/solosw/54", K::enumKind, 0, 1, U::unitNone, "OFF", "ON" },
        { "/-stat/rta/source", K::enumKind, 0, 32, U::unitNone, "Ch01", "MON" },
        { "/-stat/rta/pos", K::enumKind, 0, 1, U::unitNone, "PRE", "POST" },
        { "/-stat/networks/01/strength", K::integerKind, 0, 100, U::unitNone, "0", "100" },
        { "/-stat/networks/10/flags", K::integerKind, 0, 7, U::unitNone, "%000", "%111" },
        { "/-stat/tape/state", K::enumKind, 0, 6, U::unitNone, "STOP", "REW" },
        { "/-stat/tape/etime", K::integerKind, 0, 35999, U::unitS, "0", "35999" },
        { "/-stat/tape/rtime", K::integerKind, -1000, 35999, U::unitS, "-1000", "35999" },
        { "/-stat/usb/count", K::integerKind, 0, 200, U::unitNone, "0", "200" },
        { "/-stat/usb/001/type", K::enumKind, 0, 1, U::unitNone, "FILE", "DIR" },
        { "/-snap/index", K::integerKind, 1, 64, U::unitNone, "1", "64" },
        { "/-snap/delete", K::integerKind, 0, 64, U::unitNone, "0", "64" },
        { "/-action/initall", K::enumKind, 0, 1, U::unitNone, "-", "GO" },
        { "/-action/updnet", K::enumKind, 0, 3, U::unitNone, "-", "AP" },
        { "/-action/clearsolo", K::integerKind, 0, 1, U::unitNone, "0", "1" },
        { "/-localprefs/xmodel", K::integerKind, 0, 3, U::unitNone, "0", "3" },
        { "/-localprefs/guiscale", K::linearKind, 0, 25000, U::unitNone, "0.500", "3.000" },
        { "/-localprefs/invertmutes", K::enumKind, 0, 1, U::unitNone, "NORM", "INV" },
        { "/-localprefs/activedca", K::integerKind, 0, 3, U::unitNone, "0", "3" },
        { "/-localprefs/user1/count", K::integerKind, 0, 40, U::unitNone, "0", "40" },
        { "/-localprefs/user1/channel", K::integerKind, 0, 36, U::unitNone, "0", "36" },
        { "/-localprefs/windows/main/actpage", K::enumKind, 0, 1, U::unitNone, "OFF", "ON" },
    };

    // The static properties are read before anything is set, so they show the definition as it
    // stands when the row is reached, with the effects of earlier rows included.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        auto* p = param (*root, c.path);
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->kind, c.kind);
        EXPECT_EQ (p->minIndex, c.minIndex);
        EXPECT_EQ (p->maxIndex, c.maxIndex);
        EXPECT_EQ (p->unit, c.unit);

        // Moves the value to the low end first and the high end second, reading the display text
        // after each move. Both are legal positions, so nothing here depends on how an index
        // outside the range is treated.
        p->setIndex (c.minIndex);
        EXPECT_EQ (display (*p), c.first);
        // The value is left at its highest index. That is how /fx/1/type comes to stand at 60,
        // PIT, when the rows for par/01 and par/13 are reached; in that type par/13 has just the
        // one position 0.
        p->setIndex (c.maxIndex);
        EXPECT_EQ (display (*p), c.last);
    }
}

TEST_F (MixerTree, TextCapacities)
{
    struct Case { const char* path; int capacity; };
    // Capacities count characters without the terminator. The same kind of text can have different
    // limits in different places: a strip name takes 16, the mixer's own name 24 and a snapshot
    // name 31.
    const Case cases[] = {
        { "/ch/01/config/name", 16 },
        { "/dca/4/config/name", 16 },
        { "/-prefs/name", 24 },
        { "/-prefs/ap/ssid", 32 },
        { "/-prefs/ap/key", 64 },
        { "/-prefs/is/ssid", 32 },
        { "/-prefs/is/key", 64 },
        { "/-stat/networks/10/ssid", 32 },
        { "/-stat/tape/file", 256 },
        { "/-stat/usb/path", 256 },
        { "/-stat/usb/200/name", 128 },
        { "/-snap/name", 31 },
        { "/-snap/64/name", 31 },
        { "/-snap/64/scope", 59 },
        { "/-action/setclock", 14 },
        { "/-localprefs/windows/dcaspill/state", 64 },
        { "/-localprefs/ipaddress/ipaddr", 16 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        auto* p = param (*root, c.path);
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->kind, Parameter::textKind);
        // For a text parameter maxIndex holds the capacity, not a highest index. Code that treats
        // all kinds alike has to ask for the text kind first, as the helpers for the round trip
        // do.
        EXPECT_EQ (p->maxIndex, c.capacity);

        // Five characters more than fit, so a strip name is offered 21 and must keep 16.
        const std::string tooLong ((size_t) c.capacity + 5, 'x');
        // Text that is too long is accepted and cut to the capacity instead of being refused, so
        // the result is true although characters are lost.
        EXPECT_TRUE (parse (*p, tooLong));
        EXPECT_EQ (std::strlen (p->textValue()), (size_t) c.capacity);
    }
}

TEST_F (MixerTree, EnumerationWords)
{
    // -1: the word is refused and the value stays.
    struct Case { const char* path; const char* word; int index; };
    // The same word has a different index in each list: U1718 is 10 for a main output, 8 for a
    // return's source and 5 for the solo source. A word that is valid in one list is refused in
    // another, as U01 is for a USB output. Matching takes the whole word and respects case: PIT is
    // 60 although PIT2 comes before it at 59, and "pit" is refused. A number is a word too, so the
    // ratio "10" is index 9 and "1.0" is refused because the list has no such entry.
    const Case cases[] = {
        { "/routing/usb/18/src", "R", 37 },
        { "/routing/usb/18/src", "U01", -1 },
        { "/routing/usb/01/src", "Send4", 35 },
        { "/routing/aux/06/src", "U18", 55 },
        { "/routing/loom/01/src", "AuxR", 17 },
        { "/routing/main/02/src", "U1718", 10 },
        { "/routing/main/02/src", "Ch01", -1 },
        { "/routing/loom/01/pos", "POSTEQ+M", 7 },
        { "/rtn/4/config/rtnsrc", "U1718", 8 },
        { "/rtn/4/config/rtnsrc", "U01", -1 },
        { "/ch/16/config/rtnsrc", "U18", 17 },
        { "/ch/16/config/rtnsrc", "U1718", -1 },
        { "/dca/1/config/insrc", "OFF", 18 },
        { "/ch/01/config/insrc", "R", 17 },
        { "/ch/01/dyn/ratio", "10", 9 },
        { "/ch/01/dyn/ratio", "1.0", -1 },
        { "/ch/01/gate/filter/type", "10.0", 8 },
        { "/ch/01/gate/keysrc", "Bus1", 17 },
        { "/lr/insert/sel", "Fx4", 4 },
        { "/lr/insert/sel", "Fx1A", -1 },
        { "/bus/1/insert/sel", "Fx2B", 4 },
        { "/ch/01/mix/06/tap", "GRP", 5 },
        { "/ch/01/mix/07/tap", "GRP", -1 },
        { "/config/solo/source", "Bus56", 14 },
        { "/config/solo/source", "U1718", 5 },
        { "/-stat/keysolo", "DB6", 38 },
        { "/-stat/keysolo", "DLR", 39 },
        { "/-stat/rta/source", "MON", 32 },
        { "/-stat/rta/source", "Aux", 16 },
        { "/-action/updnet", "AP", 3 },
        { "/fx/1/type", "AMBI", 1 },
        { "/fx/1/type", "D/RV", 21 },
        { "/fx/1/type", "GEQ", 28 },
        { "/fx/1/type", "FAC1M", 42 },
        { "/fx/1/type", "PIT2", 59 },
        { "/fx/1/type", "PIT", 60 },
        { "/fx/1/type", "pit", -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.path) + " " + c.word);
        auto* p = param (*root, c.path);
        ASSERT_NE (p, nullptr);
        // No row expects index 2, so an accepted word has to move the value before the check can
        // pass, and a refused word has a known place to stay at.
        p->setIndex (2);
        // Read back from the parameter instead of assuming 2, so that the check for a refused word
        // compares what was really there.
        const int before = p->getIndex();
        EXPECT_EQ (parse (*p, c.word), c.index >= 0);
        EXPECT_EQ (p->getIndex(), c.index >= 0 ? c.index : before);
    }

    // Putting the words into a set drops duplicates. If 61 remain, no two effect types share a
    // word, and a saved word leads back to exactly one type.
    const auto* words = EffectTypes::typeWords();
    std::set<std::string> distinct (words, words + EffectTypes::typeCount);
    EXPECT_EQ (distinct.size(), 61u);
}

//==============================================================================
TEST_F (MixerTree, EveryPathIsShortAndResolves)
{
    // Walks groups as well as parameters. Both stored forms of the path, the text and its length,
    // are checked for each node.
    forEachNode (*root, [&] (TreeNode& n)
    {
        SCOPED_TRACE (n.path);
        // The limit is strict: a path of exactly maxPathLength characters already fails. A new,
        // deeper level in the tree should be checked against this before its names are chosen.
        EXPECT_LT (n.pathLength, TreeNode::maxPathLength);
        EXPECT_EQ ((int) std::strlen (n.path), n.pathLength);

        // The root has no parent to derive its path from, so only its length is checked.
        if (n.parent == nullptr)
            return;

        const std::string parentPath = n.parent->path;
        // The root's own path is already a slash, so no second one may be added below it: "/" and
        // "ch" give "/ch", while "/ch" and "01" give "/ch/01".
        EXPECT_EQ (std::string (n.path), parentPath + (parentPath == "/" ? "" : "/") + n.name);

        // Siblings of the same name (the user sets, the strips of a set)
        // resolve to the first of them.
        auto* found = root->findAddress (n.path);
        // Inside the lambda a fatal check leaves only this call, so the walk goes on to the next
        // node.
        ASSERT_NE (found, nullptr);
        // Compares the path text, not the pointers. For the second node named user2 the lookup
        // returns the first one, a different object with the same path, and that is accepted.
        EXPECT_STREQ (found->path, n.path);
    });
}

TEST_F (MixerTree, TotalParameterCount)
{
    // Counted from the tables, not from the builder:
    //   input channel: config 4, preamp 5, gate 8 + filter 3, dyn 14 + filter 3, insert 2,
    //                  eq 1 + 4 x 4, mix 4 + sends (3 x 4 + 7 x 3), grp 2, automix 2     =   97
    //   return:        config 3, preamp 2, eq 17, mix 37, grp 2                          =   61
    //   bus:           config 2, dyn 17, insert 2, eq 2 + 6 x 4, geq 31, mix 4, grp 2     =   84
    //   effect send:   config 2, mix 2, grp 2                                             =    6
    //   main:          config 2, dyn 16, insert 2, eq 26, geq 31, mix 3                   =   80
    //   strips: 16 x 97 + 5 x 61 + 6 x 84 + 4 x 6 + 80                                  = 2465
    //   DCAs 4 x (2 + config 4)                                                           =   24
    //   /config: chlink 8, buslink 3, linkcfg 4, solo 10, amixenable 2, amixlock 2, mute 4 = 33
    //   /fx: 4 x (type, insert, 64 par)                                                   =  264
    //   /routing: 2 x 1 + (6 + 16 + 18) x 2                                               =   82
    //   /headamp: 16 x 2 + 8 x 1                                                          =   40
    //   /-prefs: 8 + lan (1 + 12) + ap 4 + is (4 + 12) + rta 3                             =   44
    //   /-stat: 5 + solosw 54 + rta 2 + networks 10 x 3 + tape 4 + usb (2 + 200 x 2)       =  497
    //   /-snap: 5 + 64 x 2                                                                =  133
    //   /-action                                                                          =    8
    //   /-localprefs: 18 + users 3 x (2 + 40) + windows 16 x 2 + ipaddr 1                  =  177
    constexpr int strips = 16 * 97 + 5 * 61 + 6 * 84 + 4 * 6 + 80;
    // The sums are checked at compile time, so a changed term in the arithmetic above stops the
    // build until the stated total is adapted too.
    static_assert (strips == 2465);
    constexpr int total = strips + 24 + 33 + 264 + 82 + 40 + 44 + 497 + 133 + 8 + 177;
    static_assert (total == 3767);

    // One number for the whole tree catches a parameter added anywhere, including in places that
    // no other table samples.
    EXPECT_EQ ((int) parametersBelow (*root).size(), total);

    struct Case { const char* path; int count; };
    // The partial counts show which branch is wrong when the total differs. For the same reason a
    // change to a strip section has to be made in the strip's term above and in its row here.
    const Case subtrees[] = {
        { "/ch/01", 97 }, { "/rtn/aux", 61 }, { "/bus/6", 84 }, { "/fxsend/1", 6 }, { "/lr", 80 },
        { "/config", 33 }, { "/-prefs", 44 }, { "/-stat", 497 }, { "/-localprefs", 177 },
    };
    for (const auto& c : subtrees)
        EXPECT_EQ ((int) parametersBelow (*node (*root, c.path)).size(), c.count) << c.path;
}

TEST_F (MixerTree, BuildingSetsNothingThroughTheSetters)
{
    // A setter would have marked the value valid; building must leave every
    // value unconfirmed, at its lowest index except the centred pans, the
    // GUI scale of 1.0 and the effect parameters, which hold the defaults of
    // the first effect type.
    std::set<const Parameter*> preset { root->localPrefs->guiscale };
    // Effect sends have no pan, so the pointer may be null. The pans of the single sends are not
    // added to this set, which means that the loop further down expects those at their lowest
    // index.
    for (auto* strip : root->channels)
        if (strip->mix->pan != nullptr)
            preset.insert (strip->mix->pan);
    // One GUI scale, the pans of 16 inputs, 5 returns and 6 buses, and the pan of the main strip,
    // 29 in all. It is counted before the effect parameters join the set, so a missing pan cannot
    // hide among them.
    EXPECT_EQ (preset.size(), 1u + 27 + 1);

    for (auto* unit : root->fxUnits)
    {
        // Covers the slots one parameter at a time, and adds each to the set so that the general
        // check below does not expect it at its lowest index.
        for (int i = 0; i < EffectSlot::parameterCount; ++i)
        {
            auto* p = unit->pars[i];
            preset.insert (p);
            // Takes the same way as the defaults: the real value of effect type 0 is turned into
            // the nearest position of this parameter and then limited to its range. Parameters
            // that the type gives a narrow range are therefore covered as well.
            EXPECT_EQ (p->getIndex(), p->law().clamp (p->indexForReal (EffectTypes::effectDefault (0, i)))) << p->path;
        }
    }

    // The validity check applies to all parameters, the preset ones included; only the check of
    // the index leaves those out.
    for (auto* p : parametersBelow (*root))
    {
        SCOPED_TRACE (p->path);
        EXPECT_FALSE (p->isValid());
        // Text parameters are compared with 0 and the others with their own minIndex, which is 1
        // for the snapshot index and -1000 for rtime.
        if (preset.count (p) == 0)
            EXPECT_EQ (p->getIndex(), p->isTextKind() ? 0 : p->minIndex);
    }

    // A pan has 101 positions for -100 to +100, two units a step, so the centre is position 50 and
    // is shown with a sign as "+0". The GUI scale runs from 0.5 to 3.0 in 25000 steps of 0.0001,
    // so 1.000 lies at position 5000.
    EXPECT_EQ (display (*param (*root, "/ch/01/mix/pan")), "+0");
    EXPECT_EQ (param (*root, "/lr/mix/pan")->getIndex(), 50);
    EXPECT_EQ (display (*root->localPrefs->guiscale), "1.000");
}

TEST_F (MixerTree, NoLinkMarksNamesAndSources)
{
    int marked = 0;
    // Each parameter is tested, not just the marked ones, so a mark in the wrong place fails as
    // surely as a missing one.
    for (auto* p : parametersBelow (*root))
    {
        const bool isSource = std::strcmp (p->name, "insrc") == 0 || std::strcmp (p->name, "rtnsrc") == 0;
        const bool isName = std::strcmp (p->name, "name") == 0;
        // The name alone does not decide, since the mixer, the snapshots and the recorder entries
        // have a "name" too. It has to sit in the config section of a strip or DCA, where the
        // colour is left unmarked.
        const bool expected = p->parent->kind == NodeKind::channelConfig && (isSource || isName);
        EXPECT_EQ (p->noLink, expected) << p->path;
        // The count guards the comparison itself: if these names were changed in the tree, both
        // sides could be false everywhere and agree. The sum below, 81, would then no longer be
        // reached.
        marked += p->noLink ? 1 : 0;
    }
    // names of 32 strips and 4 DCAs, insrc and rtnsrc of 16 channels and 4 DCAs, rtnsrc of 5 returns
    EXPECT_EQ (marked, 36 + 2 * 20 + 5);
}

//==============================================================================
TEST_F (MixerTree, RootPointers)
{
    // The flat array index is the strip index used everywhere else, so this loop fixes how it maps
    // to addresses. Index 16 takes families[0], /rtn/aux; 21 becomes /bus/1 by 21 - 20; 27 becomes
    // /fxsend/1 by 27 - 26.
    for (int a = 0; a < Strip::count; ++a)
    {
        static const char* const families[] = { "/rtn/aux", "/rtn/1", "/rtn/2", "/rtn/3", "/rtn/4" };
        std::string path;
        if (a < 16)       path = "/ch/" + numbered ("%02d", a + 1);
        else if (a < 21)  path = families[a - 16];
        else if (a < 27)  path = "/bus/" + std::to_string (a - 20);
        else if (a < 31)  path = "/fxsend/" + std::to_string (a - 26);
        else              path = "/lr";

        ASSERT_NE (root->channels[a], nullptr);
        // Compares addresses in memory: the array has to point at the very node in the tree, not
        // at one with equal contents.
        EXPECT_EQ (root->channels[a], node (*root, path)) << path;
        EXPECT_EQ (root->channels[a]->id, a);
    }

    // These arrays start at 0 while the names in the addresses start at 1, hence the + 1 in each
    // lookup.
    for (int k = 0; k < DcaGroup::count; ++k)
        EXPECT_EQ (root->dcas[k], node (*root, "/dca/" + std::to_string (k + 1)));
    for (int u = 0; u < EffectSlot::count; ++u)
        EXPECT_EQ (root->fxUnits[u], node (*root, "/fx/" + std::to_string (u + 1)));
    for (int h = 0; h < HeadAmp::count; ++h)
        EXPECT_EQ (root->headAmps[h], node (*root, "/headamp/" + numbered ("%02d", h + 1)));

    // All outputs share one array, and first is where a group begins in it. The second USB output
    // is outputs[24 + 1], the same number that its change messages carry as id.
    struct Group { const char* name; int first; int count; };
    for (auto g : { Group { "main", 0, 2 }, Group { "aux", 2, 6 }, Group { "loom", 8, 16 }, Group { "usb", 24, 18 } })
        for (int i = 0; i < g.count; ++i)
            EXPECT_EQ (root->outputs[g.first + i],
                       node (*root, std::string ("/routing/") + g.name + "/" + numbered ("%02d", i + 1)));

    EXPECT_EQ (root->config, node (*root, "/config"));
    EXPECT_EQ (root->prefs, node (*root, "/-prefs"));
    EXPECT_EQ (root->stat, node (*root, "/-stat"));
    EXPECT_EQ (root->snap, node (*root, "/-snap"));
    EXPECT_EQ (root->action, node (*root, "/-action"));
    EXPECT_EQ (root->localPrefs, node (*root, "/-localprefs"));
}

TEST_F (MixerTree, SectionPointersFollowTheStripKind)
{
    // Runs over all 32 strips, so each kind is checked on every member and not only on the sampled
    // ones of the child table.
    for (auto* s : root->channels)
    {
        SCOPED_TRACE (s->path);
        const int k = s->kind;
        const bool input = k == NodeKind::inputChannel, ret = k == NodeKind::returnChannel;
        const bool output = k == NodeKind::mixBus || k == NodeKind::mainChannel;

        // The pairs stand in the order of the children in the tree, because the list of names
        // built from them is compared with the real children. Reordering them breaks the test even
        // if each pair stays correct.
        const std::pair<const TreeNode*, bool> sections[] = {
            { s->config, true },
            { s->preamp, input || ret },
            { s->gate, input },
            { s->dyn, input || output },
            { s->insert, input || output },
            { s->eq, k != NodeKind::fxSendBus },
            { s->geq, output },
            { s->mix, true },
            { s->grp, true },
            { s->automix, input },
        };

        std::string expectedNames;
        for (auto [section, present] : sections)
        {
            // A section that a strip kind does not have must be a null pointer, not an empty node.
            // Code that works on all strips therefore has to test gate, preamp, geq and the like
            // before using them.
            EXPECT_EQ (section != nullptr, present);
            if (section != nullptr)
            {
                EXPECT_EQ (section->parent, s);
                expectedNames += (expectedNames.empty() ? "" : " ") + std::string (section->name);
            }
        }
        // Closes the gap left by the single checks: a child that no pointer leads to would show up
        // here. For an effect send the expected text is "config mix grp".
        EXPECT_EQ (childNames (*s), expectedNames);
    }

    auto* ch = root->channels[4];
    // Array positions start at 0 and addresses at 1, so bands[3] is eq/4 and sends[9] is mix/10.
    // The octets are an exception, as their names start at 0 too: octets[3] is gateway/3. Some
    // members differ from the name in the address, which remains the one used in text: autoTime is
    // "auto" and remove is "delete".
    const std::pair<const TreeNode*, const char*> params[] = {
        { ch->config->insrc, "/ch/05/config/insrc" },
        { ch->preamp->hpf, "/ch/05/preamp/hpf" },
        { ch->gate->filter->f, "/ch/05/gate/filter/f" },
        { ch->dyn->autoTime, "/ch/05/dyn/auto" },
        { ch->dyn->filter->type, "/ch/05/dyn/filter/type" },
        { ch->insert->sel, "/ch/05/insert/sel" },
        { ch->eq->bands[3]->q, "/ch/05/eq/4/q" },
        { ch->mix->sends[9]->level, "/ch/05/mix/10/level" },
        { ch->grp->mute, "/ch/05/grp/mute" },
        { ch->automix->weight, "/ch/05/automix/weight" },
        { root->channels[31]->geq->bands[30], "/lr/geq/20k" },
        { root->channels[31]->eq->bands[5]->g, "/lr/eq/6/g" },
        { root->dcas[3]->config->rtnsrc, "/dca/4/config/rtnsrc" },
        { root->fxUnits[2]->pars[63], "/fx/3/par/64" },
        { root->config->solo->dimpfl, "/config/solo/dimpfl" },
        { root->config->amixLockY, "/config/amixlock/Y" },
        { root->prefs->isGateway.octets[3], "/-prefs/is/gateway/3" },
        { root->prefs->rta->peakhold, "/-prefs/rta/peakhold" },
        { root->stat->soloSwitches[53], "/-stat/solosw/54" },
        { root->stat->rta->pos, "/-stat/rta/pos" },
        { root->stat->tape->rtime, "/-stat/tape/rtime" },
        { root->stat->usbEntries[199]->name, "/-stat/usb/200/name" },
        { root->snap->remove, "/-snap/delete" },
        { root->snap->items[63]->scope, "/-snap/64/scope" },
        { root->action->pastepreset, "/-action/pastepreset" },
        { root->localPrefs->windowStates[EditorPreferences::dcaSpillWindow]->state, "/-localprefs/windows/dcaspill/state" },
        { root->localPrefs->ipaddr, "/-localprefs/ipaddress/ipaddr" },
    };
    for (auto [p, path] : params)
        EXPECT_EQ (p, node (*root, path)) << path;

    // Inputs have four bands, buses and the main strip six, so loops over the bands have to use
    // bandCount.
    EXPECT_EQ (root->channels[0]->eq->bandCount, 4);
    EXPECT_EQ (root->channels[21]->eq->bandCount, 6);
    // The main compressor exists without a key source, and the main strip has a grp section
    // without any members. A section that is present therefore does not promise that all of its
    // pointers are set.
    EXPECT_EQ (root->channels[31]->dyn->keysrc, nullptr);
    EXPECT_EQ (root->channels[31]->grp->dca, nullptr);
}

TEST_F (MixerTree, StereoPairsShareTheirLinkSwitch)
{
    for (int a = 0; a < Strip::count; ++a)
    {
        // Stays null for returns, effect sends and the main strip, which have no link switch.
        const Parameter* expected = nullptr;
        if (a < 16)
            expected = param (*root, "/config/chlink/" + std::to_string (a / 2 * 2 + 1) + "-" + std::to_string (a / 2 * 2 + 2));
        else if (a >= 21 && a <= 26)
            expected = param (*root, "/config/buslink/" + std::to_string ((a - 21) / 2 * 2 + 1) + "-" + std::to_string ((a - 21) / 2 * 2 + 2));

        EXPECT_EQ (root->channels[a]->link, expected) << a;
    }
}

TEST_F (MixerTree, OddSendsShareThePanOfTheSendBefore)
{
    auto* mix = root->channels[0]->mix;
    // Odd refers to the array index, which starts at 0, so the send without a pan of its own is
    // the one with the even name 02.
    EXPECT_EQ (mix->sends[1]->pan, nullptr);
    EXPECT_EQ (mix->sends[1]->panLink, param (*root, "/ch/01/mix/01/pan"));

    // The strips before firstBus are the inputs and returns, the only ones that have sends.
    for (int a = 0; a < Strip::firstBus; ++a)
    {
        for (int d = 0; d < StripSend::count; ++d)
        {
            SCOPED_TRACE (root->channels[a]->mix->sends[d]->path);
            auto* send = root->channels[a]->mix->sends[d];
            // The first six sends form three pairs, and the first of each pair owns the pan:
            // indices 0, 2 and 4. The last four have neither a pan nor a link to one.
            const bool ownsPan = d < 6 && d % 2 == 0;
            EXPECT_EQ (send->pan != nullptr, ownsPan);
            // Clearing the lowest bit gives the first send of the pair: 3 becomes 2, and 2 stays
            // 2. The owner's panLink thus leads to its own pan, so code can use panLink for both
            // sends of a pair without asking which one it has.
            EXPECT_EQ (send->panLink, d < 6 ? root->channels[a]->mix->sends[d & ~1]->pan : nullptr);
        }
    }

    // The array has its full length on buses, effect sends and the main strip as well, but all
    // entries are null, so a loop over it has to test each one.
    for (int a = Strip::firstBus; a < Strip::count; ++a)
        for (auto* send : root->channels[a]->mix->sends)
            EXPECT_EQ (send, nullptr);
}

//==============================================================================
TEST_F (MixerTree, ReadyMadeMessageCodes)
{
    for (int i = 0; i < MixerConfig::channelPairs; ++i)
    {
        auto* p = root->config->chlinks[i];
        EXPECT_EQ (p->id, 2 * i);
        // The code combines the type of change, the node kind and the id of the pair's first
        // strip, so for pair 3-4 the id part is 2. It is stored on the parameter itself instead of
        // on the group above, because each pair needs its own id.
        EXPECT_EQ (p->messageCode, TreeNode::makeMessageCode (ChangeType::localChange, NodeKind::stereoLinks, 2 * i));
        EXPECT_EQ (p->messageParam, p);
    }
    for (int i = 0; i < MixerConfig::busPairs; ++i)
    {
        auto* p = root->config->buslinks[i];
        // Bus pairs use the same kind as channel pairs. Only the id keeps them apart, which is why
        // it starts at strip 21 and gives 21, 23 and 25.
        EXPECT_EQ (p->messageCode, TreeNode::makeMessageCode (ChangeType::localChange, NodeKind::stereoLinks, 21 + 2 * i));
        EXPECT_EQ (p->messageParam, p);
    }
    for (int i = 0; i < MixerConfig::muteGroupCount; ++i)
    {
        auto* p = root->config->muteGroups[i];
        // Mute groups are numbered simply from 0, as they do not belong to a strip.
        EXPECT_EQ (p->messageCode, TreeNode::makeMessageCode (ChangeType::localChange, NodeKind::muteGroups, i));
        EXPECT_EQ (p->messageParam, p);
    }

    int coded = 0, skipped = 0;
    // Counts over the whole tree, so a code given to any further node is noticed, even one that no
    // other test looks at.
    forEachNode (*root, [&] (TreeNode& n)
    {
        if (n.messageCode == TreeNode::skipMessageCode)
        {
            // A node with the skip code does not speak for itself: a change inside a filter is
            // announced as one of the gate or the dynamics that contains it. Only the side-chain
            // filters work in this way.
            EXPECT_EQ (n.kind, NodeKind::sideChainFilter) << n.path;
            ++skipped;
        }
        else if (n.messageCode != 0)
        {
            ++coded;
        }
    });
    // Eight channel pairs, three bus pairs and four mute groups, 15 in all. Every other parameter
    // has a code of 0 and is announced through a node above it.
    EXPECT_EQ (coded, 8 + 3 + 4);
    EXPECT_EQ (skipped, 16 * 2 + 6 + 1); // gate and dyn filters of the channels, dyn filters of buses and main
}

TEST_F (MixerTree, ChangesAreAnnouncedForTheirNode)
{
    // The sink is local to the test while the tree belongs to the fixture and lives longer, hence
    // the detaching at the end.
    RecordingSink sink;
    root->setChangeSink (&sink);

    // pointer: the changed parameter unless given
    struct Case { const char* path; int kind; int id; };
    // The kind and id belong to the closest group that announces changes, so an equalizer gain
    // reports its band's kind together with the strip number. The filter rows show the skip at
    // work: f under the gate filter is reported as gate 2, and "on" under a bus filter as dynamics
    // 22, without the 256 of the filter's own id.
    const Case cases[] = {
        { "/ch/01/mix/fader", NodeKind::mix, 0 },
        { "/ch/03/eq/2/g", NodeKind::eqBand, 2 },
        { "/ch/03/gate/filter/f", NodeKind::gate, 2 },
        { "/bus/2/dyn/filter/on", NodeKind::dynamics, 22 },
        { "/rtn/aux/mix/08/level", NodeKind::send, 16 },
        { "/config/chlink/3-4", NodeKind::stereoLinks, 2 },
        { "/config/buslink/5-6", NodeKind::stereoLinks, 25 },
        { "/config/mute/3", NodeKind::muteGroups, 2 },
        { "/config/linkcfg/eq", NodeKind::linkConfig, 0 },
        { "/dca/2/config/color", NodeKind::channelConfig, 33 },
        { "/dca/2/fader", NodeKind::dca, 33 },
        { "/headamp/17/gain", NodeKind::headAmp, 17 },
        { "/routing/usb/02/pos", NodeKind::routingOutput, 25 },
        { "/fx/2/type", NodeKind::effectUnit, 1 },
        { "/fx/2/par/05", NodeKind::effectParameters, 1 },
        { "/-stat/solosw/07", NodeKind::soloSwitches, 0 },
        { "/-localprefs/windows/rta/state", NodeKind::localPrefs, 5 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        auto* p = param (*root, c.path);
        ASSERT_NE (p, nullptr);
        // Emptied for each row, so the number of messages checked below belongs to this one
        // change.
        sink.posted.clear();

        if (p->isTextKind())
            EXPECT_TRUE (parse (*p, "x"));
        else
            p->setIndex (1);

        // A new effect type first sets all its slot's parameters (offline).
        const bool typeChange = p == root->fxUnits[1]->type;
        // Exactly one message is expected per change. The exception is the effect type, which
        // brings one for each parameter of its slot and then its own, making 1 + 64.
        ASSERT_EQ (sink.posted.size(), typeChange ? 1u + EffectSlot::parameterCount : 1u);
        // Looks at the last message, because the type's own one comes after those of its
        // parameters. Type, kind, id and parameter pointer all have to match.
        EXPECT_EQ (sink.posted.back(), (ChangeMessage { ChangeType::localChange, c.kind, c.id, p }));
    }

    // The mixer's own changes of a ready-made code keep the code but say so.
    sink.posted.clear();
    // The last pair, 15-16, has the id 14. Its stored code was made for local changes, so the type
    // has to be exchanged when the message is posted, while kind, id and pointer stay as they are.
    root->config->chlinks[7]->setIndexFromMixer (1);
    ASSERT_EQ (sink.posted.size(), 1u);
    EXPECT_EQ (sink.posted[0], (ChangeMessage { ChangeType::mixerChange, NodeKind::stereoLinks, 14, root->config->chlinks[7] }));

    // Detached before the sink goes out of scope, so the tree is not left with a pointer to it.
    root->setChangeSink (nullptr);
}

TEST_F (MixerTree, GroupMembershipReannouncesSoloAndHardMute)
{
    struct Case { int solo, dcamute, hardmute; bool soloAgain, hardmuteAgain; };
    // Solo is announced again only if it is on. Hard mute is announced again if either of the two
    // mute preferences is on, and just once if both are. The rows try each switch alone, then none
    // and all.
    const Case cases[] = {
        { 0, 0, 0, false, false },
        { 1, 0, 0, true, false },
        { 0, 1, 0, false, true },
        { 0, 0, 1, false, true },
        { 1, 1, 1, true, true },
    };

    RecordingSink sink;
    auto* mute = root->channels[4]->grp->mute;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.solo << c.dcamute << c.hardmute);
        // The three switches are set with no sink attached, so preparing a case leaves no messages
        // behind.
        root->setChangeSink (nullptr);
        root->stat->solo->setIndex (c.solo);
        root->prefs->dcamute->setIndex (c.dcamute);
        root->prefs->hardmute->setIndex (c.hardmute);

        root->setChangeSink (&sink);
        sink.posted.clear();
        // One step up in each case, so the five cases take the value from 0 to 5 within its range
        // of 0 to 15. The value is different every time and each case is a real change.
        mute->setIndex (mute->getIndex() + 1);

        // The order is part of the check: solo first, hard mute second, and the changed parameter
        // itself last, so a receiver sees the dependent messages before the membership message.
        std::vector<ChangeMessage> expected;
        if (c.soloAgain)
            expected.push_back ({ ChangeType::localChange, NodeKind::status, 0, root->stat->solo });
        if (c.hardmuteAgain)
            expected.push_back ({ ChangeType::localChange, NodeKind::prefs, 0, root->prefs->hardmute });
        expected.push_back ({ ChangeType::localChange, NodeKind::mix, 4, mute });
        EXPECT_EQ (sink.posted, expected);
    }

    root->setChangeSink (nullptr);
}

//==============================================================================
TEST (MixerModel, HeadAmpOfAnInputSource)
{
    // sources: 0..15 In01..In16, 16 L, 17 R, 18 OFF
    struct Case { int modelClass; int source; int headAmp; };
    // The result counts from 0, unlike the head amp ids. Classes 0 and 1 map In01 to In16 straight
    // through. Class 2 does so for the first eight and then adds 8, so source 8 gives 16 and
    // source 15 gives 23. Class 3 does so for the first four and then adds 12, so source 4 gives
    // 16 and source 11 gives 23, and from source 12 on there is none. Anything that is not a
    // numbered input gives -1.
    const Case cases[] = {
        { 0, 0, 0 }, { 0, 15, 15 }, { 0, 16, -1 }, { 0, 18, -1 }, { 0, -1, -1 },
        { 1, 7, 7 }, { 1, 15, 15 }, { 1, 17, -1 },
        { 2, 0, 0 }, { 2, 7, 7 }, { 2, 8, 16 }, { 2, 15, 23 }, { 2, 16, -1 },
        { 3, 0, 0 }, { 3, 3, 3 }, { 3, 4, 16 }, { 3, 6, 18 }, { 3, 11, 23 }, { 3, 12, -1 }, { 3, 15, -1 }, { 3, 16, -1 },
    };

    // The function is static and depends on its two arguments alone, so no tree has to be built.
    for (const auto& c : cases)
        EXPECT_EQ (MixerRoot::headAmpOf (c.modelClass, c.source), c.headAmp)
            << "class " << c.modelClass << " source " << c.source;
}

TEST (MixerModel, ModelClassFromTheReportedName)
{
    // -1: the class stays as it was (2 before each case)
    struct Case { const char* name; int modelClass; };
    // Several names can share a class. A null or empty name and the name "X" select class 0 and
    // count as recognised. Other names have to match completely: different case, a longer word or
    // just its beginning are all refused.
    const Case cases[] = {
        { "Merlin", 0 }, { "Osprey", 1 }, { "Plover", 2 }, { "Finch", 3 }, { "Heron", 1 }, { "Kestrel", 3 },
        { "", 0 }, { "X", 0 }, { nullptr, 0 },
        { "merlin", -1 }, { "Finches", -1 }, { "Fi", -1 }, { "Unknown", -1 },
    };

    // A bare root is enough here, because the model class is stored in the root itself and no
    // children are needed.
    MixerRoot root;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name == nullptr ? "(null)" : c.name);
        root.modelClass = 2;
        // The return value tells a refused name from one that happens to select the class already
        // set, which the stored class alone could not show.
        EXPECT_EQ (root.setModelFromName (c.name), c.modelClass >= 0);
        EXPECT_EQ (root.modelClass.load(), c.modelClass >= 0 ? c.modelClass : 2);
    }
}

//==============================================================================
namespace
{
    /** A value for every parameter spread over its range by its position in
        the tree; texts carry blanks, quotes and backslashes. */
    void setSpreadValues (const std::vector<Parameter*>& params)
    {
        for (size_t k = 0; k < params.size(); ++k)
        {
            auto* p = params[k];
            if (p->isTextKind())
            {
                std::string text;
                // The four forms put a backslash at the start, quotes and a backslash in the
                // middle, no special characters, and nothing at all. The position k is part of the
                // non-empty ones, so a text that ends up in the wrong parameter is noticed.
                switch (k % 4)
                {
                    case 0:  text = "\\lead \"q\" " + std::to_string (k); break;
                    case 1:  text = "a \"b\" \\c " + std::to_string (k); break;
                    case 2:  text = "plain" + std::to_string (k); break;
                    default: text = ""; break;
                }
                p->setText (text.data(), (int) text.size());
                continue;
            }

            // The range includes both ends, hence the + 1. It is read only now, because setting an
            // effect type changes the ranges of the parameters in its slot.
            const int positions = p->maxIndex - p->minIndex + 1;
            // The factor 7 moves neighbours to different positions: at k = 10 a range of 0 to 15
            // gets 73 % 16 = 9, and switches alternate between on and off. Adding minIndex keeps
            // ranges that do not start at 0 valid.
            p->setIndex (p->minIndex + (int) ((k * 7 + 3) % (size_t) positions));
        }
    }

    /** Every value of target made different from the one in source wherever
        the parameter has more than one. */
    void setOtherValues (const std::vector<Parameter*>& target, const std::vector<Parameter*>& source)
    {
        // The two lists are matched by position, so they must come from trees of the same
        // structure.
        for (size_t k = 0; k < target.size(); ++k)
        {
            auto* p = target[k];
            if (p->isTextKind())
            {
                // No text from the spread starts with a tilde, so putting one in front makes a
                // difference even where the source is empty. At the front it also survives if the
                // end is cut off.
                const std::string text = "~" + std::string (source[k]->textValue());
                p->setText (text.data(), (int) text.size());
                continue;
            }

            const int positions = p->maxIndex - p->minIndex + 1;
            // Takes the position after the source's and wraps at the end: in a range of 1 to 64 a
            // source of 64 gives (64 - 1 + 1) % 64 = 0 and so index 1. With a single position the
            // result is that position again.
            p->setIndex (p->minIndex + (source[k]->getIndex() - p->minIndex + 1) % positions);
        }
    }

    std::string wholeTreeText (const MixerRoot& root)
    {
        // Nodes beginning with '-' are skipped inside their parent, so they
        // are written on their own, as the init file does.
        std::string text = root.toText (0);
        // Adds the five groups -prefs, -stat, -snap, -action and -localprefs after the ordinary
        // ones. Without them the round trip would pass over all settings that are not part of the
        // mix.
        for (auto* c = root.firstChildOrNull(); c != nullptr; c = root.childAfter (c))
            if (c->name[0] == '-')
                text += c->toText (0);
        return text;
    }
}

TEST (MixerTreeText, WholeTreeRoundTrip)
{
    // Two separate trees, so a value can reach the target only through the text.
    auto source = buildMixerTree();
    auto target = buildMixerTree();
    const auto from = parametersBelow (*source);
    const auto to = parametersBelow (*target);
    ASSERT_EQ (from.size(), to.size());

    // The source has to be filled first, since the values of the target are derived from it.
    setSpreadValues (from);
    setOtherValues (to, from);

    // Makes sure that the trees really differ before anything is read. Otherwise a line that is
    // never written or applied could pass unnoticed, because both sides would be equal from the
    // start. Parameters with just one position cannot differ and are left out.
    for (size_t k = 0; k < from.size(); ++k)
        if (from[k]->isTextKind() || from[k]->maxIndex > from[k]->minIndex)
            ASSERT_TRUE (from[k]->getIndex() != to[k]->getIndex()
                         || std::strcmp (from[k]->textValue(), to[k]->textValue()) != 0) << from[k]->path;

    const std::string text = wholeTreeText (*source);
    // The result is true only if the reader had no complaint about any line, so writer and reader
    // have to agree on every word and quote.
    EXPECT_TRUE (target->applyText (text));

    const TreeNode* sharedName = source->localPrefs->users[1];
    const TreeNode* hiddenSet = source->localPrefs->users[2];

    for (size_t k = 0; k < from.size(); ++k)
    {
        // The second set receives the lines of both sets with its name and the third receives
        // none, so neither can equal its counterpart. They are checked separately below.
        if (isUnder (from[k], sharedName) || isUnder (from[k], hiddenSet))
            continue;
        SCOPED_TRACE (from[k]->path);
        EXPECT_EQ (to[k]->getIndex(), from[k]->getIndex());
        EXPECT_STREQ (to[k]->textValue(), from[k]->textValue());
    }

    // Both sets named "user2" are written, and both lines land in the first
    // of them: it ends with the third set's values, the third keeps its own.
    const auto fromThird = parametersBelow (*source->localPrefs->users[2]);
    const auto toSecond = parametersBelow (*target->localPrefs->users[1]);
    const auto toThird = parametersBelow (*target->localPrefs->users[2]);
    for (size_t k = 0; k < fromThird.size(); ++k)
    {
        // All sets are built alike, with count, showmix and 40 entries, so position k means the
        // same parameter in each of the three lists.
        EXPECT_EQ (toSecond[k]->getIndex(), fromThird[k]->getIndex());
        // The third set of the target still holds the deliberately different values, which proves
        // that no line reached it.
        EXPECT_NE (toThird[k]->getIndex(), fromThird[k]->getIndex());
    }
}

// Only the user strip sets share addresses: their 40 entries share the name
// "channel", and two sets the name "user2".
TEST (MixerTreeText, TheUserSetsAreTheOnlyNodesAtSharedAddresses)
{
    auto root = buildMixerTree();
    const auto& prefs = *root->localPrefs;
    // The expected answer is worked out for each node from its place in the tree, so a group or
    // value that shares its address by mistake fails here too.
    test::forEachNode (*root, [&] (TreeNode& n) {
        // True for the set itself and for its direct children; the sets have no deeper levels.
        const auto inOrIs = [&n] (const TreeNode* set) { return &n == set || n.parent == set; };
        const bool entry = std::any_of (std::begin (prefs.users), std::end (prefs.users), inOrIs)
                        && std::strcmp (n.name, "channel") == 0;
        // With two sets of the same name everything inside them is shared as well, including count
        // and showmix. In the first set only the entries named "channel" are.
        const bool user2 = inOrIs (prefs.users[1]) || inOrIs (prefs.users[2]);
        EXPECT_EQ (n.hasSharedAddress(), entry || user2) << n.path;
    });
}

TEST (MixerTreeLocalPrefs, AutoSelectHoldsThreeFlagsAndReadsOldSwitches)
{
    auto root = orva::buildMixerTree();
    auto& autosel = *root->localPrefs->autosel;
    // Three independent flags give 2 x 2 x 2 = 8 combinations, so the index runs from 0 to 7.
    EXPECT_EQ (autosel.positionCount(), 8);

    // The reader takes a current node along from line to line; a single line is started at the
    // root.
    TreeNode* current = root.get();
    const std::string oldLine = "/-localprefs/autosel ON";
    // The word ON is understood although the parameter holds a number, and it sets only the lowest
    // flag, so the index becomes 1 and not 7.
    EXPECT_TRUE (TreeNode::applyLine (oldLine.data(), (int) oldLine.size(), root.get(), current));
    EXPECT_EQ (autosel.getIndex(), 1);

    // The second and third flag without the first, index 6. A reader that knew just on and off
    // could not bring this value back.
    autosel.setIndex (2 | 4);
    const std::string text = root->localPrefs->toText (0);
    // Cleared before reading, so that 6 can only come from the text.
    autosel.setIndex (0);
    EXPECT_TRUE (root->applyText (text));
    EXPECT_EQ (autosel.getIndex(), 6);
}

TEST (MixerTreeLocalPrefs, AlwaysOnTopKeepsTenPinsAsBits)
{
    auto root = orva::buildMixerTree();
    auto& pins = *root->localPrefs->winontop;
    // The index is a set of bits: 512 + 4 + 1 = 517 for pins 9, 2 and 0.
    pins.setIndex ((1 << 9) | (1 << 2) | 1);

    char text[Parameter::displayCapacity];
    pins.formatValue (text);
    // The highest bit comes first and the percent sign marks binary digits. All ten places are
    // written, so a pin can be found by counting from the right.
    EXPECT_STREQ (text, "%1000000101");

    const std::string saved = root->localPrefs->toText (0);
    // All pins are released before the saved text is read, so the old value cannot pass for a
    // restored one.
    pins.setIndex (0);
    EXPECT_TRUE (root->applyText (saved));
    EXPECT_EQ (pins.getIndex(), (1 << 9) | (1 << 2) | 1);
}

TEST_F (MixerTree, EachStripHasItsSoloSwitch)
{
    // Strip index -> solo switch name: inputs and returns, then buses, effect
    // sends and LR after the matrix positions, then the DCAs.
    const std::pair<int, const char*> cases[] = {
        { 0, "01" }, { 15, "16" }, { 16, "17" }, { 20, "21" },
        { 21, "40" }, { 26, "45" }, { 27, "46" }, { 31, "50" }, { 32, "51" }, { 35, "54" },
    };
    // Up to strip 20 the switch number is the strip index plus 1. From strip 21 on it is the index
    // plus 19, which leaves out the numbers 22 to 39: 21 gives 40, 31 gives 50 and the last DCA,
    // 35, gives 54.
    for (const auto& [strip, name] : cases)
    {
        auto* p = root->stat->soloSwitchOf (strip);
        ASSERT_NE (p, nullptr) << strip;
        EXPECT_STREQ (p->name, name) << strip;
    }
    // One below and one above the valid range of 32 strips and 4 DCAs. The lookup answers with
    // null, so callers have to check before using the switch.
    EXPECT_EQ (root->stat->soloSwitchOf (-1), nullptr);
    EXPECT_EQ (root->stat->soloSwitchOf (36), nullptr);
}

namespace
{
    /** A name holding byte b once, between two letters: b itself below
        0x80; above, both the character U+00bb in UTF-8 and the raw byte
        (names may come in any code page). */
    std::vector<std::string> namesWithByte (int b)
    {
        // Appending a char works for 0 as well: the string then has three characters with a NUL in
        // the middle, and its size still says so.
        if (b < 0x80)
            return { std::string ("A") + (char) b + "B" };
        // Two bytes are enough for all characters up to U+00ff. For 0xe9 they are 0xc0 | 3 = 0xc3
        // and 0x80 | 0x29 = 0xa9.
        const char utf8[] = { (char) (0xc0 | (b >> 6)), (char) (0x80 | (b & 0x3f)), 0 };
        // The second name is not valid UTF-8. It has to be kept byte for byte all the same.
        return { std::string ("A") + utf8 + "B", std::string ("A") + (char) b + "B" };
    }

    /** What the tree keeps of a name: the text up to a NUL, with a blank
        for each control character. */
    std::string kept (const std::string& name)
    {
        std::string clean;
        for (char c : name)
        {
            if (c == 0)
                break;
            // Without the cast, bytes from 0x80 up would be negative where char is signed, would
            // count as control characters and would turn into blanks. The test for 127 is needed
            // because that control character lies above the printable range.
            clean += (unsigned char) c >= 32 && c != 127 ? c : ' ';
        }
        return clean;
    }
}

// Every reader of the files ends a line at a control character: a name
// with one split its line, and the next start read a wrong colour and
// source for the channel.
TEST (SceneText, AChannelNameWithAnyByteSurvivesWithItsLine)
{
    for (int b = 0; b < 256; ++b)
    {
        // Each name gets its own pair of trees, so no value from an earlier name can make a later
        // one pass.
        for (const auto& name : namesWithByte (b))
        {
            // PrintToString escapes control characters and raw bytes, so the failing name can be
            // read in the output.
            SCOPED_TRACE (testing::PrintToString (name));
            auto source = buildMixerTree();
            auto& config = *source->channels[4]->config;
            // Typed or pasted, and sent by a mixer.
            config.name->setText (name.data(), (int) name.size());
            // The text was passed with its full size, so a NUL in the middle reached the parameter
            // and has to be dropped there together with what follows.
            EXPECT_EQ (std::string (config.name->textValue()), kept (name));
            // (A mixer's text ends at a NUL, as every OSC string does.)
            const auto fromMixer = kept (name.c_str());
            // The neighbouring channel takes the other way in, which has no length and so ends at
            // the first NUL. Both ways have to clean the name alike.
            source->channels[5]->config->name->setTextFromMixer (name.c_str());
            EXPECT_EQ (std::string (source->channels[5]->config->name->textValue()), fromMixer);
            // Colour and source are set to values other than the 0 they are built with. If the
            // name broke its line, they would be lost or misread and the target would not show 5
            // and 7.
            config.color->setIndex (5);
            config.insrc->setIndex (7);

            const auto text = source->toText (0);
            auto target = buildMixerTree();
            // A leftover piece of a broken line would be an unknown line for the reader, so the
            // result is checked as well as the values.
            EXPECT_TRUE (target->applyText (text));
            const auto& read = *target->channels[4]->config;
            EXPECT_EQ (std::string (read.name->textValue()), kept (name));
            EXPECT_EQ (read.color->getIndex(), 5);
            EXPECT_EQ (read.insrc->getIndex(), 7);
            EXPECT_EQ (std::string (target->channels[5]->config->name->textValue()), fromMixer);
            // Writing the target again has to give the same text. This covers all other values
            // written and shows that a cleaned name does not change any further when it is saved
            // again.
            EXPECT_EQ (target->toText (0), text);
        }
    }
}
