/*
 * Works the EQ, Gate and Comp tabs with real clicks, drags and keys, and compares what the editor
 * shows and holds with what the mixer reports. A user action runs from widget to parameter to
 * mixer and is read back with mixerValues; a change by the other client runs the opposite way
 * through cli and is awaited in the parameter or the widget. Both directions are asynchronous, so
 * a test first waits for its starting values to arrive and only then acts. The fixture's accessors
 * find the pages, while show picks the strip and tab they display.
 */
#include "ChannelTabsOnTheMixer.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "editors/ChannelCompressor.h"
#include "editors/ChannelEq.h"
#include "editors/ChannelGate.h"
#include "model/Strip.h"
#include "model/SelectedStripState.h"
#include "model/StripCompressor.h"
#include "model/StripGate.h"
#include "model/StripEq.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/EqBand.h"
#include "model/MixerRoot.h"
#include "surface/FaderSection.h"
#include "surface/MainSection.h"

#include <cstdlib>

namespace orva::test
{

namespace
{
    // Strip indices count from zero, unlike the mixer's addresses: channels[0] is /ch/01. The same
    // numbers go to show() and to mixer().channels.
    constexpr int channel1 = 0, bus1 = 21, fxSend1 = 27;
}

/** The EQ, Gate and Comp tabs of the main window against a simulated
    mixer, driven by real X input; orva-cli is the other client. */
class EqPagesOnTheMixer : public ChannelTabsOnTheMixer
{
protected:
    ChannelEq& eq() { return page<ChannelEq> ("eq"); }
    ChannelPeq& peq() { return eq().getPeq(); }
    ChannelGate& gate() { return page<ChannelGate> ("gate"); }
    ChannelCompressor& comp() { return page<ChannelCompressor> ("comp"); }

    /** The on-screen centre of a component, at the GUI scale in force. */
    juce::Point<int> scaledCentre (juce::Component& c)
    {
        const auto s = juce::Desktop::getInstance().getGlobalScaleFactor();
        return (c.getScreenBounds().getCentre().toFloat() * s).roundToInt();
    }

    // Returns what the display really shows in the component's rectangle, so two unequal results
    // prove a visible redraw. The bounds go in without the scale factor that scaledCentre applies,
    // so this is meant for a GUI scale of 1.
    std::vector<unsigned> pixelsOf (juce::Component& c)
    {
        const auto r = c.getScreenBounds();
        return display.capture ({ r.getX(), r.getY(), r.getWidth(), r.getHeight() });
    }
};

TEST_F (EqPagesOnTheMixer, DraggingABandHandleSetsItsFrequencyAndGainOnTheMixer)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    show (channel1, FaderSection::eqTab);
    ASSERT_EQ (peq().getStripIndex(), channel1);
    ASSERT_EQ (peq().getCurve().getHandleCount(), 5) << "four bands and the low cut";

    // The values are type, frequency, gain and Q. Addresses count bands from 1 but the model and
    // the handles count from 0, so /eq/2 is bands[1] here and handle 1 below.
    cli ("set /ch/01/eq/2 PEQ 500 0 2");
    auto& band = *mixer().channels[channel1]->eq->bands[1];
    // The starting indices may only be read once the other client's values have arrived; read
    // earlier, they would belong to the old band and the step counts below would be wrong.
    ASSERT_TRUE (runUntil ([&] { return band.f->getIndex() == band.f->indexForReal (500.0f) && shown (*band.g) == "+0.00"; }));
    pump (100);
    const int fBefore = band.f->getIndex();
    const int qBefore = band.q->getIndex();

    // Ten motion events of 7 pixels right and 2 up: 201 steps span the
    // 700-pixel curve, so 20 steps of frequency; two pixels up are 0.5 dB.
    auto& handle = peq().getCurve().getHandle (1);
    const auto from = onScreen (handle, { 20, 20 });
    display.drag (from.x, from.y, from.x + 70, from.y - 20);
    pump (100);

    // 201 steps have 200 gaps, so 700 pixels make 3.5 pixels a step, and 70 pixels to the right
    // are 20 steps. Counting in indices keeps the check free of rounding in the frequency itself.
    ASSERT_TRUE (runUntil ([&] { return band.f->getIndex() == fBefore + 20; })) << band.f->getIndex() - fBefore;
    // 20 pixels up are ten times two pixels, each worth 0.5 dB: from +0.00 to +5.00.
    EXPECT_TRUE (runUntil ([&] { return shown (*band.g) == "+5.00"; })) << shown (*band.g);
    EXPECT_EQ (band.q->getIndex(), qBefore) << "a plain drag leaves the Q alone";
    EXPECT_EQ (session().getLocal().chan->eqband->getIndex(), 1) << "the dragged band is selected";
    // The frequency text is built from the editor's own parameter, so this checks that both sides
    // agree; the step count above has already pinned the value itself.
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/eq/2") == "PEQ " + inFile (*band.f) + " +5.00 2.0"; }))
        << mixerValues ("/ch/01/eq/2");

    // The handle followed the value that came back: it sits on the new gain.
    EXPECT_TRUE (runUntil ([&] { return handle.getBounds().getCentreY() < peq().getCurve().getHeight() / 2 - 10; }));

    // Ctrl with a vertical drag and the wheel step the Q instead; the wheel
    // up (a higher index) widens the band.
    const auto at = onScreen (handle, { 20, 20 });
    display.holdKey ("Control_L", true);
    display.drag (at.x, at.y, at.x, at.y + 20);
    display.holdKey ("Control_L", false);
    // 20 pixels down raise the Q index by 10, so one step takes two pixels. The gain has to stay
    // at +5.00, although the same movement without Ctrl would change it.
    ASSERT_TRUE (runUntil ([&] { return band.q->getIndex() == qBefore + 10; })) << band.q->getIndex() - qBefore;
    EXPECT_EQ (shown (*band.g), "+5.00");
    // The Ctrl key's release is taken in before the wheel turns. On a loaded
    // machine a notch right after the drag can still go unseen: turn again
    // until one is taken, then one notch must be one step.
    pump (300);
    // The loop ends as soon as the Q leaves qBefore + 10, so a notch that was taken is not
    // followed by another. The wait's result is ignored on purpose: the exact check for qBefore +
    // 11 after the loop decides, and fails both when no notch was seen and when one moved two
    // steps.
    for (int attempt = 0; attempt < 3 && band.q->getIndex() == qBefore + 10; ++attempt)
    {
        const auto wheelAt = onScreen (handle, { 20, 20 });
        // X reports the wheel as buttons: 4 is one notch up.
        display.click (wheelAt.x, wheelAt.y, 4);
        runUntil ([&] { return band.q->getIndex() != qBefore + 10; }, 2000);
    }
    EXPECT_TRUE (runUntil ([&] { return band.q->getIndex() == qBefore + 11; })) << band.q->getIndex() - qBefore;
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/eq/2/q") == inFile (*band.q); }))
        << mixerValues ("/ch/01/eq/2/q") << " against " << inFile (*band.q);
    shot ("eq-ch01-dragged");
}

// The switch has no counterpart on the mixer: off means that the band's gain is sent as 0 dB while
// the old gain waits in the editor's local cheqgain. Each part of this test starts from the state
// that the one before it left, so their order matters.
TEST_F (EqPagesOnTheMixer, BandSwitchParksTheGainAndGivesItBack)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    show (channel1, FaderSection::eqTab);
    cli ("set /ch/01/eq/3 PEQ 2k 6 2");
    auto& gain = *mixer().channels[channel1]->eq->bands[2]->g;
    ASSERT_TRUE (runUntil ([&] { return shown (gain) == "+6.00"; }));

    auto& onOff = peq().getBandSwitch (2);
    ASSERT_TRUE (onOff.getToggleState());
    clickCentre (onOff);
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/eq/3/g") == "+0.00"; })) << mixerValues ("/ch/01/eq/3/g");
    EXPECT_FALSE (onOff.getToggleState()) << "the band is parked";
    // The 6 dB now exist only in the editor's local state, since the mixer already reports +0.00.
    // Switching on again moves them back and leaves 0 here.
    EXPECT_FLOAT_EQ (session().getLocal().chan->cheqgain[2]->realValue(), 6.0f);

    clickCentre (onOff);
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/eq/3/g") == "+6.00"; })) << mixerValues ("/ch/01/eq/3/g");
    EXPECT_TRUE (onOff.getToggleState());
    EXPECT_FLOAT_EQ (session().getLocal().chan->cheqgain[2]->realValue(), 0.0f);

    // Parked, a look at the Gate tab and back: the gain is still parked.
    clickCentre (onOff);
    ASSERT_TRUE (runUntil ([&] { return shown (gain) == "+0.00"; }));
    // Only the tab changes here, not the strip, and that must not drop the parked gain.
    show (channel1, FaderSection::gateTab);
    show (channel1, FaderSection::eqTab);
    EXPECT_FALSE (onOff.getToggleState());
    clickCentre (onOff);
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/eq/3/g") == "+6.00"; })) << mixerValues ("/ch/01/eq/3/g");

    // Parked, then another strip: the parked gain is forgotten and the band
    // stays at 0 dB.
    clickCentre (onOff);
    ASSERT_TRUE (runUntil ([&] { return shown (gain) == "+0.00"; }));
    // Index 1 is channel 2. The way back to channel 1 finds nothing parked, so the switch shows on
    // although the gain is 0 dB.
    show (1, FaderSection::eqTab);
    show (channel1, FaderSection::eqTab);
    EXPECT_TRUE (onOff.getToggleState());
    clickCentre (onOff);
    // The gain is expected to stay as it is, so there is no change that runUntil could wait for. A
    // fixed pause gives a wrong value time to reach the mixer before it is read.
    pump (300);
    EXPECT_EQ (mixerValues ("/ch/01/eq/3/g"), "+0.00");

    // RESET, confirmed, gives the strip the default four bands; cancelled,
    // it changes nothing.
    cli ("set /ch/01/eq/1 LCut 300 3 5");
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/eq/1/type") == "LCut"; }));
    // The answer is queued before the click that raises the question. Answer 1 cancels and 0
    // confirms.
    session().getQuestions().answerNext ("Reset all bands and ", 1);
    clickCentre (peq().getResetButton());
    pump (300);
    EXPECT_EQ (mixerValues ("/ch/01/eq/1/type"), "LCut");
    session().getQuestions().answerNext ("Reset all bands and ", 0);
    clickCentre (peq().getResetButton());
    const auto& bands = mixer().channels[channel1]->eq->bands;
    // The text takes its frequency from the editor's parameter and would match at any frequency on
    // which both sides agree. The comparison with the index for 125 Hz ties it to the default.
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/eq/1") == "PEQ " + inFile (*bands[0]->f) + " +0.00 2.0"
                                        && bands[0]->f->getIndex() == bands[0]->f->indexForReal (125.0f); }))
        << mixerValues ("/ch/01/eq/1");
    EXPECT_EQ (mixerValues ("/ch/01/eq/4/type"), "HShv");
}

// The starting values differ from what the presets set (EXP2 against EXP4, ratio 2.0 against 4.0),
// so a preset that never arrived cannot pass for one that did.
TEST_F (EqPagesOnTheMixer, PresetsReachTheMixerOnlyWhenConfirmed)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /ch/01/gate OFF EXP2 -50 10");
    cli ("set /ch/01/dyn/ratio 2.0");
    show (channel1, FaderSection::gateTab);
    ASSERT_TRUE (gate().hasSection());

    session().getQuestions().answerNext ("Load gate preset? ", 1); // Cancel
    clickCentre (gate().getPresetButton (0));
    pump (300);
    EXPECT_EQ (mixerValues ("/ch/01/gate/mode"), "EXP2");

    session().getQuestions().answerNext ("Load gate preset? ", 0);
    clickCentre (gate().getPresetButton (1));
    // Only the filter is waited for. Mode and threshold are read once afterwards, so they must
    // have reached the mixer by the time the filter has.
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/gate/filter") == "ON 3.0 479.8"; })) << mixerValues ("/ch/01/gate/filter");
    EXPECT_EQ (mixerValues ("/ch/01/gate/mode"), "EXP4");
    EXPECT_EQ (mixerValues ("/ch/01/gate/thr"), "-56.0");
    shot ("gate-ch01-preset");

    show (channel1, FaderSection::compTab);
    session().getQuestions().answerNext ("Load compressor preset? ", 0);
    clickCentre (comp().getPresetButton (0));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/dyn/ratio") == "4.0"; })) << mixerValues ("/ch/01/dyn/ratio");
    EXPECT_EQ (mixerValues ("/ch/01/dyn/filter/on"), "OFF");
    shot ("comp-ch01-preset");
}

// A built-in preset is one step, like a preset file: one Ctrl+Z gives the
// mixer back the whole gate, or every band the reset set.
TEST_F (EqPagesOnTheMixer, OneCtrlZTakesBackAWholeGatePresetOrEqReset)
{
    ASSERT_TRUE (connect());
    cli ("set /ch/01/gate OFF EXP2 -50 10");
    cli ("set /ch/01/eq/1 LCut 300 3 5");
    cli ("set /ch/01/eq/3 HShv 5k 6 2");
    // Band 3 was set last, so its arrival is the sign that the settings before the preset are in.
    // An undo can only be compared with a state that has settled.
    ASSERT_TRUE (runUntil ([&] { return shown (*mixer().channels[channel1]->eq->bands[2]->type) == "HShv"; }));
    // The Return before each undo goes to an alert, so the main window takes the focus again
    // before it is sent the keys.
    auto ctrlZ = [&] {
        focusMainWindow();
        display.key ("z", { "Control_L" });
    };

    show (channel1, FaderSection::gateTab);
    const auto gateBefore = mixerValues ("/ch/01/gate") + mixerValues ("/ch/01/gate/filter");
    // Answered with the keyboard: no mouse button holds the values together.
    clickCentre (gate().getPresetButton (1));
    // Return may only be sent once the alert is open; sent earlier, it would not answer the
    // question.
    ASSERT_TRUE (runUntil ([] { return openAlert ("Load gate preset? ") != nullptr; }));
    display.key ("Return");
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/gate/filter") == "ON 3.0 479.8"; }));
    ctrlZ();
    // Declared outside the lambda so that a failure prints the last text read from the mixer.
    std::string now;
    EXPECT_TRUE (runUntil ([&] {
        return (now = mixerValues ("/ch/01/gate") + mixerValues ("/ch/01/gate/filter")) == gateBefore;
    })) << now;

    show (channel1, FaderSection::eqTab);
    // Bands 1 and 3 are the two that were given values of their own. One undo must restore both,
    // which it could not if each band were a step of its own.
    const auto eqBefore = mixerValues ("/ch/01/eq/1") + mixerValues ("/ch/01/eq/3");
    clickCentre (peq().getResetButton());
    ASSERT_TRUE (runUntil ([] { return openAlert ("Reset all bands and ") != nullptr; }));
    display.key ("Return");
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/eq/3/type") == "PEQ"; }));
    ctrlZ();
    EXPECT_TRUE (runUntil ([&] { return (now = mixerValues ("/ch/01/eq/1") + mixerValues ("/ch/01/eq/3")) == eqBefore; }))
        << now;
}

TEST_F (EqPagesOnTheMixer, AnotherClientsChangeMovesTheHandleAndRedrawsCurveAndThumbnail)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /lr/eq/on ON");
    cli ("set /lr/eq/3 PEQ 1k 0 2");
    show (Strip::mainLR, FaderSection::eqTab);
    ASSERT_EQ (peq().getCurve().getHandleCount(), 6);
    auto& main = page<MainSection> ("main");
    auto& thumbnail = main.getMasterColumn().getEqThumbnail();
    ASSERT_TRUE (runUntil ([&] { return thumbnail.isShowing(); }));
    // Lets pending drawing finish, so that a later difference in pixels comes from the new gain
    // and not from the page still being painted.
    pump (300);

    auto& handle = peq().getCurve().getHandle (2);
    const int handleTop = handle.getY();
    const auto curveBefore = pixelsOf (peq().getCurve());
    const auto thumbnailBefore = pixelsOf (thumbnail);

    cli ("set /lr/eq/3/g 12");
    // Y grows downwards, so a higher gain makes the handle's top smaller: from 0 to 12 dB it has
    // to rise by more than 40 pixels.
    ASSERT_TRUE (runUntil ([&] { return handle.getY() < handleTop - 40; })) << handle.getY() - handleTop;
    EXPECT_TRUE (runUntil ([&] { return pixelsOf (peq().getCurve()) != curveBefore; })) << "the large curve redrew";
    EXPECT_TRUE (runUntil ([&] { return pixelsOf (thumbnail) != thumbnailBefore; })) << "the thumbnail redrew";

    // The gate and compressor curves follow another client too.
    show (Strip::mainLR, FaderSection::compTab);
    // Taken after the tab shows main LR, so the columns can only differ because of the threshold
    // and not because of a change of strip.
    const auto columns = comp().getTransferCurve().getColumns();
    cli ("set /lr/dyn/thr -40");
    EXPECT_TRUE (runUntil ([&] { return comp().getTransferCurve().getColumns() != columns; }));
}

TEST_F (EqPagesOnTheMixer, EachStripShowsTheEditorsItHas)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    auto& scale = *mixer().localPrefs->guiscale;

    for (float s : { 1.0f, 2.0f })
    {
        scale.setReal (s);
        pump (500);
        // Gives "-scale1" and "-scale2", which keeps the screenshots of the two rounds apart.
        const auto suffix = "-scale" + std::to_string ((int) s);

        show (channel1, FaderSection::eqTab);
        EXPECT_EQ (eq().getTabs().getNumTabs(), 1);
        EXPECT_TRUE (peq().getLowCutButton().isVisible());
        EXPECT_FALSE (peq().getModeButtons().isVisible());
        shot ("eq-ch01" + suffix);
        show (channel1, FaderSection::gateTab);
        EXPECT_TRUE (gate().getSwitch().isVisible());
        shot ("gate-ch01" + suffix);
        show (channel1, FaderSection::compTab);
        EXPECT_TRUE (comp().getKeySource().isVisible());
        shot ("comp-ch01" + suffix);

        show (bus1, FaderSection::eqTab);
        // The three tabs are the bus's EQ modes, PEQ, GEQ and TEQ. A bus has six handles and no
        // low cut button, where a channel has four bands and the low cut.
        EXPECT_EQ (eq().getTabs().getNumTabs(), 3);
        EXPECT_EQ (peq().getCurve().getHandleCount(), 6);
        EXPECT_FALSE (peq().getLowCutButton().isVisible());
        EXPECT_TRUE (peq().getModeButtons().isVisible());
        shot ("eq-bus1" + suffix);
        show (bus1, FaderSection::gateTab);
        // The Gate tab can be opened for a strip without a gate; the page then stays up with its
        // controls hidden.
        EXPECT_FALSE (gate().hasSection());
        EXPECT_FALSE (gate().getSwitch().isVisible()) << "a bus has no gate";
        shot ("gate-bus1" + suffix);
        show (bus1, FaderSection::compTab);
        EXPECT_TRUE (comp().getSwitch().isVisible());
        shot ("comp-bus1" + suffix);
    }
    // The checks in the loop are EXPECTs, which let the test run on after a failure, so a failed
    // one does not keep the scale from being put back.
    scale.setReal (1.0f);

    show (Strip::mainLR, FaderSection::compTab);
    EXPECT_TRUE (comp().getSwitch().isVisible());
    EXPECT_FALSE (comp().getKeySource().isVisible()) << "main LR has no key source";
    show (fxSend1, FaderSection::eqTab);
    EXPECT_EQ (eq().getTabs().getNumTabs(), 0) << "effect sends have no EQ";
    show (fxSend1, FaderSection::compTab);
    EXPECT_FALSE (comp().getSwitch().isVisible());
}

TEST_F (EqPagesOnTheMixer, AutoTimeHidesTheTimingAndTheEqModeFollowsTheTabs)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /ch/01/dyn/auto OFF");
    show (channel1, FaderSection::compTab);
    ASSERT_TRUE (runUntil ([&] { return comp().getEnvelope().isVisible(); }));

    // The switch was set to OFF and the envelope seen first, so this click can only turn it on.
    // The second click checks the way back.
    clickCentre (comp().getAutoTime());
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/dyn/auto") == "ON"; }));
    EXPECT_TRUE (runUntil ([&] { return ! comp().getEnvelope().isVisible(); }));
    clickCentre (comp().getAutoTime());
    EXPECT_TRUE (runUntil ([&] { return comp().getEnvelope().isVisible(); }));

    // The EQ tabs of a bus are its EQ mode, both ways.
    cli ("set /bus/1/eq/mode PEQ");
    show (bus1, FaderSection::eqTab);
    auto& bar = eq().getTabs().getTabbedButtonBar();
    // Tab indices follow the modes: 0 is PEQ, 1 GEQ and 2 TEQ. The click has to change the mixer's
    // mode, and the modes set by the other client below have to move the tabs.
    clickCentre (*bar.getTabButton (1));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/bus/1/eq/mode") == "GEQ"; })) << mixerValues ("/bus/1/eq/mode");
    cli ("set /bus/1/eq/mode TEQ");
    EXPECT_TRUE (runUntil ([&] { return eq().getTabs().getCurrentTabIndex() == 2; }));
    cli ("set /bus/1/eq/mode PEQ");
    EXPECT_TRUE (runUntil ([&] { return eq().getTabs().getCurrentTabIndex() == 0; }));
}

} // namespace orva::test
