/*
 * Checks how a page passes change records on: it refreshes the controls bound to the record's
 * parameter and hands the record to its own hook, whatever the record carries. Parameters are
 * changed as the mixer would change them, which fills the fixture's sink, and the test then gives
 * records to the page by hand. Until that happens the controls keep showing their old values.
 */
#include "ControlTestSupport.h"

#include "controls/Page.h"
#include "controls/TextSwitch.h"
#include "controls/LinearFader.h"
#include "model/NodeKind.h"

using namespace orva;
using namespace orva::test;

namespace
{
    /** A page with two controls that also notes every record it is handed. */
    struct TwoControlPage : Page
    {
        TwoControlPage (Parameter& faderParam, Parameter& onParam)
        {
            // Binding ties each control to its parameter; adding it to the page's list is what
            // lets handleChange() and refreshAll() find it.
            fader.bind (&faderParam);
            on.bind (&onParam);
            controls.add (fader, on);
        }

        void recordArrived (const ChangeMessage& m) override { seen.push_back (m); }

        LinearFader fader;
        TextSwitch on;
        std::vector<ChangeMessage> seen;
    };

    using Pages = ControlFixture;
}

TEST_F (Pages, ARecordRefreshesTheControlsOfItsParameterAndReachesThePageWhateverItCarries)
{
    auto& fader = param ("/ch/01/mix/fader");
    auto& on = param ("/ch/01/mix/on");
    TwoControlPage page (fader, on);
    const bool onShown = page.on.getToggleState();
    sink.records.clear();

    fromMixer (fader, 700);
    // Flips the switch's current value, so that the parameter surely differs from what the control
    // shows.
    fromMixer (on, on.getIndex() == 0 ? 1 : 0);
    ASSERT_EQ (sink.records.size(), 2u);
    const auto faderRecord = sink.records[0];

    int16_t meterBlock[100] {};
    const ChangeMessage others[] = {
        ChangeMessage::tick(),                                       // a tick
        ChangeMessage::meters (MeterStream::inputs, meterBlock),     // meters: a buffer, not a node
        { ChangeType::localChange, NodeKind::mix, 0, fader.parent }, // a node, not a parameter
    };
    // Records without a parameter must leave both controls alone, yet still reach the page's hook.
    for (const auto& m : others)
    {
        EXPECT_EQ (m.parameter(), nullptr) << (char) m.type();
        page.handleChange (m);
    }
    EXPECT_NE ((int) page.fader.getValue(), 700) << "nothing refreshed yet";
    EXPECT_EQ (page.on.getToggleState(), onShown);

    // The queue hands a value from the mixer on as an ordinary change.
    auto record = faderRecord;
    // Works on a copy; marking it turns the mixer's change into a local one and keeps the
    // parameter it names.
    record.markShown();
    EXPECT_EQ (record.type(), ChangeType::localChange);
    EXPECT_EQ (record.parameter(), &fader);
    page.handleChange (record);
    EXPECT_EQ ((int) page.fader.getValue(), 700);
    EXPECT_EQ (page.on.getToggleState(), onShown) << "only the control of the record's parameter";

    // The switch's own record was never handed over, so it is stale until everything is refreshed.
    page.refreshAll();
    EXPECT_EQ (page.on.getToggleState(), on.getIndex() == 1);
    // Three records without a parameter and one for the fader make four; refreshAll() adds none.
    EXPECT_EQ (page.seen.size(), std::size (others) + 1);
    EXPECT_EQ (sink.records.size(), 2u) << "showing a record posts nothing";
}
