/*
 * Checks the effect panels of an offline editor without an audio unit: a fixture builds the mixer
 * and window-state trees, and a test picks an effect type for slot 1, binds a panel to it and
 * reads back what it shows. Changes reach a panel in two ways, through a new bindSlot or through a
 * ChangeMessage the test hands to handleMessage, because setting a parameter here is not followed
 * by a message of its own. Meter values travel as one array for all slots, in which slot 1's block
 * starts at metersPerSlot. Rules that need no panel, such as digit layout or ratio logic, are
 * checked by tables of cases without the fixture.
 */
#include "XSession.h"

#include "controls/BoundControl.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/FxFader.h"
#include "controls/FxRotary.h"
#include "effects/CombinatorBandMeter.h"
#include "effects/CombinatorPanel.h"
#include "effects/DeesserPanel.h"
#include "effects/DualEffectPanel.h"
#include "effects/GraphicEqPanel.h"
#include "effects/LimiterPanel.h"
#include "effects/ModDelayPanel.h"
#include "effects/UltimoCompressorPanel.h"
#include "effects/VintageReverbPanel.h"
#include "effects/VintageRoomPanel.h"
#include "effects/SevenSegmentValue.h"
#include "effects/VintageRoomLevelMeter.h"
#include "effects/EffectComponent.h"
#include "effects/EffectPanel.h"
#include "effects/EffectPanelTable.h"
#include "effects/EffectTap.h"
#include "model/EffectTypes.h"
#include "effects/NeedlePanel.h"
#include "effects/SevenSegDisplay.h"
#include "model/EffectWindowState.h"
#include "model/EffectParameter.h"
#include "model/EffectSlot.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/LocalTree.h"
#include "model/MixerTree.h"
#include "model/NodeKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace orva::test
{

namespace
{
    /** The parameters the shown controls of a panel are bound to, as sorted indices. */
    std::vector<int> shownParameters (EffectPanel& panel, const EffectSlot& slot)
    {
        // A parameter is added once for each shown control bound to it, so two knobs on one
        // parameter give a duplicate; the de-esser test relies on that. isVisible() reads the
        // control's own flag, so the result does not depend on a window being on screen.
        std::vector<int> shown;
        for (int k = 0; k < panel.controlCount(); ++k)
            if (auto* c = dynamic_cast<BoundControl*> (&panel.control (k)); c != nullptr && panel.control (k).isVisible())
                for (int i = 0; i < EffectSlot::parameterCount; ++i)
                    if (c->getParameter() == slot.pars[i])
                        shown.push_back (i);
        // Sorted because controls may be laid out in another order than their parameters, and the
        // tests compare whole vectors.
        std::sort (shown.begin(), shown.end());
        return shown;
    }

    // Half open: range (12, 16) is 12, 13, 14, 15, and from == to gives an empty vector.
    std::vector<int> range (int from, int to)
    {
        std::vector<int> r;
        for (int i = from; i < to; ++i)
            r.push_back (i);
        return r;
    }
}

/** Panels with the trees of an offline editor, drawn on a private X server. */
class EffectPanels : public ::testing::Test
{
protected:
    // The order matters: DISPLAY has to name the private server before JUCE starts, since JUCE
    // connects to whichever display it finds there. A failed ASSERT_TRUE leaves SetUp at once and
    // the test body is not run.
    void SetUp() override
    {
        ASSERT_TRUE (display.isOpen());
        setenv ("DISPLAY", display.displayName().c_str(), 1);
        // Created here rather than in a member initialiser, as those run before SetUp has set
        // DISPLAY.
        gui = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel);
    }

    // JUCE keeps a bare pointer to the default look and feel. It has to be cleared while the
    // lookAndFeel member still exists, or it would dangle after the fixture is gone.
    void TearDown() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    // Declared before gui so that it is destroyed after it: JUCE shuts down while its X server is
    // still there.
    XSession display { 1000, 400 };
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> gui;
    ControlLookAndFeel lookAndFeel;
    std::unique_ptr<MixerRoot> root = buildMixerTree();
    std::unique_ptr<EditorState> local = buildLocalTree();
    // Unit 1 is the slot under test throughout. The same 1 appears as the slot number in the
    // change messages and as the block offset in the meter arrays, so the three must change
    // together. Both references need root and local to be declared above them.
    EffectSlot& slot = *root->fxUnits[1];
    EffectWindowState& fx = *local->effects[1];
    EffectTap tap;
};

// Follows one window through several types and pages. The page is chosen by fxlayer and takes
// effect when showPage() is called.
TEST_F (EffectPanels, PagesBindTheirShareOfTheParametersAndHideTheInactiveOnes)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("CHAM"));
    EffectComponent window (slot, fx, tap, {});
    window.openEffectWindow();
    auto& panel = dynamic_cast<EffectPanel&> (*window.getPanel());
    EXPECT_EQ (shownParameters (panel, slot), range (0, 6));

    // Page index 2 with six parameters to a page starts at 2 x 6 = 12. Only 12 to 15 are left to
    // bind, so two of the six faders have nothing to show.
    fx.fxlayer->setIndex (2);
    window.showPage();
    EXPECT_EQ (shownParameters (panel, slot), range (12, 16)); // the last two faders hidden

    // A graphic EQ on page B becomes a stereo one: page A, all 32 faders.
    slot.type->setIndex (EffectTypes::typeOfWord ("GEQ2"));
    // The window is opened again after a change of type, and the panel is fetched anew from here
    // on: the reference above belongs to the panel made for "CHAM".
    window.openEffectWindow();
    fx.fxlayer->setIndex (1);
    window.showPage();
    EXPECT_EQ (shownParameters (dynamic_cast<EffectPanel&> (*window.getPanel()), slot), range (32, 64));
    slot.type->setIndex (EffectTypes::typeOfWord ("GEQ"));
    window.openEffectWindow();
    // fxlayer was still 1 from the dual EQ. Opening the window has to put it back to 0, as the
    // stereo EQ has its 32 faders on a single page and a kept 1 would point past them.
    EXPECT_EQ (fx.fxlayer->getIndex(), 0);
    EXPECT_EQ (shownParameters (dynamic_cast<EffectPanel&> (*window.getPanel()), slot), range (0, 32));

    // Bound by list: the vintage reverb's second page.
    slot.type->setIndex (EffectTypes::typeOfWord ("VREV"));
    window.openEffectWindow();
    // This page takes parameter 0 and then 3 to 7, which no fixed number of parameters per page
    // could give, so the expected list is written out.
    fx.fxlayer->setIndex (1);
    window.showPage();
    EXPECT_EQ (shownParameters (dynamic_cast<EffectPanel&> (*window.getPanel()), slot),
               (std::vector<int> { 0, 3, 4, 5, 6, 7 })); // PreDelay, Vintage, Output, Level, LoCut, HiCut
}

TEST_F (EffectPanels, TheDualGraphicEqsSecondPageIsLayerBAndItsCurveFollowsTheFaders)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("GEQ2"));
    EffectComponent window (slot, fx, tap, {});
    window.openEffectWindow();
    fx.fxlayer->setIndex (1);
    window.showPage();
    // The cast to a reference throws if the window made another kind of panel, which ends the test
    // here instead of failing later in a less obvious way.
    auto& panel = dynamic_cast<GraphicEqPanel&> (*window.getPanel());
    EXPECT_EQ (shownParameters (panel, slot), range (32, 64));
    EXPECT_FALSE (GraphicEqPanel::isTrueResponse (panel.getType()));

    // Lowest band left, the level last.
    for (int i = 32; i < 63; ++i)
        EXPECT_LT (panel.controlFor (i)->getX(), panel.controlFor (i + 1)->getX()) << i;

    // Where a fader's cap stands, in the panel.
    auto capY = [&] (int parameter) {
        // getY() places the fader in its parent and capCentreY() the cap within the fader, so the
        // sum can be compared with the curve's points. The value goes through the slider's own
        // proportion, which keeps the result right for a scale that is not linear.
        auto& f = dynamic_cast<FxFader&> (*panel.controlFor (parameter));
        return (float) f.getY() + f.capCentreY (f.getFader().valueToProportionOfLength (f.getFader().getValue()));
    };
    auto curveAt = [&] (const std::vector<juce::Point<float>>& curve, int parameter) {
        // The comparison below is exact on purpose: it holds only if the curve has a point at the
        // very centre of each fader asked for, not merely near it.
        const auto x = (float) panel.controlFor (parameter)->getBounds().getCentreX();
        for (const auto& p : curve)
            if (p.x == x)
                return p.y;
        // Records a failure without leaving the lambda, which still has to return a number; the 0
        // only lets the test go on.
        ADD_FAILURE() << "no point at the fader of " << parameter;
        return 0.0f;
    };

    // Flat: one straight line through the caps at 0 dB.
    const auto flat = panel.curve();
    // Guards the loop below, which would pass without checking anything if the curve were empty.
    ASSERT_GT (flat.size(), 600u);
    for (const auto& p : flat)
        EXPECT_NEAR (p.y, capY (32), 0.01f);

    // Layer A's 1k moves nothing on page B; layer B's moves the curve at its fader.
    slot.pars[17]->setReal (12.0f);
    // Band 17 of layer A is parameter 17, and the same band of layer B is 17 + 32 = 49. The false
    // result says that the message did not concern the page shown.
    EXPECT_FALSE (panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, slot.pars[17] }));
    EXPECT_EQ (panel.curve(), flat);
    slot.pars[49]->setReal (12.0f);
    EXPECT_TRUE (panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, slot.pars[49] }));
    const auto raised = panel.curve();
    // The curve may miss the cap by half a pixel at most, even for this kind of EQ, as long as one
    // band alone is raised.
    EXPECT_NEAR (curveAt (raised, 49), capY (49), 0.5f);
    // y grows downwards, so a boost makes it smaller: the peak has to stand more than 50 pixels
    // above the flat line.
    EXPECT_LT (curveAt (raised, 49), curveAt (flat, 49) - 50.0f);
    // The plain kind spills into the neighbours' centres.
    EXPECT_LT (curveAt (raised, 50), capY (50) - 2.0f);
    // The level fader is not a band: the curve keeps its shape.
    slot.pars[63]->setReal (-10.0f);
    // True although the curve stays the same: the level fader is on this page and has to move, but
    // parameter 63 must not enter the response.
    EXPECT_TRUE (panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, slot.pars[63] }));
    EXPECT_EQ (panel.curve(), raised);
}

// Here each fader shows the gain really reached at its band, so the curve has to meet the caps
// even where neighbouring bands influence one another.
TEST_F (EffectPanels, TheTrueResponseEqsCurvePassesThroughEveryCap)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("TEQ"));
    EffectComponent window (slot, fx, tap, {});
    window.openEffectWindow();
    auto& panel = dynamic_cast<GraphicEqPanel&> (*window.getPanel());
    ASSERT_TRUE (GraphicEqPanel::isTrueResponse (panel.getType()));
    EXPECT_EQ (shownParameters (panel, slot), range (0, 32));

    // Set on bands 10 to 23, since 14 gains start at parameter 10. They mix equal neighbours, a
    // lone cut of 9 dB, a pair at +12 and alternating signs, the patterns in which overlap between
    // bands matters most.
    const float gains[] = { 6, 6, 6, 0, -9, 0, 0, 12, 12, 0, 3, -3, 3, -3 };
    for (int b = 0; b < (int) std::size (gains); ++b)
    {
        slot.pars[10 + b]->setReal (gains[b]);
        // Sent after each single change, as a real edit would be, so the curve read below is the
        // outcome of a series of updates.
        panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, slot.pars[10 + b] });
    }
    const auto curve = panel.curve();
    // Runs over all bands, not just those set above: an untouched band next to a boosted one must
    // also keep the curve on its cap.
    for (int b = 0; b < GraphicEqPanel::bands; ++b)
    {
        auto& f = dynamic_cast<FxFader&> (*panel.controlFor (b));
        const float cap = (float) f.getY() + f.capCentreY (f.getFader().valueToProportionOfLength (f.getFader().getValue()));
        const auto x = (float) f.getBounds().getCentreX();
        const auto at = std::find_if (curve.begin(), curve.end(), [x] (auto p) { return p.x == x; });
        // Has to be fatal: the next line dereferences the iterator, which is not allowed for
        // end().
        ASSERT_NE (at, curve.end()) << b;
        EXPECT_NEAR (at->y, cap, 0.5f) << "band " << b;
    }
}

// Both slots hold the same type and the messages name the same parameter position, so nothing but
// the slot tells them apart. A panel that matched by type or by index would wrongly accept the
// first message.
TEST_F (EffectPanels, APanelFollowsItsOwnSlotOnly)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("CRS"));
    root->fxUnits[2]->type->setIndex (EffectTypes::typeOfWord ("CRS"));
    // Goes through the factory rather than a panel class, so the check covers whatever panel this
    // type is given.
    auto panel = EffectContent::create (slot.type->getIndex(), fx);
    panel->bindSlot (slot, 0, slot.type->getIndex());

    auto& other = *root->fxUnits[2]->pars[0];
    EXPECT_FALSE (panel->handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 2, &other }));
    EXPECT_TRUE (panel->handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, slot.pars[0] }));
}

TEST_F (EffectPanels, LimiterAndDeEsserBarsFollowTheirMeterValues)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("LIM"));
    LimiterPanel limiter (slot.type->getIndex());
    limiter.bindSlot (slot, 0, slot.type->getIndex());

    int16_t values[4 * EffectContent::metersPerSlot] {};
    // Built before the values are written and sent again after later changes, so the test counts
    // on the message referring to the array and not holding a copy. The array must outlive the
    // message.
    const ChangeMessage meters = ChangeMessage::meters (MeterStream::effects, values);
    // Values 2 and 3 of the slot's block feed meters 0 and 1. The scale 0.000488 is about 1/2048,
    // so 2048 stands for 1.0.
    values[EffectContent::metersPerSlot + 2] = 0;
    values[EffectContent::metersPerSlot + 3] = 110;
    values[2] = 2000; // slot 1's values: not this panel's
    EXPECT_TRUE (limiter.handleMessage (meters));
    EXPECT_EQ (limiter.meter (0).litCount(), 0);
    // The 10.3 is cut to whole segments, not rounded up. Had the panel read slot 0's block, its
    // first meter would show 2000 x 0.000488 x 192, far more than the 0 expected above.
    EXPECT_EQ (limiter.meter (1).litCount(), 10); // 110 x 0.000488 x 192 = 10.3

    slot.type->setIndex (EffectTypes::typeOfWord ("DES"));
    DeesserPanel deesser (slot.type->getIndex());
    deesser.bindSlot (slot, 0, slot.type->getIndex());
    // These meters are lit from litBegin to the bottom, so a smaller litBegin means a longer bar:
    // 0 is full, 4 is half of eight, and 7 with an end of 8 is the bottom light alone.
    values[EffectContent::metersPerSlot + 2] = 2048; // 1.0: above 0.9, all eight lit
    values[EffectContent::metersPerSlot + 3] = 500;  // 0.244: above 0.2, from segment 4
    values[EffectContent::metersPerSlot + 4] = 0;    // none: the bottom light only
    deesser.handleMessage (meters);
    EXPECT_EQ (deesser.meter (0).litBegin(), 0);
    EXPECT_EQ (deesser.meter (1).litBegin(), 4);
    EXPECT_EQ (deesser.meter (2).litBegin(), 7);
    EXPECT_EQ (deesser.meter (2).litEnd(), 8);

    // "ST": the second pair of knobs sets Low and High; "M/S": LowS and HighS.
    auto& ms = *slot.pars[5];
    ms.setIndex (0);
    deesser.bindSlot (slot, 0, slot.type->getIndex());
    // The repeated 0 and 1 are the two pairs of knobs sharing the same parameters.
    EXPECT_EQ (shownParameters (deesser, slot), (std::vector<int> { 0, 0, 1, 1, 4, 5 }));
    ms.setIndex (1);
    // The same panel, without a new bindSlot: the message about this one parameter has to move the
    // second pair of knobs to 2 and 3.
    deesser.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, &ms });
    EXPECT_EQ (shownParameters (deesser, slot), (std::vector<int> { 0, 1, 2, 3, 4, 5 }));
}

// The rows of lights belong to the panel and not to a page, so they have to follow parameters that
// have no control on the page shown.
TEST_F (EffectPanels, TheVintageReverbsLightsShowItsParametersOnEveryPage)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("VREV"));
    VintageReverbPanel panel (slot.type->getIndex());
    panel.bindSlot (slot, 1, slot.type->getIndex()); // the page without Decay's fader

    auto& decay = *slot.pars[1];
    auto& level = *slot.pars[5];
    decay.setReal (3.0f);
    panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, &decay });
    // getLit() counts from 0, and 3.0 has passed the threshold 2.9 but no higher one.
    EXPECT_EQ (panel.row (0).getLit(), 4); // the fifth light: 2.9 is the first threshold reached

    level.setReal (0.0f);
    panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, &level });
    // -1 means that no light of the row is lit, which is what a level of 0 gives; at 8 the row's
    // first light comes on.
    EXPECT_EQ (panel.row (7).getLit(), -1);
    level.setReal (8.0f);
    panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, &level });
    EXPECT_EQ (panel.row (7).getLit(), 0);

    int16_t values[4 * EffectContent::metersPerSlot] {};
    // In steps of 1/256 dB: -1000 / 256 = -3.9, and -2000 below is -7.8. The first input light
    // needs more than that and stays dark, while the other two are reached.
    values[EffectContent::metersPerSlot] = -1000; // -3.9 dB: the second and third lights
    values[EffectContent::metersPerSlot + 1] = -2000;
    panel.handleMessage (ChangeMessage::meters (MeterStream::effects, values));
    EXPECT_EQ (panel.inputLight (0).getLit(), -1);
    EXPECT_EQ (panel.inputLight (1).getLit(), 0);
    EXPECT_EQ (panel.inputLight (2).getLit(), 0);
}

// The style chooses how a value is turned into digits, and the same style number means different
// things for the two looks: style 3 of one and style 1 of the other are tested apart for that
// reason.
TEST (SevenSegDisplay, EachStyleTurnsAValueIntoDigitsAPointAndASign)
{
    using L = SevenSegDisplay::Look;
    const struct
    {
        L look;
        // For green, style 0 takes a list index and shows the fraction it stands for: index 2 is
        // 3/8 = 0.375, shown as 0.38. Style 1 divides by 1000, so 9700 reads 9.70. Style 3 rounds,
        // 29.6 giving 30, while style 4 truncates, 99.9 giving 99.
        int style;
        float value;
        // Four digit places, with the point as an extra character where there is one. Unused
        // places are spaces, and a minus sign takes the first place, as in "- 60".
        const char* shown;
    } cases[] = {
        { L::green, 1, 9700.0f, " 9.70" },  // FeedHC in kHz
        { L::green, 1, 20000.0f, "20.00" },
        { L::green, 0, 2.0f, " 0.38" },     // Pattern "3/8"
        { L::green, 0, 9.0f, "-0.38" },     // "3/8X": the sign picture
        { L::green, 0, 6.0f, " 1.00" },     // "1"
        { L::green, 2, 201.0f, " 201" },    // Time from 100 ms on: no point
        { L::green, 2, 50.0f, "50.00" },
        { L::green, 2, 0.05f, " 0.05" },    // the zeros next to the point stay
        { L::green, 2, 1.07f, " 1.07" },
        { L::green, 3, 29.6f, "  30" },
        { L::green, 3, 0.0f, "   0" },      // the last digit always shows
        { L::green, 3, -5.0f, "-  0" },     // a negative number is 0 with a sign
        { L::green, 4, -60.0f, "- 60" },    // Balance: the size, truncated, and a sign
        { L::green, 4, 99.9f, "  99" },
        { L::moddel, 1, 5.0f, "  5.0" },   // Decay in tenths
        { L::moddel, 1, 150.0f, " 150" },
        { L::moddel, 2, 300.0f, " 300" },
        { L::moddel, 2, 1.07f, " 1.07" },
        { L::moddel, 3, 12.4f, "  12" },
        { L::green, 3, 123456.0f, "9999" }, // more than four digits hold
    };
    for (const auto& c : cases)
    {
        SevenSegDisplay display (c.look, c.style);
        display.setValue (c.value);
        // The reading is compared as text, so a wrong blank, point or sign fails just as a wrong
        // digit does.
        EXPECT_EQ (SevenSegDisplay::text (display.getReading()).toStdString(), c.shown) << c.style << " " << c.value;
    }
}

// Covers both directions of the rule: from a turned button to the new ratio, and from a ratio to
// the lights that show it.
TEST (UltimoCompressorPanel, TheRatioButtonsFollowTheirRule)
{
    using Lights = UltimoCompressorPanel::Lights;
    // `all` serves here as the button and as the ratio, so the two have to share one number.
    // `none` is the answer when a turn must leave the ratio as it is.
    constexpr int none = -1, all = UltimoCompressorPanel::allButton, ratio4 = 0, ratio8 = 1, ratio12 = 2, ratio20 = 3;
    const struct
    {
        int button;
        bool on;
        Lights after; // the lights once the button has turned
        // The ratio before the turn. It is needed when the last light goes out: turning off "20"
        // leaves no light at all, and the result is the old ratio, so one is always chosen.
        int ratio;
        // With { 1, 1, 1, 1, 0 } after "8" was turned on, the result is "ALL" although its own
        // light is still out: the four ratio lights decide. With four lights left after one was
        // turned off, the result is `none`.
        int result;
    } cases[] = {
        { all, true, { 0, 1, 0, 0, 1 }, ratio8, all },                 // all on: "ALL"
        { all, false, { 1, 1, 1, 1, 0 }, all, ratio20 },               // all off: "20"
        { ratio12, true, { 1, 0, 1, 0, 0 }, ratio4, ratio12 },         // one on: its word
        { ratio8, true, { 1, 1, 1, 1, 1 }, all, all },                 // the fourth lit again: "ALL"
        { ratio8, true, { 1, 1, 1, 1, 0 }, ratio4, all },
        { ratio4, false, { 0, 1, 1, 1, 1 }, all, none },               // one of several off: nothing
        { ratio20, false, { 0, 0, 0, 0, 0 }, ratio20, ratio20 },       // the last one off: the lights of the ratio
        { ratio8, false, { 0, 0, 0, 0, 1 }, all, all },
    };
    for (const auto& c : cases)
        EXPECT_EQ (UltimoCompressorPanel::ratioAfterTurn (c.button, c.on, c.after, c.ratio), c.result) << c.button << " " << c.on;

    // "ALL" lights its own button and the four ratios, while a single ratio lights just its own.
    EXPECT_EQ (UltimoCompressorPanel::lightsFor (all), (Lights { 1, 1, 1, 1, 1 }));
    EXPECT_EQ (UltimoCompressorPanel::lightsFor (ratio8), (Lights { 0, 1, 0, 0, 0 }));
    EXPECT_EQ (UltimoCompressorPanel::lightsFor (ratio20), (Lights { 0, 0, 0, 1, 0 }));
}

// Runs the compressors, single and dual, through one shared body. The position must appear both in
// the window state and as the frame the needle draws.
TEST_F (EffectPanels, CompressorNeedlesFollowTheReductionOfTheLayerShown)
{
    int16_t values[4 * EffectContent::metersPerSlot] {};
    const ChangeMessage meters = ChangeMessage::meters (MeterStream::effects, values);
    auto* ours = values + EffectContent::metersPerSlot;

    const struct
    {
        const char* type;
        int page;
        int16_t value;
        // Rounded, as 9.99 gives 10, and held to a range: 0 or a negative reduction rests at 1,
        // and a large one stops at 21 or 31 depending on the type.
        int position;
    } cases[] = {
        { "FAC", 0, 0, 1 },       // no reduction: the needle rests
        { "FAC", 0, -500, 1 },
        { "FAC", 0, 600, 10 },    // 600 x 0.000488 x 34.13 = 9.99
        { "FAC", 0, 2048, 21 },   // 22, held at the end of the window state's range
        { "FAC2", 1, 600, 10 },   // page B reads the next value
        { "FAC1M", 1, 300, 5 },
        { "LEC", 0, 1200, 20 },
        { "LEC2", 1, 1200, 20 },
        { "ULC", 0, 1000, 16 },   // 1000 x 0.000488 x 32.5 = 15.9
        { "ULC", 0, 3000, 31 },   // 32, held at 31
        { "ULC2", 1, 1000, 16 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.type);
        slot.type->setIndex (EffectTypes::typeOfWord (c.type));
        auto content = EffectContent::create (slot.type->getIndex(), fx);
        auto* panel = dynamic_cast<NeedlePanel*> (content.get());
        // Fatal, since the panel is used through this pointer from the next line on.
        ASSERT_NE (panel, nullptr);
        panel->bindSlot (slot, c.page, slot.type->getIndex());
        // The "ULC" types keep their needle in one field of the window state and the other types
        // in another, so the panel must write to the field of its own family.
        auto& kept = juce::String (c.type).startsWith ("ULC") ? *fx.fxulticompVu : *fx.fxfaircompVu;
        // Cleared for each case: neighbouring cases can expect the same position, and a value left
        // by the one before would hide a panel that wrote nothing.
        kept.setIndex (0);

        std::fill (std::begin (values), std::end (values), 0);
        ours[2 + c.page] = c.value;
        // 2 + 1 - page is the other one of the two values: 3 on page 0 and 2 on page 1. Its 1500
        // would give a position that no case expects, so a panel reading the wrong layer is
        // caught.
        ours[2 + 1 - c.page] = 1500; // the other layer's reduction
        values[2] = values[3] = 2000; // another slot's
        EXPECT_TRUE (panel->handleMessage (meters));
        EXPECT_EQ (kept.getIndex(), c.position);
        EXPECT_EQ (panel->getNeedle().currentFrame(), c.position);
    }
    EXPECT_EQ (NeedlePanel::positionFor (EffectTypes::typeOfWord ("FAC"), 0), 1);
}

// In the dual type the ratio of layer A is parameter 5 and that of layer B parameter 11. The
// buttons are shared, so what they show depends on the page bound.
TEST_F (EffectPanels, TheUlticompressorsButtonsShowTheRatioOfTheLayerShown)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("ULC2"));
    UltimoCompressorPanel panel (slot.type->getIndex(), fx);
    auto& ratioA = *slot.pars[5];
    auto& ratioB = *slot.pars[11];
    ratioA.setIndex (UltimoCompressorPanel::allRatio);
    ratioB.setIndex (2); // "12"
    const auto lights = [&] {
        UltimoCompressorPanel::Lights lit {};
        for (int k = 0; k < UltimoCompressorPanel::buttons; ++k)
        {
            // Reads the lights from the window state and checks each button against it, so every
            // call also proves that the two agree.
            lit[(size_t) k] = fx.fxbtn[k]->getIndex() != 0;
            EXPECT_EQ (panel.button (k).getToggleState(), lit[(size_t) k]) << k;
        }
        return lit;
    };

    // The ratios were set without messages, so binding has to read the current value; waiting for
    // the next change would leave the lights wrong.
    panel.bindSlot (slot, 0, slot.type->getIndex());
    EXPECT_EQ (lights(), (UltimoCompressorPanel::Lights { 1, 1, 1, 1, 1 }));
    EXPECT_EQ (panel.controlFor (5), nullptr); // the ratio has buttons, not a control of the table

    // Another client chooses "8": only the second stays lit.
    ratioA.setIndex (1);
    EXPECT_TRUE (panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, &ratioA }));
    EXPECT_EQ (lights(), (UltimoCompressorPanel::Lights { 0, 1, 0, 0, 0 }));
    // Layer B's ratio is not this page's.
    ratioB.setIndex (4);
    panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, &ratioB });
    EXPECT_EQ (lights(), (UltimoCompressorPanel::Lights { 0, 1, 0, 0, 0 }));

    panel.bindSlot (slot, 1, slot.type->getIndex());
    EXPECT_EQ (lights(), (UltimoCompressorPanel::Lights { 1, 1, 1, 1, 1 }));
}

// Three word lists are shown as one row of buttons, and three of the knobs also have a display.
// Both have to be right after binding and after single changes.
TEST_F (EffectPanels, TheModulationDelaysButtonsAndDisplaysShowItsParameters)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("MODD"));
    ModDelayPanel panel (slot.type->getIndex(), fx);
    auto& factor = *slot.pars[1];
    auto& serial = *slot.pars[7];
    auto& rtype = *slot.pars[8];
    factor.setIndex (1); // "1/2"
    serial.setIndex (1); // "SER"
    rtype.setIndex (2);  // "HALL"
    slot.pars[0]->setReal (300.0f);
    slot.pars[6]->setReal (10.0f);
    slot.pars[9]->setReal (5.0f);
    panel.bindSlot (slot, 0, slot.type->getIndex());

    const auto lit = [&] {
        std::string s;
        for (int k = 0; k < ModDelayPanel::buttons; ++k)
        {
            // One character per button, first button on the left, so a wrong light can be read
            // straight from the failure text.
            s += fx.fxbtn[k]->getIndex() != 0 ? '1' : '0';
            EXPECT_EQ (panel.button (k).getToggleState(), fx.fxbtn[k]->getIndex() != 0) << k;
        }
        return s;
    };
    // Factor 1 lights button 1, serial 1 lights button 4 and reverb type 2 lights button 7,
    // counted from 0.
    EXPECT_EQ (lit(), "01001001");
    // Displays 0, 1 and 2 show parameters 0, 6 and 9, so a display's number is not that of its
    // parameter here.
    EXPECT_EQ (SevenSegDisplay::text (panel.display (0).getReading()).toStdString(), " 300");
    EXPECT_EQ (SevenSegDisplay::text (panel.display (1).getReading()).toStdString(), "10.00");
    EXPECT_EQ (SevenSegDisplay::text (panel.display (2).getReading()).toStdString(), "  5.0");
    // Ten knobs: the three word lists are buttons.
    EXPECT_EQ (shownParameters (panel, slot), (std::vector<int> { 0, 2, 3, 4, 5, 6, 9, 10, 11, 12 }));

    factor.setIndex (3);
    serial.setIndex (0);
    panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, &factor });
    panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, &serial });
    // Factor 3 moves its light from button 1 to 3, and serial 0 puts out button 4, which has no
    // partner to light instead. Button 7 stays, as its parameter was not touched.
    EXPECT_EQ (lit(), "00010001");
    slot.pars[9]->setReal (10.0f);
    panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, slot.pars[9] });
    // One decimal is kept at 10.0, whereas display 1 shows the same number as 10.00.
    EXPECT_EQ (SevenSegDisplay::text (panel.display (2).getReading()).toStdString(), " 10.0");
}

// In this panel display k belongs to parameter k, and the knobs stay next to them.
TEST_F (EffectPanels, TheDualEffectsShowTheirKnobsValuesInDisplays)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("D/CR"));
    DualEffectPanel panel (slot.type->getIndex());
    auto& pattern = *slot.pars[1];
    auto& feedHC = *slot.pars[2];
    pattern.setIndex (2); // "3/8"
    feedHC.setReal (9700.0f);
    panel.bindSlot (slot, 0, slot.type->getIndex());

    // Twelve knobs, the pattern's too.
    EXPECT_EQ (shownParameters (panel, slot), range (0, 12));
    // The pattern is a list of words, yet it is set by a knob and not by buttons as in the
    // modulation delay.
    EXPECT_NE (dynamic_cast<FxRotary*> (panel.controlFor (1)), nullptr);
    EXPECT_EQ (SevenSegDisplay::text (panel.display (2).getReading()).toStdString(), " 9.75"); // the law's step nearest 9700 Hz
    EXPECT_EQ (SevenSegDisplay::text (panel.display (1).getReading()).toStdString(), " 0.38");

    pattern.setIndex (9); // "3/8X"
    EXPECT_TRUE (panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, &pattern }));
    // Index 9 has the same digits as index 2; only the sign tells the two patterns apart.
    EXPECT_EQ (SevenSegDisplay::text (panel.display (1).getReading()).toStdString(), "-0.38");
    EXPECT_TRUE (panel.display (1).isVisible());
}

// The scale has 21 lights, numbered from the top, with 10 in the middle. The mode decides whether
// the value is drawn as one light, as a bar from the bottom or as a run from the gain mark.
TEST (CombinatorBandMeter, WhatABandMeterShowsFollowsTheMeterSelection)
{
    using M = CombinatorBandMeter::Mode;
    using Run = CombinatorBandMeter::Run;
    const struct
    {
        M mode;
        // Matters for gain reduction only. The mark stands at 10 - int (0.9 x gain): +5 dB gives
        // 10 - 4 = 6, and -10 dB gives 10 + 9 = 19 before the end value, so the expected run is
        // the authority for the lower end.
        float gain;
        int16_t value;
        // First light and the one past the last. The reduction run grows upwards from the mark:
        // 342 gives 1.5, cut to 1, hence { 9, 11 }. At +10 dB the mark is light 1, and a run
        // starting above the top is cut to begin at 0.
        Run lit;
    } cases[] = {
        { M::sideChain, 0, 0, { 10, 11 } },       // balanced: the middle light alone
        { M::sideChain, 5, -2048, { 5, 6 } },     // v = -5.5 truncates to -5; the gain plays no part
        { M::sideChain, 0, 4000, {} },            // beyond the scale: none
        { M::peak, 0, 2048, { 0, 21 } },          // 0 dB: the whole bar
        { M::peak, 0, 205, { 9, 21 } },           // -20 dB: above -21, the tenth step
        { M::peak, 0, 0, { 21, 21 } },            // silence: none
        { M::peak, 0, -500, { 21, 21 } },
        { M::gainReduction, 0, 0, { 10, 11 } },   // no reduction: the gain mark
        { M::gainReduction, 0, 342, { 9, 11 } },  // v = 1.5: one more light from the mark
        { M::gainReduction, 5, 0, { 6, 7 } },     // +5 dB: the mark at 10 - int(4.5)
        { M::gainReduction, -10, 0, { 20, 21 } }, // -10 dB: the bottom light
        { M::gainReduction, 10, 2048, { 0, 2 } }, // a run past the top is cut there
    };
    for (const auto& c : cases)
    {
        const auto run = CombinatorBandMeter::runFor (c.mode, c.gain, c.value);
        EXPECT_EQ (run, c.lit) << (int) c.mode << " " << c.gain << " " << c.value << ": " << run.first << ".." << run.end;
    }
}

// Values are in 1/256 dB, so -5 * 256 is -5 dB. The pair -25 and -26 brackets the first step, at
// about -0.1 dB.
TEST (VintageRoomLevelMeter, TheLevelBarRisesFromTheBottomByTheUnitsSteps)
{
    const struct
    {
        int16_t value;
        // Counted from the top, so it grows as the level falls; from -60 dB down to the smallest
        // int16_t it stays at 20.
        int first;
    } cases[] = {
        { 0, 0 }, { -25, 0 }, { -26, 1 }, { -256, 2 }, { -5 * 256, 4 }, { -59 * 256, 19 }, { -60 * 256, 20 }, { -32768, 20 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (VintageRoomLevelMeter::firstLit (c.value), c.first) << c.value;
}

// Covers the panel's static rules, which need neither a slot nor a display.
TEST (CombinatorPanel, BandParametersSoloAndLightsFollowTheirRules)
{
    using P = CombinatorPanel::BandPart;
    const struct
    {
        P part;
        // Three parameters per band from 13 on, in the order threshold, gain, lock, and 29 more
        // for layer B. Bands count from 1: the gain of band 3 in layer B is 13 + 2 x 3 + 1 + 29 =
        // 49.
        int band, layer, parameter;
    } cases[] = {
        { P::threshold, 1, 0, 13 }, { P::gain, 1, 0, 14 }, { P::lock, 1, 0, 15 }, { P::threshold, 5, 0, 25 },
        { P::lock, 5, 0, 27 },      { P::gain, 3, 1, 49 }, { P::threshold, 1, 1, 42 }, { P::lock, 5, 1, 56 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (CombinatorPanel::bandParameter (c.part, c.band, c.layer), c.parameter) << c.band << " " << c.layer;

    EXPECT_EQ (CombinatorPanel::soloFor (true, 4), 4);  // "Bd4"
    EXPECT_EQ (CombinatorPanel::soloFor (false, 4), 0); // "OFF"
    // MeterSel "GR", "PEAK", "SBC": the SBC and PEAK lights.
    EXPECT_EQ (CombinatorPanel::lightsFor (0), (std::array<bool, 2> { false, false }));
    // The array holds the SBC light first, but PEAK is selection 1 and SBC selection 2, so neither
    // order can be used as an index into the other.
    EXPECT_EQ (CombinatorPanel::lightsFor (1), (std::array<bool, 2> { false, true }));
    EXPECT_EQ (CombinatorPanel::lightsFor (2), (std::array<bool, 2> { true, false }));
    EXPECT_EQ (CombinatorPanel::selectionAfterTurn (CombinatorPanel::sbcLight, true), 2);
    EXPECT_EQ (CombinatorPanel::selectionAfterTurn (CombinatorPanel::peakLight, true), 1);
    // Turning a light off falls back to 0, "GR", which has no light of its own.
    EXPECT_EQ (CombinatorPanel::selectionAfterTurn (CombinatorPanel::peakLight, false), 0);
}

// Ties together three things that must agree: the band chosen in the window state, the band soloed
// in the slot and the switch that shows it.
TEST_F (EffectPanels, TheCombinatorFollowsItsBandSoloAndMeterSelection)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("CMB"));
    auto& soloed = *slot.pars[1];
    auto& selection = *slot.pars[28];
    soloed.setIndex (4);        // "Bd4" from elsewhere
    // Counts bands from 0, whereas the solo parameter counts from 1 and keeps 0 for "OFF". Index 1
    // here therefore matches solo 2.
    fx.fxcombisel->setIndex (1); // "lomid": band 2
    CombinatorPanel panel (slot.type->getIndex(), fx);
    // Binding also writes: a solo found on band 4 is moved to the band chosen in this window.
    panel.bindSlot (slot, 0, slot.type->getIndex());

    // The band chosen here is the one soloed, and the switch is on.
    EXPECT_EQ (soloed.getIndex(), 2);
    EXPECT_TRUE (panel.soloSwitch().getToggleState());
    // Mix to Gain, Ratio among the knobs; the second band's Thr, Gain and Lock; the four switches.
    EXPECT_EQ (shownParameters (panel, slot), (std::vector<int> { 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18 }));
    EXPECT_NE (dynamic_cast<FxRotary*> (panel.controlFor (10)), nullptr);

    // Another band chosen: the band controls move, the solo follows.
    fx.fxcombisel->setIndex (4);
    // This message carries a field of the window state and not a slot parameter, hence the other
    // node kind. Index 4 is band 5, whose parameters begin at 13 + 4 x 3 = 25.
    EXPECT_TRUE (panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectUnit, 1, fx.fxcombisel }));
    EXPECT_EQ (shownParameters (panel, slot), (std::vector<int> { 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25, 26, 27 }));
    EXPECT_EQ (soloed.getIndex(), 5);
    // Solo turned off elsewhere: the switch goes dark.
    soloed.setIndex (0);
    panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, &soloed });
    EXPECT_FALSE (panel.soloSwitch().getToggleState());
    // The state kept for the button has to go out along with the switch itself.
    EXPECT_EQ (fx.fxbtn[CombinatorPanel::soloButton]->getIndex(), 0);

    int16_t values[4 * EffectContent::metersPerSlot] {};
    const ChangeMessage meters = ChangeMessage::meters (MeterStream::effects, values);
    selection.setIndex (2); // "SBC"
    panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, &selection });
    EXPECT_EQ (fx.fxbtn[CombinatorPanel::sbcLight]->getIndex(), 1);
    EXPECT_EQ (fx.fxbtn[CombinatorPanel::peakLight]->getIndex(), 0);
    EXPECT_TRUE (panel.handleMessage (meters));
    // All values are 0, which in this mode lights the middle light of each band, number 10.
    for (int k = 0; k < CombinatorPanel::bands; ++k)
        EXPECT_EQ (panel.meter (k).litBegin(), 10) << k;

    // PEAK at 0 dB on the third band (value 2 + 2 x 2) lights its whole
    // bar; the change of selection darkens all first.
    values[EffectContent::metersPerSlot + 6] = 2048;
    selection.setIndex (1);
    panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, &selection });
    // An end of 0 is an empty run. The old values were drawn for another mode, so the bars stay
    // dark until the next meter message.
    EXPECT_EQ (panel.meter (0).litEnd(), 0);
    EXPECT_TRUE (panel.light (CombinatorPanel::peakLight).getToggleState());
    panel.handleMessage (meters);
    EXPECT_EQ (panel.meter (2).litBegin(), 0);
    EXPECT_EQ (panel.meter (2).litEnd(), CombinatorBandMeter::segments);
    // This band's value is still 0, and silence in PEAK mode starts the run past the last light,
    // so nothing is lit.
    EXPECT_EQ (panel.meter (1).litBegin(), CombinatorBandMeter::segments);
}

// Page 1 binds the same set as the single combinator with band 1 chosen, each parameter moved up
// by 29: 0 becomes 29, 2 becomes 31 and 13 becomes 42.
TEST_F (EffectPanels, TheDualCombinatorsPagesAreItsLayers)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("CMB2"));
    fx.fxcombisel->setIndex (0);
    CombinatorPanel panel (slot.type->getIndex(), fx);
    panel.bindSlot (slot, 1, slot.type->getIndex());
    EXPECT_EQ (shownParameters (panel, slot), (std::vector<int> { 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44 }));

    // Layer B's band meters read the odd values; its MeterSel is its own.
    slot.pars[28 + 29]->setIndex (1); // "PEAK" on layer B
    panel.bindSlot (slot, 1, slot.type->getIndex());
    int16_t values[4 * EffectContent::metersPerSlot] {};
    // The layers alternate: band k, counted from 0, reads 2 + 2k for layer A and 3 + 2k for layer
    // B. Page 1 must therefore ignore the full level at 2 and show those at 3 and 5.
    values[EffectContent::metersPerSlot + 2] = 2048; // layer A's first band
    values[EffectContent::metersPerSlot + 3] = 0;    // layer B's
    values[EffectContent::metersPerSlot + 5] = 2048;
    panel.handleMessage (ChangeMessage::meters (MeterStream::effects, values));
    EXPECT_EQ (panel.meter (0).litBegin(), CombinatorBandMeter::segments);
    EXPECT_EQ (panel.meter (1).litBegin(), 0);
}

// Here the displays are part of the controls themselves, so they are reached through the parameter
// they are bound to.
TEST_F (EffectPanels, TheVintageRoomShowsItsValuesOnDisplaysAndItsLevelsOnBars)
{
    slot.type->setIndex (EffectTypes::typeOfWord ("VRM"));
    VintageRoomPanel panel (slot.type->getIndex());
    slot.pars[5]->setReal (-6.5f);     // Level
    slot.pars[9]->setReal (10400.0f);  // HiCut
    panel.bindSlot (slot, 0, slot.type->getIndex());
    EXPECT_EQ (shownParameters (panel, slot), range (0, 13));

    const auto reads = [&] (int parameter) {
        // A control of another class, or one without a display, yields "none", so the comparison
        // fails with a readable text and no null pointer is followed.
        auto* d = dynamic_cast<SevenSegmentValue*> (panel.controlFor (parameter));
        return d != nullptr && d->getDisplay() != nullptr ? SevenSegDisplay::text (d->getDisplay()->getReading()).toStdString()
                                                           : std::string ("none");
    };
    // Parameters 0 and 1 were not set above, so these two texts are the values the tree starts
    // with.
    EXPECT_EQ (reads (0), "  20");  // RevDelay in ms
    EXPECT_EQ (reads (1), " 2.16"); // Decay in s
    EXPECT_EQ (reads (5), "- 6.5"); // Level in dB, signed
    EXPECT_EQ (reads (9), "10.50"); // HiCut in kHz, the law's step nearest 10400 Hz
    // A missing control would pass this line as well; the list of shown parameters above, which
    // includes 12, rules that out.
    EXPECT_EQ (dynamic_cast<SevenSegmentValue*> (panel.controlFor (12)), nullptr); // Freeze is a switch

    slot.pars[0]->setReal (150.0f);
    panel.handleMessage ({ ChangeType::localChange, (uint8_t) NodeKind::effectParameters, 1, slot.pars[0] });
    EXPECT_EQ (reads (0), " 150");

    int16_t values[4 * EffectContent::metersPerSlot] {};
    const int16_t levels[] = { 0, -256, -5 * 256, -32768 };
    // The four bars read values that do not lie side by side in the slot's block, so the test
    // places each level by this list.
    const int used[] = { 0, 1, 12, 13 };
    for (int k = 0; k < VintageRoomPanel::bars; ++k)
        values[EffectContent::metersPerSlot + used[k]] = levels[k];
    EXPECT_TRUE (panel.handleMessage (ChangeMessage::meters (MeterStream::effects, values)));
    // The same steps as in the level meter's own test: 0 dB gives 0, -1 dB gives 2, -5 dB gives 4
    // and the smallest value gives 20. The bars reach down to the last segment in each case.
    const int first[] = { 0, 2, 4, 20 };
    for (int k = 0; k < VintageRoomPanel::bars; ++k)
    {
        EXPECT_EQ (panel.bar (k).litBegin(), first[k]) << k;
        EXPECT_EQ (panel.bar (k).litEnd(), VintageRoomLevelMeter::segments) << k;
    }
}

} // namespace orva::test
