/*
 * Checks which tab pages of a FaderSection hear a given ChangeMessage, and which meter streams the
 * section asks for with each tab shown. The fixture fills a section with counting pages, one for
 * each tab row of the PageTable. heardBy shows a tab, passes one record through handleMessage and
 * turns the counters into a string of titles, which two of the tests compare with tables of
 * expectations. The third test reads the string that the section's subscription callbacks write.
 */
#include "XSession.h"
#include "app/PageTable.h"
#include "model/ChangeMessage.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/LocalTree.h"
#include "model/MixerRoot.h"
#include "model/MixerTree.h"
#include "model/NodeKind.h"
#include "model/Parameter.h"
#include "model/Strip.h"
#include "surface/FaderSection.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace orva::test
{

namespace
{
    /** A tab page that notes what reaches it. */
    class ListeningTab : public ChannelPage
    {
    public:
        using ChannelPage::ChannelPage;
        // Records since heardBy last set it to zero; heardBy only asks whether it is above zero,
        // so a page hearing one record twice passes.
        int heard = 0;

    private:
        void recordArrived (const ChangeMessage&) override { ++heard; }
    };

    constexpr int mixer = FaderSection::mixerTab, eq = FaderSection::eqTab, fx = FaderSection::fxTab,
                  meter = FaderSection::meterTab;
}

// The fader section passes each record only to the tabs that follow it: a
// tab that misses one shows a stale value, and nothing else would tell.
class TabRouting : public ::testing::Test
{
protected:
    TabRouting()
    {
        // Without a display no section is made. A fatal assertion cannot be used in a constructor,
        // so SetUp reports the failure and keeps the test body from running on a null section.
        if (! display.isOpen())
            return;
        // The callbacks look at the fixture when they are called, so a test can set connected
        // after the section is built. Each subscription is noted as a sign and the stream's
        // number, so asking for stream 2 adds " +2" and dropping it adds " -2".
        FaderSection::Links links { [this] { return connected; },
                                    [this] (MeterStream s) { subscriptions += " +" + std::to_string ((int) s); },
                                    [this] (MeterStream s) { subscriptions += " -" + std::to_string ((int) s); } };
        section = std::make_unique<FaderSection> (*root, *local, links);
        // The tabs as the page table declares them, each with a page that listens.
        for (const auto& row : PageTable::rows())
            if (row.tab.isTab())
            {
                tabs.push_back (std::make_unique<ListeningTab> (row.tab.title));
                // The section gets a reference to the page. Holding pages by unique_ptr keeps
                // their addresses when the vector grows, and adding both in one step keeps tabs[t]
                // in line with the section's tab t, which heardBy relies on.
                section->addTab (row.tab, *tabs.back());
            }
    }

    void SetUp() override { ASSERT_TRUE (display.isOpen()) << "no X server (Xvfb) could be started"; }

    ~TabRouting() override
    {
        // The section refers to the pages, so it has to go first. Left to the members' own order,
        // tabs, declared last, would be destroyed before it.
        section.reset();
        tabs.clear();
    }

    /** Those of today's tabs that heard the record, by title, with tab
        shown (a tab added later brings its own expectations). */
    std::string heardBy (const ChangeMessage& m, int shown)
    {
        // The tab is selected before the counters are cleared, so that anything the pages hear
        // because of the switch is not taken for the record under test.
        section->selectTab (shown);
        for (auto& t : tabs)
            t->heard = 0;
        section->handleMessage (m);

        std::string names;
        // Stops at the Meter tab, so pages added after it do not change the result. Titles come
        // out in tab order, whatever order the pages were told in.
        for (int t = 0; t <= meter; ++t)
            if (tabs[(size_t) t]->heard > 0)
                names += std::string (names.empty() ? "" : " ") + section->tabName (t);
        return names;
    }

    static ChangeMessage change (int kind, int id, Parameter* p)
    {
        return ChangeMessage (ChangeType::localChange, kind, id, p);
    }

    // A server of the test's own: the display of whatever ran before may be
    // gone by the time the section's components are made.
    XSession display;
    // Members are initialised in the order they are declared: the server starts, DISPLAY is
    // pointed at it, and only then does gui bring up JUCE. Moving this below gui would let JUCE
    // start with the old DISPLAY.
    bool displaySet = display.isOpen() && setenv ("DISPLAY", display.displayName().c_str(), 1) == 0;
    juce::ScopedJuceInitialiser_GUI gui;
    // The section works on references to both trees, so they are declared before it and outlive
    // it.
    std::unique_ptr<MixerRoot> root = buildMixerTree();
    std::unique_ptr<EditorState> local = buildLocalTree (root.get());
    bool connected = false;
    std::string subscriptions;
    std::unique_ptr<FaderSection> section;
    std::vector<std::unique_ptr<ListeningTab>> tabs;
};

TEST_F (TabRouting, EachChangeReachesTheTabsThatShowIt)
{
    namespace K = NodeKind;
    auto* prefs = root->localPrefs;
    auto* other = local->ipaddr; // a parameter nobody treats apart
    auto* sync = local->sync;
    // The "sync off" row below depends on this value, so it is set here rather than left to the
    // tree's default.
    sync->setIndex (0);

    // Expected titles are in tab order, as heardBy builds them. The shown tab matters for local
    // values: the same localGroup record reaches only Channel while Mixer is shown, but Channel
    // and EQ while EQ is shown. The layer, the selection and the connection are exceptions that EQ
    // does not hear even then.
    const struct
    {
        const char* what;
        ChangeMessage record;
        int shown;
        const char* expected;
    } cases[] = {
        { "a channel's name", change (K::channelConfig, 0, other), mixer, "Mixer Channel Input Sends Main" },
        { "a bus's name", change (K::channelConfig, FaderSection::stripCount, other), mixer, "Mixer Channel Sends Main" },
        { "preamp", change (K::preamp, 0, other), mixer, "Mixer Channel Input EQ" },
        { "gate", change (K::gate, 0, other), mixer, "Mixer Channel Gate" },
        { "dynamics", change (K::dynamics, 0, other), mixer, "Mixer Channel Comp" },
        { "insert", change (K::insert, 0, other), mixer, "Mixer Channel Input EQ FX" },
        { "side chain", change (K::sideChainFilter, 0, other), mixer, "Channel Gate Comp" },
        { "eq", change (K::eq, 0, other), mixer, "Mixer Channel EQ" },
        { "eq band", change (K::eqBand, 0, other), mixer, "Mixer Channel EQ" },
        { "graphic eq", change (K::graphicEq, 0, other), mixer, "Mixer Channel EQ" },
        { "send", change (K::send, 0, other), mixer, "Mixer Channel Sends" },
        { "dca", change (K::dca, 0, other), mixer, "Mixer Channel Main" },
        { "mute groups", change (K::muteGroups, 0, other), mixer, "Mixer Channel Main" },
        { "prefs", change (K::prefs, 0, other), mixer, "Mixer Channel Main" },
        { "automix config", change (K::automixConfig, 0, other), mixer, "Mixer Channel Main" },
        { "mix", change (K::mix, 0, other), mixer, "Mixer Channel Main" },
        { "automix", change (K::automix, 0, other), mixer, "Mixer Channel Main" },
        { "an input's link", change (K::stereoLinks, 0, other), mixer, "Mixer Channel Input" },
        { "a bus's link", change (K::stereoLinks, Strip::inputCount, other), mixer, "Mixer Channel Sends" },
        { "head amp", change (K::headAmp, 0, other), mixer, "Mixer Channel Input" },
        { "effect unit", change (K::effectUnit, 0, other), mixer, "Channel Input FX" },
        { "effect parameters", change (K::effectParameters, 0, other), mixer, "Channel FX" },
        { "solo switches", change (K::soloSwitches, 0, other), mixer, "Channel" },
        { "status", change (K::status, 0, other), mixer, "Channel EQ" },
        { "action", change (K::action, 0, other), mixer, "Channel" },
        { "routing", change (K::routingOutput, 0, other), mixer, "Channel" },
        { "tape", change (K::tape, 0, other), mixer, "Channel" },
        { "a local value, EQ hidden", change (K::localGroup, 0, other), mixer, "Channel" },
        { "a local value, EQ shown", change (K::localGroup, 0, other), eq, "Channel EQ" },
        { "sync off, EQ shown", change (K::localGroup, 0, sync), eq, "Channel EQ" },
        { "the layer, EQ shown", change (K::localGroup, 0, local->busmaster), eq, "Channel" },
        { "the selection, EQ shown", change (K::localGroup, 0, local->chan->selidx), eq, "Channel" },
        { "the connection, EQ shown", change (K::localGroup, 0, local->status), eq, "Channel" },
        { "a preference", change (K::localPrefs, 0, prefs->guiscale), mixer, "Channel Sends" },
        { "the model", change (K::localPrefs, 0, prefs->xmodel), mixer, "Mixer Channel Sends" },
        { "a tick", ChangeMessage::tick(), mixer, "" },
    };

    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const auto& c : cases)
        EXPECT_EQ (heardBy (c.record, c.shown), c.expected) << c.what;
}

TEST_F (TabRouting, MetersReachTheirTabsAndTheShownOne)
{
    // Only who hears a stream is checked, so zeros will do. Being static, the array can be used in
    // the lambda without a capture and outlives the records that point to it.
    static const std::array<int16_t, 4096> values {};
    const auto meters = [] (MeterStream s) { return ChangeMessage::meters (s, values.data()); };

    // Some streams have a tab that hears them whatever is shown, and the shown tab may join in:
    // gainReductions gives "Mixer" with FX shown and "Mixer EQ" with EQ shown. selectedStrip has
    // no such tab, so with Mixer shown nobody hears it.
    const struct
    {
        MeterStream stream;
        int shown;
        const char* expected;
    } cases[] = {
        { MeterStream::gainReductions, mixer, "Mixer" },   { MeterStream::gainReductions, eq, "Mixer EQ" },
        { MeterStream::gainReductions, fx, "Mixer" },      { MeterStream::gainReductions, meter, "Mixer Meter" },
        { MeterStream::effects, mixer, "FX" },             { MeterStream::effects, eq, "EQ FX" },
        { MeterStream::effects, fx, "FX" },                { MeterStream::effects, meter, "FX Meter" },
        { MeterStream::selectedStrip, mixer, "" },         { MeterStream::selectedStrip, eq, "EQ" },
        { MeterStream::inputs, fx, "" },                   { MeterStream::inputs, meter, "Meter" },
        { MeterStream::mixLevels, FaderSection::channelTab, "Channel" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (heardBy (meters (c.stream), c.shown), c.expected)
            << (int) c.stream << " with " << section->tabName (c.shown);
}

TEST_F (TabRouting, TheShownTabDecidesTheMeterStreamsAskedFor)
{
    // The section reads this through its first link.
    connected = true;
    const std::string always = " +0 +3 +7";

    // Goes through all tabs of the section, also those after Meter, so a tab added later must fit
    // the expectation too.
    for (int t = 0; t < section->getNumTabs(); ++t)
    {
        // Cleared before the switch, so the string holds what selectTab and buttonClicked ask for
        // together. The comparison is exact: the Meter tab must give " +0 +3 +7 +2 +5" and any
        // other " +0 +3 +7 -2 -5", and a repeated or reordered request fails.
        subscriptions.clear();
        section->selectTab (t);
        section->buttonClicked (nullptr);
        EXPECT_EQ (subscriptions, always + (t == meter ? " +2 +5" : " -2 -5")) << section->tabName (t);
    }
}

} // namespace orva::test
