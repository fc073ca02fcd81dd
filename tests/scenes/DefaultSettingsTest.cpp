/*
 * Compares the values that a reset leaves in the mixer tree with a table of node addresses and
 * expected texts. The tests move parameters away from their defaults, run
 * DefaultSettings::resetToDefaults and look at the result; expectDefaults picks the table rows for
 * one model class, numbers them, finds each node by address and lets mismatch compare the values.
 * The same table serves a bare tree and one whose queue thread reacts while the reset runs. The
 * model class is set on the root before the reset, because the expected values depend on it. The
 * last two tests look at the change messages and at the third effect's text.
 */
#include "SceneTestSupport.h"

#include "scenes/DefaultSettings.h"

#include "model/EffectParameter.h"
#include "model/OfflineEmulation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

using namespace orva;
using namespace orva::test;

namespace
{
    // Bit n stands for model class n. A row applies when its mask holds 1 << modelClass, so the
    // 0b0011 in some rows means classes 0 and 1.
    constexpr int allClasses = 0b1111;
    // Class 0 has no constant of its own; rows reach it through 0b0011 or by taking other bits out
    // of allClasses.
    constexpr int class1 = 0b0010, class2 = 0b0100, class3 = 0b1000;

    /** Values of one node after a reset, for the model classes in mask.
        In paths and values, "##" stands for the numbers first..last with two
        digits and "#" with one; "\\" leaves a value unchecked. */
    struct Case
    {
        // Must name an existing node once the marks are filled in, since expectDefaults gives up
        // at the first address it cannot find.
        const char* path;
        // A plain pointer that owns nothing: the text behind it, a literal or geqFlat, has to live
        // as long as the table.
        const char* values;
        // Both ends are included. The default 0 to 0 runs a row once with n = 0, which has no
        // effect on texts without marks.
        int first = 0, last = 0;
        int classes = allClasses;
    };

    // Two-digit marks are replaced before one-digit ones; in the other order "##" would turn into
    // the same digit twice. With n = 5, "In## U##" becomes "In05 U05" and "Bus# POST" becomes
    // "Bus5 POST".
    std::string expand (std::string text, int n)
    {
        char two[8], one[8];
        std::snprintf (two, sizeof (two), "%02d", n);
        std::snprintf (one, sizeof (one), "%d", n);
        // The search restarts at the front after each replacement and still ends, because the
        // digits put in contain no mark.
        for (auto at = text.find ("##"); at != std::string::npos; at = text.find ("##"))
            text.replace (at, 2, two);
        for (auto at = text.find ('#'); at != std::string::npos; at = text.find ('#'))
            text.replace (at, 1, one);
        return text;
    }

    const std::string silence = "-oo";
    // The graphic equaliser rows keep the pointer from c_str(), so this string has to be defined
    // above the table (objects in one file are initialised in order of definition) and must not
    // change afterwards.
    const std::string geqFlat = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

    // Where model classes differ, a node has several rows whose masks or number ranges complement
    // each other. The third value of the bus mix, for example, is OFF for buses 1 to 4 and ON for
    // 5 and 6 in class 2, but OFF for 1 and 2 and ON for 3 to 6 in class 3. A new row must not
    // overlap another one that expects something else for the same class and number.
    const Case cases[] = {
        // Mixer configuration.
        { "/config/chlink", "OFF OFF OFF OFF OFF OFF OFF OFF" },
        { "/config/buslink", "OFF OFF OFF" },
        { "/config/linkcfg", "ON ON ON ON" },
        { "/config/solo", "0 LRAFL 0 PFL PFL -20 OFF OFF OFF OFF" },
        { "/config/amixenable", "OFF OFF" },
        { "/config/amixlock", "OFF OFF" },
        { "/config/mute", "OFF OFF OFF OFF" },

        // Routing.
        { "/routing/main/01", "LR" },
        { "/routing/main/02", "MON" },
        { "/routing/aux/0#", "Bus# POST", 1, 6 },
        { "/routing/loom/##", "Ch## IN+M", 1, 16 },
        { "/routing/usb/##", "Ch## AIN", 1, 16, class1 },
        { "/routing/usb/01", "L PREEQ", 0, 0, allClasses & ~class1 },
        { "/routing/usb/02", "R PREEQ", 0, 0, allClasses & ~class1 },
        { "/routing/usb/##", "Ch## AIN", 3, 16, allClasses & ~class1 },
        { "/routing/usb/17", "AuxL AIN" },
        { "/routing/usb/18", "AuxR AIN" },

        // Input channels.
        { "/ch/##/config", "\"\" 0 In## U##", 1, 16, allClasses & ~class3 },
        { "/ch/##/config", "\"\" 0 In## U##", 1, 12, class3 },
        { "/ch/##/config", "\"\" 0 L U##", 13, 16, class3 },
        { "/ch/##/preamp", "0 OFF OFF OFF 20", 1, 16 },
        { "/ch/##/gate", "OFF GATE -80 60 1 500 1000 SELF", 1, 16 },
        { "/ch/##/gate/filter", "OFF 3.0 1000", 1, 16 },
        { "/ch/##/dyn", "OFF COMP PEAK LOG 0 3.0 1 0 10 10 150 100 SELF OFF", 1, 16 },
        { "/ch/##/dyn/filter", "OFF 3.0 1000", 1, 16 },
        { "/ch/##/insert", "OFF OFF", 1, 16 },
        { "/ch/##/eq", "ON PEQ 125 0 2 PEQ 500 0 2 PEQ 2000 0 2 HShv 10000 0 2", 1, 16 },
        { "/ch/##/mix", "ON -oo ON 0", 1, 16 },
        { "/ch/##/mix/01", "-oo OFF POSTEQ 0", 1, 16 },
        { "/ch/##/mix/02", "-oo OFF POSTEQ", 1, 16 },
        { "/ch/##/mix/03", "-oo OFF POSTEQ 0", 1, 16, allClasses & ~class3 },
        { "/ch/##/mix/03", "-oo OFF GRP 0", 1, 16, class3 },
        { "/ch/##/mix/04", "-oo OFF POSTEQ", 1, 16, allClasses & ~class3 },
        { "/ch/##/mix/04", "-oo OFF GRP", 1, 16, class3 },
        { "/ch/##/mix/05", "-oo OFF POSTEQ 0", 1, 16, 0b0011 },
        { "/ch/##/mix/05", "-oo OFF GRP 0", 1, 16, class2 | class3 },
        { "/ch/##/mix/06", "-oo OFF GRP", 1, 16, class2 | class3 },
        { "/ch/##/mix/06", "-oo OFF POSTEQ", 1, 16, 0b0011 },
        { "/ch/##/mix/07", "-oo OFF POST", 1, 16 },
        { "/ch/##/mix/08", "-oo OFF POST", 1, 16 },
        { "/ch/##/mix/09", "-oo OFF POST", 1, 16 },
        { "/ch/##/mix/10", "-oo OFF POST", 1, 16 },
        { "/ch/##/grp", "0 0", 1, 16 },
        { "/ch/##/automix", "OFF 0", 1, 16 },

        // Returns.
        { "/rtn/aux/config", "\"\" 1 U1718" },
        { "/rtn/1/config", "\"\" 2 U0102" },
        { "/rtn/2/config", "\"\" 2 U0304" },
        { "/rtn/3/config", "\"\" 2 U0506" },
        { "/rtn/4/config", "\"\" 2 U0708" },
        { "/rtn/aux/preamp", "0 OFF" },
        { "/rtn/#/preamp", "0 OFF", 1, 4 },
        { "/rtn/aux/eq", "ON PEQ 125 0 2 PEQ 500 0 2 PEQ 2000 0 2 HShv 10000 0 2" },
        { "/rtn/#/eq", "ON PEQ 125 0 2 PEQ 500 0 2 PEQ 2000 0 2 HShv 10000 0 2", 1, 4 },
        { "/rtn/aux/mix", "ON -oo ON 0" },
        { "/rtn/#/mix", "ON 0 ON 0", 1, 4 },
        { "/rtn/aux/mix/01", "-oo OFF POSTEQ 0" },
        { "/rtn/aux/mix/06", "-oo OFF POSTEQ", 0, 0, 0b0011 },
        { "/rtn/aux/mix/06", "-oo OFF GRP", 0, 0, class2 | class3 },
        { "/rtn/#/mix/01", "-oo OFF POST 0", 1, 4 },
        { "/rtn/#/mix/04", "-oo OFF POST", 1, 4, allClasses & ~class3 },
        { "/rtn/#/mix/04", "-oo OFF GRP", 1, 4, class3 },
        { "/rtn/#/mix/05", "-oo OFF POST 0", 1, 4, 0b0011 },
        { "/rtn/#/mix/05", "-oo OFF GRP 0", 1, 4, class2 | class3 },
        { "/rtn/#/mix/08", "-oo OFF POST", 1, 4 },
        { "/rtn/aux/grp", "0 0" },

        // Buses.
        { "/bus/#/config", "\"\" 3", 1, 6 },
        { "/bus/#/dyn", "OFF COMP PEAK LOG 0 3.0 1 0 10 10 150 100 SELF OFF", 1, 6 },
        { "/bus/#/dyn/filter", "OFF 3.0 1000", 1, 6 },
        { "/bus/#/insert", "OFF OFF", 1, 6 },
        { "/bus/#/eq", "ON PEQ LShv 125 0 2 PEQ 500 0 2 PEQ 2000 0 2 PEQ 10000 0 2 PEQ 5000 0 2 HShv 10000 0 2", 1, 6 },
        { "/bus/#/geq", geqFlat.c_str(), 1, 6 },
        { "/bus/#/mix", "ON 0 OFF 0", 1, 6, 0b0011 },
        { "/bus/#/mix", "ON 0 OFF 0", 1, 4, class2 },
        { "/bus/#/mix", "ON 0 ON 0", 5, 6, class2 },
        { "/bus/#/mix", "ON 0 OFF 0", 1, 2, class3 },
        { "/bus/#/mix", "ON 0 ON 0", 3, 6, class3 },
        { "/bus/#/grp", "0 0", 1, 6 },

        // Effect sends and main.
        { "/fxsend/#/config", "\"\" 4", 1, 4 },
        { "/fxsend/#/mix", "ON 0", 1, 4 },
        { "/fxsend/#/grp", "0 0", 1, 4 },
        { "/lr/config", "\"\" 6" },
        { "/lr/dyn", "OFF COMP PEAK LOG 0 3.0 1 0 10 10 150 100 OFF" },
        { "/lr/dyn/filter", "OFF 3.0 1000" },
        { "/lr/insert", "OFF OFF" },
        { "/lr/eq", "ON PEQ LShv 125 0 2 PEQ 500 0 2 PEQ 2000 0 2 PEQ 10000 0 2 PEQ 5000 0 2 HShv 10000 0 2" },
        { "/lr/geq", geqFlat.c_str() },
        { "/lr/mix", "ON -oo 0" },

        // DCAs, effects, head amps.
        { "/dca/#", "ON 0 \"\" 8", 1, 4 },
        { "/fx/1", "VRM OFF" },
        { "/fx/2", "HALL OFF" },
        { "/fx/3", "MODD OFF" },
        { "/fx/4", "DIMC OFF" },
        { "/headamp/##", "0 OFF", 1, 16 },
        { "/headamp/##", "0", 17, 24 },
    };

    /** Every parameter set to one end of its range first, so that a value
        the reset forgets shows under one of the two. */
    void fillWith (MixerRoot& root, bool top)
    {
        for (auto* p : parametersBelow (root))
        {
            // The maxIndex of a text parameter is its greatest length and not a value to select,
            // so texts get one letter instead, which differs from the empty names in the table.
            if (p->isTextKind())
                p->setText ("x", 1);
            else
                p->setIndex (top ? p->maxIndex : p->minIndex);
        }
    }

    // A missing node ends this function, though not the test that called it. A wrong value is
    // merely recorded, so one run can report many mismatches.
    void expectDefaults (MixerRoot& root, int modelClass)
    {
        for (const auto& c : cases)
        {
            // For model class 2 the bit is 0b0100: a row with class2 | class3 is checked, one with
            // 0b0011 is passed over.
            if ((c.classes & (1 << modelClass)) == 0)
                continue;

            for (int n = c.first; n <= c.last; ++n)
            {
                // Address and values are filled in with the same number, so channel 7 is expected
                // to hold "In07 U07".
                const auto path = expand (c.path, n);
                auto* node = root.findAddress (path.c_str());
                ASSERT_NE (node, nullptr) << path;
                EXPECT_EQ (mismatch (*node, expand (c.values, n)), "") << path;
            }
        }
    }
}

// A new tree is built for each run, so values left by an earlier reset cannot help a later one to
// pass.
TEST (DefaultSettingsTest, EveryListedValueForEachModelClass)
{
    for (int modelClass = 0; modelClass < MixerRoot::modelClassCount; ++modelClass)
    {
        for (bool top : { false, true })
        {
            SCOPED_TRACE ("model class " + std::to_string (modelClass) + (top ? ", from the top" : ", from the bottom"));
            auto root = buildMixerTree();
            root->modelClass = modelClass;
            fillWith (*root, top);

            DefaultSettings::resetToDefaults (*root);
            expectDefaults (*root, modelClass);
        }
    }
}

// Offline, the queue thread reacts to the reset's changes while the reset
// goes on (links and mute groups switched off, link coupling switched on):
// whatever it does, the defaults must stand at the end.
TEST (DefaultSettingsTest, AResetHoldsWhileTheOfflineEmulationReacts)
{
    // These two classes take different rows: channel sends 3 to 6 expect POSTEQ in class 0 and GRP
    // in class 3.
    for (int modelClass : { 0, 3 })
    {
        SCOPED_TRACE ("model class " + std::to_string (modelClass));
        QueuedTree tree;
        OfflineEmulation emulation { *tree.root };
        // The reaction holds the emulation by reference, so the queue may call it only while the
        // emulation exists.
        tree.queue.setOfflineReaction ([&] (const ChangeMessage& m) { emulation.react (m); });
        tree.root->modelClass = modelClass;

        fillWith (*tree.root, true); // every pair linked, every mute group on
        setSpreadValues (parametersBelow (*tree.root->channels[0]));
        // Messages from the filling are worked off before the thread starts, so that the thread
        // has the reset's own changes to react to.
        tree.drain();

        // Started ahead of the reset, so that reactions can fall between the reset's writes.
        tree.queue.startThread();
        DefaultSettings::resetToDefaults (*tree.root);
        // A reaction still waiting could write to the tree later, so the values mean nothing until
        // the queue is idle.
        ASSERT_TRUE (tree.waitUntilIdle());
        // The thread ends before the comparison reads the tree and before the emulation goes out
        // of scope.
        tree.queue.stopThread (2000);

        expectDefaults (*tree.root, modelClass);
    }
}

TEST (DefaultSettingsTest, EveryChangeIsAnnounced)
{
    // Gathers the parameters named in messages. Being a set, it holds a parameter once however
    // often it is announced, so count gives 0 or 1.
    struct Sink : ChangeSink
    {
        void post (const ChangeMessage& m, bool) override { changed.insert (m.parameter()); }
        std::set<void*> changed;
    };

    for (bool top : { false, true })
    {
        // Declared ahead of the tree, so it is destroyed after the tree that points to it.
        Sink sink;
        auto root = buildMixerTree();
        fillWith (*root, top);
        const auto params = parametersBelow (*root);
        // Taken after the filling, with before[k] belonging to params[k]. The sink is attached
        // later, so messages from the filling do not count.
        const auto before = valuesOf (params);

        root->setChangeSink (&sink);
        DefaultSettings::resetToDefaults (*root);
        root->setChangeSink (nullptr);

        int changes = 0;
        for (size_t k = 0; k < params.size(); ++k)
        {
            // A parameter whose default equals its filled value has not changed and needs no
            // message; whether one came anyway is not checked.
            if (valueOf (*params[k]) == before[k])
                continue;
            ++changes;
            EXPECT_EQ (sink.changed.count (params[k]), 1u) << params[k]->path;
        }
        // Without this floor, a reset that changed nothing would pass, as the loop would have
        // nothing to check.
        EXPECT_GT (changes, 1000);
    }
}

// The word "SML" is none of the modulation delay's reverb types, so reading
// the third unit's text stops there, and the type's own defaults stand from
// there on, even where the slot had that type already and other values.
TEST (DefaultSettingsTest, TheThirdEffectTextStopsAtItsUnknownReverbType)
{
    auto root = buildMixerTree();
    auto& fx3 = *root->fxUnits[2];
    // The type is set before the values are stepped, so the reset meets a unit that has the right
    // type but other values.
    fx3.type->parseValue ("MODD", 4);
    for (auto* p : fx3.pars)
        p->stepValue (-3);

    DefaultSettings::resetToDefaults (*root);

    // The two texts differ in one word: the unit shows CLUB where the effect text has SML. The
    // 5.0, 5k6, +0 and 100 behind it match the text but come from the type's defaults, since
    // reading has stopped by then.
    EXPECT_EQ (mismatch (fx3, "MODD OFF 300 1 30.0 97 9k5 20 1.08 SER CLUB 5.0 5k6 +0 100"), "");
    EXPECT_STREQ (DefaultSettings::effectText (2), "MODD OFF 300 1 30.0 97 9k5 20 1.08 SER SML 5.0 5k6 +0 100");
}
