/*
 * Each test builds one of the dynamics graphs on a mixer tree, points it at a strip, edits
 * parameters and checks what the graph shows. The edits leave change records in a shared sink, and
 * handing these to the graph with deliverTo gives the number it reacted to, so a test tells apart
 * the parameters a graph follows and those it ignores. Expected shapes come from the same
 * TransferCurve, GainEnvelope and EqResponse functions at the same pixel size, and snapshots
 * confirm that they reach the picture. The order matters: set up, clear the sink, show the strip,
 * edit, deliver, compare.
 */
#include "GraphsTestSupport.h"

#include "graphs/DynamicsCurveView.h"
#include "graphs/KeyFilterCurveView.h"
#include "graphs/GainEnvelopeView.h"
#include "controls/Palette.h"
#include "graphs/CurveView.h"
#include "graphs/EqResponse.h"
#include "graphs/GainEnvelope.h"
#include "graphs/TransferCurve.h"
#include "model/Strip.h"
#include "model/StripCompressor.h"
#include "model/StripGate.h"
#include "model/SideChainFilter.h"

using namespace orva;
using namespace orva::test;

namespace
{
    using DynamicsGraphs = EditorFixture;

    const auto accent = juce::Colour (Palette::accent);
    const auto grey = juce::Colour (Palette::inactive);
}

TEST_F (DynamicsGraphs, TransferCurveFollowsItsSectionAndLooksBySwitch)
{
    DynamicsCurveView graph (*root, DynamicsSection::gateKind);
    graph.setBounds (0, 0, 110, 76);
    auto& gate = *root->channels[5]->gate;
    gate.on->setIndex (1);
    gate.mode->setIndex (TransferCurve::gate);
    gate.thr->setIndex (80);
    // The setup edits above leave records too. Dropping them here makes the later counts cover the
    // edits made after showStrip alone.
    sink.records.clear();

    // Showing a strip reads its present values, so the colour and curve are right before any
    // record is delivered.
    graph.showStrip (5);
    EXPECT_EQ (graph.getStrokeColour(), accent);
    std::vector<float> expected (110);
    TransferCurve::gateColumns (gate, 110, 76, expected.data());
    // The column store may be longer than the picture is wide, so the comparison takes the first
    // 110 values.
    EXPECT_EQ (std::vector<float> (graph.getColumns().begin(), graph.getColumns().begin() + 110), expected);

    // The key filter, the timing and other strips do not change the curve.
    gate.attack->setIndex (20);
    gate.filter->f->setIndex (20);
    root->channels[6]->gate->thr->setIndex (10);
    root->channels[5]->dyn->thr->setIndex (10);
    EXPECT_EQ (deliverTo (graph), 0);

    gate.range->setIndex (0);
    gate.on->setIndex (0);
    // Both the range and the switch count, one record each; the colour and the columns below must
    // reflect the two together.
    EXPECT_EQ (deliverTo (graph), 2);
    EXPECT_EQ (graph.getStrokeColour(), grey);
    TransferCurve::gateColumns (gate, 110, 76, expected.data());
    EXPECT_EQ (std::vector<float> (graph.getColumns().begin(), graph.getColumns().begin() + 110), expected);

    // The strip thumbnails draw thicker while on and thin while off.
    graph.setLooks ({ accent, 2.2f }, { grey, 1.0f });
    // The gate is still off here, so the second look applies: 1.0 and not 2.2.
    EXPECT_EQ (graph.getStrokeThickness(), 1.0f);
}

TEST_F (DynamicsGraphs, TransferCurveFillsAPictureWiderThanItsStore)
{
    // The editors' graph is 110 pixels wide over a store of 100 columns.
    DynamicsCurveView graph (*root, DynamicsSection::compressorKind, 100);
    graph.setBounds (0, 0, 110, 76);
    auto& dyn = *root->channels[21]->dyn;
    dyn.thr->setIndex (60);
    dyn.ratio->setIndex (11);
    graph.showStrip (21);

    // An assertion, because reading column 105 below would run past a store still holding 100
    // columns.
    ASSERT_GE (graph.getColumns().size(), 110u);
    std::vector<float> expected (110);
    TransferCurve::compressorColumns (dyn, 110, 76, expected.data());
    EXPECT_EQ (graph.getColumns()[105], expected[105]);

    // Flat above the threshold: the right part of the curve is one row.
    const auto image = snapshot (graph);
    // Column 100 gives the row; column 107 is then tested on that same row, which shows that the
    // drawing also continues past the initial store.
    const int row = (int) expected[100];
    EXPECT_TRUE (isNear (image.getPixelAt (100, row), graph.getStrokeColour(), 60));
    EXPECT_TRUE (isNear (image.getPixelAt (107, row), graph.getStrokeColour(), 60));
}

TEST_F (DynamicsGraphs, ThumbnailDrawsTheUnityLineOfAnOpenGate)
{
    DynamicsCurveView thumb (*root, DynamicsSection::gateKind);
    thumb.setBounds (0, 0, 39, 32);
    auto& gate = *root->channels[0]->gate;
    gate.thr->setIndex (0);       // -80 dB: the gate never closes in view
    gate.on->setIndex (1);
    thumb.showStrip (0);

    // The diagonal from the bottom left to the top at column 32.
    const auto image = snapshot (thumb);
    for (int x : { 4, 16, 28 })
    {
        // One pixel up for each pixel right: x = 4 gives row 28, x = 16 row 16 and x = 28 row 4.
        const int y = (int) (0.4f + (32.0f - (float) x) * 1.0f);
        EXPECT_GT (countInColumn (image, x, accent, 60), 0) << x;
        EXPECT_TRUE (isNear (image.getPixelAt (x, y), accent, 90)) << x << "," << y;
    }
    // The diagonal has left through the top by column 32, so nothing may be drawn at column 36.
    EXPECT_EQ (countInColumn (image, 36, accent, 60), 0);
}

TEST_F (DynamicsGraphs, EnvelopeRepaintsForItsTimesAndDrawsTheHoldEdges)
{
    GainEnvelopeView envelope (*root, DynamicsSection::compressorKind);
    envelope.setBounds (0, 0, 156, 76);
    auto& dyn = *root->channels[3]->dyn;
    dyn.attack->setIndex (60);
    dyn.hold->setIndex (50);
    dyn.release->setIndex (50);
    sink.records.clear();
    envelope.showStrip (3);

    dyn.thr->setIndex (3);
    EXPECT_EQ (deliverTo (envelope), 0);
    dyn.hold->setIndex (80);
    EXPECT_EQ (deliverTo (envelope), 1);

    // Computed after the hold moved to 80, with the values the envelope has just taken in from its
    // one record.
    const auto e = GainEnvelope::compute (*dyn.attack, *dyn.hold, *dyn.release, 156, 76);
    const auto image = snapshot (envelope);
    // Row 2 lies above the filled shape, so accent pixels here belong to the vertical edge lines.
    // holdEnd is exclusive, which puts the second line at holdEnd - 1.
    EXPECT_EQ (image.getPixelAt (e.holdStart, 2), accent);
    EXPECT_EQ (image.getPixelAt (e.holdEnd - 1, 2), accent);
    EXPECT_EQ (image.getPixelAt ((e.holdStart + e.holdEnd) / 2, 2), juce::Colour (Palette::curveBackground));
    // Filled at half opacity inside the trapezoid.
    EXPECT_TRUE (isNear (image.getPixelAt ((e.holdStart + e.holdEnd) / 2, 60),
                         juce::Colour (Palette::curveBackground).interpolatedWith (accent, 0.5f), 6));

    // A strip without a gate draws nothing.
    GainEnvelopeView none (*root, DynamicsSection::gateKind);
    none.setBounds (0, 0, 156, 76);
    none.showStrip (21);
    EXPECT_EQ (countInColumn (snapshot (none), 78, accent, 60), 0);
}

TEST_F (DynamicsGraphs, KeyFilterCurveFollowsTypeFrequencyAndSwitch)
{
    KeyFilterCurveView filterCurve (*root, DynamicsSection::gateKind);
    filterCurve.setBounds (0, 0, 156, 76);
    auto& filter = *root->channels[7]->gate->filter;
    filter.type->setIndex (EqSection::sideBand10);
    filter.f->setIndex (100);   // 632 Hz
    filter.on->setIndex (0);
    sink.records.clear();
    filterCurve.showStrip (7);

    EXPECT_EQ (filterCurve.getStrokeColour(), grey);
    EXPECT_NEAR (filterCurve.getFrequency(), filter.f->realValue(), 1e-3);

    // Records of the filter come as records of its gate.
    filter.on->setIndex (1);
    filter.f->setIndex (120);
    root->channels[7]->gate->thr->setIndex (5);
    root->channels[7]->dyn->filter->f->setIndex (5);
    // Of the four edits, the filter's own switch and frequency count. The gate's threshold shares
    // the same node and must still be told apart, and the compressor's filter belongs to another
    // section.
    EXPECT_EQ (deliverTo (filterCurve), 2);
    EXPECT_EQ (filterCurve.getStrokeColour(), accent);

    // A narrow peak at 0 dB (30 % below the top) on the frequency line.
    const auto image = snapshot (filterCurve);
    // Taken from the frequency as it is now, index 120, and not from the 632 Hz the strip was
    // first shown with.
    const int x = (int) (EqResponse::frequencyToPosition (filter.f->realValue()) * 156.0f);
    EXPECT_EQ (image.getPixelAt (x, 2), accent);
    // The peak's top is at 0.3 × 76 = 22.8, so row 2 above can hit just the frequency line, while
    // row 24 one pixel beside that line hits the curve.
    EXPECT_TRUE (isNear (image.getPixelAt (x + 1, 24), accent, 60));
    EXPECT_TRUE (isNear (image.getPixelAt (10, 20), juce::Colour (Palette::curveBackground), 4));
}
