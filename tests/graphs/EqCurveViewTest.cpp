#include "GraphsTestSupport.h"

#include "graphs/EqCurveView.h"
#include "controls/Palette.h"
#include "graphs/CurveView.h"
#include "model/Strip.h"
#include "model/StripEq.h"
#include "model/StripPreamp.h"
#include "model/EditorPreferences.h"
#include "model/EqBand.h"
#include "model/NodeKind.h"

using namespace orva;
using namespace orva::test;

namespace
{
    class EqCurve : public EditorFixture
    {
    protected:
        EqCurve()
        {
            // Every band of channel 3 and bus 2 at a known place.
            for (int strip : { 2, 22 })
                for (auto* b : bands (strip))
                {
                    b->type->setIndex (EqSection::peak);
                    b->f->setIndex (100);
                    b->g->setIndex (60);   // 0 dB
                    b->q->setIndex (30);
                }
            channel (2).preamp->hpf->setIndex (50);
            sink.records.clear();

            hosted (curve).setBounds (0, 0, 700, 180);
        }

        Strip& channel (int strip) { return *root->channels[strip]; }
        EqBand& band (int strip, int b) { return *channel (strip).eq->bands[b]; }
        std::vector<EqBand*> bands (int strip)
        {
            auto& eq = *channel (strip).eq;
            return { eq.bands, eq.bands + eq.bandCount };
        }

        /** The editor's curve on a strip, as the EQ page shows it. */
        void showInEditor (int strip, int handles)
        {
            local->chan->selidx->setIndex (strip);
            curve.showStrip (strip);
            curve.setHandleCount (handles);
            sink.records.clear();
        }

        juce::Point<float> centreOf (int b) { return curve.getHandle (b).getBounds().getCentre().toFloat(); }

        EqCurveView curve { *root, local->chan };
    };
}

//==============================================================================
TEST_F (EqCurve, FollowsOnlyTheRecordsOfItsOwnStrip)
{
    curve.showStrip (2);
    EXPECT_EQ (curve.getStripIndex(), 2);
    EXPECT_EQ (curve.getMode(), 0);

    // Another strip's band, a fader of its own strip: not for the curve.
    band (3, 1).g->setIndex (100);
    band (22, 0).g->setIndex (100);
    param ("/ch/03/mix/fader").setIndex (500);
    EXPECT_EQ (deliverTo (curve), 0);
    EXPECT_EQ (curve.getResponse().bandGain[1], 0.0f);

    band (2, 1).g->setIndex (100);     // +10 dB
    band (2, 3).type->setIndex (EqSection::highShelf);
    EXPECT_EQ (deliverTo (curve), 2);
    EXPECT_EQ (curve.getResponse().bandGain[1], 10.0f);
    EXPECT_NEAR (curve.responseDb (curve.getResponse().bandFrequency[1]), 20.0, 0.05);

    channel (2).preamp->hpf->setIndex (100);
    EXPECT_EQ (deliverTo (curve), 1);
    EXPECT_NEAR (curve.getResponse().bandFrequency[4], 400.0f, 0.01f);

    channel (2).eq->on->setIndex (1);
    channel (2).preamp->hpon->setIndex (1);
    EXPECT_EQ (deliverTo (curve), 2);
    EXPECT_EQ (curve.getMode(), 3);

    // Records that are no parameter changes (meter blocks, ticks) are ignored
    // even when their bytes happen to match.
    ChangeMessage tick { ChangeType::tick, NodeKind::eqBand, 2, channel (2).eq->bands[0]->g };
    EXPECT_FALSE (curve.refreshFor (tick));

    // The mixer strip's thumbnail shows the EQ in colour while it is off.
    channel (2).eq->on->setIndex (0);
    deliverTo (curve);
    EXPECT_EQ (curve.getMode(), 2);
    curve.setEqAlwaysOn (true);
    EXPECT_EQ (curve.getMode(), 3);
}

TEST_F (EqCurve, AStripWithoutEqShowsAFlatLine)
{
    curve.showStrip (22);
    curve.showStrip (28);   // an effect send
    for (const auto& s : curve.getResponse().sections)
        EXPECT_TRUE (s.isPassThrough());

    band (22, 0).g->setIndex (120);
    EXPECT_EQ (deliverTo (curve), 0);
}

TEST_F (EqCurve, HandlesSitOnTheirBandsAndFollowTheCount)
{
    channel (2).preamp->hpf->setIndex (100);
    band (2, 1).g->setIndex (120);    // +15 dB
    band (2, 2).f->setIndex (0);      // 20 Hz
    showInEditor (2, 5);

    for (int b = 0; b < EqCurveView::handleSlots; ++b)
        EXPECT_EQ (curve.getHandle (b).isVisible(), b < 5) << b;

    // Centred on the band's frequency and on its gain: +15 dB is 3/8 of the
    // height above the middle.
    EXPECT_EQ (centreOf (2), juce::Point<float> (0.0f, 90.0f));
    EXPECT_EQ (centreOf (1).y, 22.0f);   // 67.5 pixels up, cut to whole pixels
    EXPECT_NEAR (centreOf (1).x, 700.0f * EqResponse::frequencyToPosition (band (2, 1).f->realValue()), 1.0f);
    // Handle 4 is the low cut, on the 0 dB line.
    EXPECT_NEAR (centreOf (4).x, 700.0f * EqResponse::frequencyToPosition (400.0f), 1.0f);
    EXPECT_EQ (centreOf (4).y, 90.0f);

    curve.setHandleCount (0);
    for (int b = 0; b < EqCurveView::handleSlots; ++b)
        EXPECT_FALSE (curve.getHandle (b).isVisible());
}

//==============================================================================
TEST_F (EqCurve, DraggingEditsTheBandThroughTheTree)
{
    showInEditor (2, 5);
    auto& b = band (2, 1);
    Mouse mouse (curve.getHandle (1));
    const auto start = juce::Point<float> (20.0f, 20.0f);

    struct Step { float dx, dy; bool ctrl; int df, dg, dq; };
    const Step steps[] = {
        { 0, 1, false, 0, 0, 0 },      // one pixel of jitter does nothing
        { 0, 3, false, 0, -2, 0 },     // three pixels down: -0.5 dB, the third pixel is dropped
        { 0, -4, false, 0, 4, 0 },     // four up: +1 dB
        { 0, 6, true, 0, 0, 3 },       // with Ctrl the Q widens by three steps
        { 140, 0, false, 40, 0, 0 },   // 140 pixels: 40.2 frequency steps
        { -210, 0, false, -60, 0, 0 }, // the 0.2 left over counts in the next drag
    };

    for (const auto& s : steps)
    {
        const int f = b.f->getIndex(), g = b.g->getIndex(), q = b.q->getIndex();
        const auto mods = s.ctrl ? juce::ModifierKeys (juce::ModifierKeys::ctrlModifier) : juce::ModifierKeys();
        mouse.down (start, mods);
        mouse.drag (start.translated (s.dx, s.dy), mods);
        mouse.up (start.translated (s.dx, s.dy), mods);

        EXPECT_EQ (b.f->getIndex() - f, s.df) << s.dx << "," << s.dy;
        EXPECT_EQ (b.g->getIndex() - g, s.dg) << s.dx << "," << s.dy;
        EXPECT_EQ (b.q->getIndex() - q, s.dq) << s.dx << "," << s.dy;
    }

    EXPECT_EQ (local->chan->eqband->getIndex(), 1);
    EXPECT_EQ (curve.getFrontBand(), 1);
    // The curve itself waits for the records.
    EXPECT_EQ (curve.getResponse().bandGain[1], 0.0f);
    deliverTo (curve);
    EXPECT_FLOAT_EQ (curve.getResponse().bandGain[1], 0.5f);
}

TEST_F (EqCurve, SmallDragsAccumulateAndTheFullWidthCoversEveryStep)
{
    showInEditor (22, 6);
    auto& b = band (22, 4);
    Mouse mouse (curve.getHandle (4));

    // Seven single pixels at 201/700 steps a pixel make two steps.
    mouse.down ({ 20, 20 });
    for (int x = 1; x <= 7; ++x)
        mouse.drag ({ 20.0f + (float) x, 20.0f });
    mouse.up ({ 27, 20 });
    EXPECT_EQ (b.f->getIndex(), 102);

    // Within one drag: three pixels make one gain step, and the fourth
    // does not complete a second one with the third.
    const int g = b.g->getIndex();
    mouse.down ({ 20, 20 });
    mouse.drag ({ 20, 23 });
    EXPECT_EQ (b.g->getIndex(), g - 2);
    mouse.drag ({ 20, 24 });
    EXPECT_EQ (b.g->getIndex(), g - 2);
    mouse.drag ({ 20, 25 });
    EXPECT_EQ (b.g->getIndex(), g - 4);
    mouse.up ({ 20, 25 });

    b.f->setIndex (0);
    mouse.down ({ 20, 20 });
    mouse.drag ({ 720, 20 });
    mouse.up ({ 720, 20 });
    EXPECT_EQ (b.f->getIndex(), 200);   // 201 steps, held at the top
}

TEST_F (EqCurve, TheLowCutHandleMovesOnlySideways)
{
    showInEditor (2, 5);
    auto& hpf = *channel (2).preamp->hpf;
    Mouse mouse (curve.getHandle (4));

    mouse.dragBy ({ 20, 20 }, 30.0f);
    mouse.dragBy ({ 20, 20 }, -30.0f, juce::ModifierKeys (juce::ModifierKeys::ctrlModifier));
    EXPECT_EQ (hpf.getIndex(), 50);
    for (auto* b : bands (2))
        EXPECT_EQ (b->g->getIndex(), 60);

    // 100 pixels at 201/700 × 1.15 steps each.
    mouse.down ({ 20, 20 });
    mouse.drag ({ 120, 20 });
    mouse.up ({ 120, 20 });
    EXPECT_EQ (hpf.getIndex(), 50 + 33);
    EXPECT_EQ (band (2, 4 - 1).f->getIndex(), 100);
    EXPECT_EQ (local->chan->eqband->getIndex(), 4);
}

TEST_F (EqCurve, WheelStepsTheQUnlessSwitchedOff)
{
    showInEditor (2, 5);
    auto& q = *band (2, 0).q;
    Mouse mouse (curve.getHandle (0));

    mouse.wheel ({ 20, 20 }, -0.5f);
    EXPECT_EQ (q.getIndex(), 29);  // higher Q
    mouse.wheel ({ 20, 20 }, 0.5f);
    mouse.wheel ({ 20, 20 }, 0.5f);
    EXPECT_EQ (q.getIndex(), 31);
    EXPECT_EQ (local->chan->eqband->getIndex(), 0);

    // The low cut has no Q.
    Mouse (curve.getHandle (4)).wheel ({ 20, 20 }, 0.5f);
    EXPECT_EQ (local->chan->eqband->getIndex(), 4);

    root->localPrefs->mousewheeloff->setIndex (1);
    sink.records.clear();
    mouse.wheel ({ 20, 20 }, 0.5f);
    EXPECT_EQ (q.getIndex(), 31);
    EXPECT_TRUE (sink.records.empty());
}

TEST_F (EqCurve, RealPointerDragMovesTheBandAndTheHandleFollows)
{
    ASSERT_NE (xSession, nullptr);
    band (2, 1).f->setIndex (60);   // apart from the other handles
    showInEditor (2, 5);

    juce::Component window;
    window.setOpaque (true);
    window.setBounds (100, 100, 700, 180);
    window.addAndMakeVisible (curve);
    window.addToDesktop (0);
    window.setVisible (true);
    ASSERT_TRUE (XSession::waitUntil ([&] { pumpMessages (20); return window.isShowing() && window.getPeer() != nullptr; },
                                      std::chrono::milliseconds (3000)));
    pumpMessages (300);

    auto& b = band (2, 1);
    const auto handle = curve.getHandle (1).getScreenBounds().getCentre();
    // 70 pixels right and 20 up, in ten moves of the pointer.
    xSession->drag (handle.x, handle.y, handle.x + 70, handle.y - 20);
    pumpMessages (300);

    EXPECT_EQ (b.f->getIndex(), 60 + 20);
    EXPECT_EQ (b.g->getIndex(), 60 + 20);   // +5 dB
    EXPECT_EQ (local->chan->eqband->getIndex(), 1);
    EXPECT_EQ (b.q->getIndex(), 30);

    const auto before = curve.getHandle (1).getBounds().getCentre();
    deliverTo (curve);
    const auto after = curve.getHandle (1).getBounds().getCentre();
    EXPECT_NEAR (after.x - before.x, 70, 2);
    EXPECT_NEAR (after.y - before.y, -22, 1);   // 5 dB of 40 over 180 pixels

    window.removeFromDesktop();
}

//==============================================================================
TEST_F (EqCurve, LargeCurveDrawsGridCurveAndFill)
{
    band (22, 2).g->setIndex (120);   // +15 dB at 1 kHz
    band (22, 2).f->setIndex (114);
    channel (22).eq->on->setIndex (1);
    curve.showStrip (22);
    curve.setHandleCount (0);

    const auto image = snapshot (curve);
    const auto grid = juce::Colour (Palette::curveGrid);
    const auto black = juce::Colour (Palette::curveBackground);

    // A vertical grid line at 100 Hz; horizontal ones every 5 dB.
    const int x100 = (int) (EqResponse::frequencyToPosition (100.0f) * 700.0f);
    EXPECT_EQ (image.getPixelAt (x100, 120), grid);
    EXPECT_EQ (image.getPixelAt (30, 22), grid);
    EXPECT_EQ (image.getPixelAt (30, 45), grid);
    EXPECT_EQ (image.getPixelAt (30, 100), black);

    // The peak: stroked at its top in the accent, filled below down to the middle.
    const int xPeak = (int) (EqResponse::frequencyToPosition (band (22, 2).f->realValue()) * 700.0f);
    const float top = curve.getResponse().gainToY (15.0f, 180.0f);
    EXPECT_TRUE (isNear (image.getPixelAt (xPeak, (int) top), juce::Colour (Palette::accent), 40));
    EXPECT_TRUE (isNear (image.getPixelAt (xPeak, 60), black.interpolatedWith (juce::Colour (Palette::accent), 0.5f), 6));
    EXPECT_EQ (image.getPixelAt (xPeak, 100), black);
}

TEST_F (EqCurve, OffEqIsGreyAndTheLowCutAloneHasItsOwnColour)
{
    channel (2).preamp->hpon->setIndex (1);
    channel (2).preamp->hpf->setIndex (10);   // 27 Hz
    curve.showStrip (2);
    ASSERT_EQ (curve.getMode(), 2);
    curve.setFillMode (EqCurveView::strokeOnly);

    const auto image = snapshot (curve);
    // At 20 Hz the low cut is far down; the bands (flat) lie on the 0 dB line in grey.
    const int xMid = 500;
    EXPECT_GT (countInColumn (image, xMid, juce::Colour (Palette::inactive), 30), 0);
    EXPECT_GT (countInColumn (image, 3, juce::Colour (Palette::lowCutCurve), 40), 0);
    EXPECT_EQ (countInColumn (image, 3, juce::Colour (Palette::accent), 40), 0);
}

TEST_F (EqCurve, ThumbnailHasTheCentreLineAndBorderButNoGrid)
{
    EqCurveView thumb (*root);
    thumb.setBounds (0, 0, 43, 32);
    thumb.setFillMode (EqCurveView::fillOnly);
    thumb.showStrip (22);

    const auto image = snapshot (thumb);
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (Palette::outline));
    EXPECT_EQ (image.getPixelAt (42, 20), juce::Colour (Palette::outline));
    EXPECT_EQ (image.getPixelAt (20, 16), juce::Colour (Palette::curveGrid));
    EXPECT_EQ (image.getPixelAt (20, 8), juce::Colour (Palette::curveBackground));

    // 200 pixels wide is still no grid; 201 is.
    for (int width : { 200, 201 })
    {
        EqCurveView c (*root);
        c.setBounds (0, 0, width, 100);
        c.showStrip (22);
        const int x100 = (int) (EqResponse::frequencyToPosition (100.0f) * (float) width);
        EXPECT_EQ (snapshot (c).getPixelAt (x100, 10) == juce::Colour (Palette::curveGrid), width > 200) << width;
    }
}
