/*
 * Exercises the graphic EQ and channel details pages from both ends: mouse actions are confirmed
 * in the mixer's own text, and values set with cli() are confirmed on the page. Both pages serve
 * many strips, so show() picks the strip first and the checks then depend on what that strip has.
 * Questions raised by a reset or an insert clash are answered by entries queued beforehand with
 * answerNext(). The last test only walks through the strips at two GUI scales and takes pictures.
 */
#include "ChannelTabsOnTheMixer.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "editors/ChannelDetails.h"
#include "editors/ChannelEq.h"
#include "editors/ChannelGeq.h"
#include "model/Strip.h"
#include "model/NodeKind.h"
#include "model/StripGraphicEq.h"
#include "model/StripGate.h"
#include "model/StripMix.h"
#include "model/StripSend.h"
#include "model/GroupMembership.h"
#include "model/StripInsert.h"
#include "model/EffectSlot.h"
#include "model/StripEq.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/QuestionBox.h"
#include "model/MixerRoot.h"
#include "surface/FaderSection.h"

#include <cstdlib>

namespace orva::test
{

namespace
{
    // Zero-based positions in the mixer's channels. Names such as "/ch/01" and "/bus/1" count from
    // one within their own kind, so "/bus/1" is index 21.
    constexpr int channel1 = 0, auxReturn = 16, bus1 = 21, fxSend1 = 27;
}

/** The graphic EQ and channel details pages of the main window against a
    simulated mixer, driven by real X input; orva-cli is the other client. */
class GeqDetailsOnTheMixer : public ChannelTabsOnTheMixer
{
protected:
    ChannelEq& eq() { return page<ChannelEq> ("eq"); }
    // The graphic EQ is a tab inside the EQ page, so it is reached through eq() and shows only
    // while that strip's EQ mode is GEQ.
    ChannelGeq& geq() { return eq().getGeq(); }
    ChannelDetails& details() { return page<ChannelDetails> ("details"); }
};

TEST_F (GeqDetailsOnTheMixer, GraphicEqBandsReachTheMixerAndFollowAnotherClient)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /bus/1/eq/mode GEQ");
    auto& mode = *mixer().channels[bus1]->eq->mode;
    // Index 1 is GEQ. The mode has to reach the editor before the bus is shown, so that the EQ
    // page opens on the graphic EQ.
    ASSERT_TRUE (runUntil ([&] { return mode.getIndex() == 1; }));
    show (bus1, FaderSection::eqTab);
    ASSERT_TRUE (runUntil ([&] { return geq().isShowing(); }));
    ASSERT_EQ (geq().getStripIndex(), bus1);

    // Dragging the "1k" fader up raises the band on the mixer.
    auto& bands = mixer().channels[bus1]->geq->bands;
    // The 31 bands are third octaves counted from 20 Hz at index 0, which puts 100 Hz at index 7
    // and 1 kHz at index 17.
    auto& k1 = *bands[17];
    const int before = k1.getIndex();
    // A negative distance drags upwards.
    dragSlider (geq().getBandFader (17).getFader(), -30);
    ASSERT_TRUE (runUntil ([&] { return k1.getIndex() > before; })) << k1.getIndex();
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/bus/1/geq/1k") == inFile (k1); }))
        << mixerValues ("/bus/1/geq/1k") << " against " << inFile (k1);
    // Index 30 is 0 dB, the middle of the range.
    EXPECT_EQ (bands[16]->getIndex(), 30) << "the neighbour stays flat";

    // Another client's change moves the fader's cap.
    auto& f100 = geq().getBandFader (7);
    const int capTop = f100.capBounds().getY();
    cli ("set /bus/1/geq/100 -12");
    // The cap moves down for a cut, and down means a larger y.
    ASSERT_TRUE (runUntil ([&] { return f100.capBounds().getY() > capTop + 30; })) << f100.capBounds().getY() - capTop;

    // RESET: cancelled it keeps the bands, confirmed it flattens all 31.
    session().getQuestions().answerNext ("Reset GEQ and lose", 1);
    clickCentre (geq().getResetButton());
    pump (300);
    // The first check shows that mixer and editor agree, the second that the value they agree on
    // is not flat. Together they prove that the cancelled reset changed neither side.
    EXPECT_EQ (mixerValues ("/bus/1/geq/100"), inFile (*bands[7]));
    EXPECT_NE (bands[7]->getIndex(), 30);
    session().getQuestions().answerNext ("Reset GEQ and lose", 0);
    clickCentre (geq().getResetButton());
    // These are the two bands moved above, one by another client and one by a drag, so both must
    // have been reset to read 0.0.
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/bus/1/geq/100") == "0.0" && mixerValues ("/bus/1/geq/1k") == "0.0"; }))
        << mixerValues ("/bus/1/geq/100") << " " << mixerValues ("/bus/1/geq/1k");

    // "PEQ" on this page is the EQ mode, and the tabs follow it.
    auto& buttons = geq().getModeButtons();
    clickCentre (buttons.getButton (0));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/bus/1/eq/mode") == "PEQ"; })) << mixerValues ("/bus/1/eq/mode");
    EXPECT_TRUE (runUntil ([&] { return eq().getTabs().getCurrentTabIndex() == 0; }));

    // An input channel leaves the graphic EQ page as it was.
    show (channel1, FaderSection::eqTab);
    // The page keeps its last strip when the new one has no graphic EQ, so it still points at the
    // bus here.
    EXPECT_EQ (geq().getStripIndex(), bus1);
}

TEST_F (GeqDetailsOnTheMixer, DetailsPageEditsTheMixerAndFollowsAnotherClient)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    // A POST tap shows send 3 as a fader and unlinked buses show sends 1 and 2 as separate faders.
    // The later GRP and link steps need this starting point to be visible changes.
    cli ("set /ch/01/mix/03/tap POST");
    cli ("set /config/buslink/1-2 OFF");
    show (channel1, FaderSection::channelTab);
    ASSERT_TRUE (runUntil ([&] { return details().isShowing() && details().isContentShown(); }));
    auto& strip = *mixer().channels[channel1];

    // A send drag and a DCA click reach the mixer.
    auto& level = *strip.mix->sends[0]->level;
    const int before = level.getIndex();
    auto& sendFader = details().getSendFader (0);
    const auto from = onScreen (sendFader, { 20, sendFader.getHeight() / 2 });
    display.drag (from.x, from.y, from.x + 40, from.y);
    // Only a change is required, not a direction, because the starting level is whatever the mixer
    // holds.
    ASSERT_TRUE (runUntil ([&] { return level.getIndex() != before; }));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/mix/01/level") == inFile (level); }))
        << mixerValues ("/ch/01/mix/01/level") << " against " << inFile (level);

    auto& dca = *strip.grp->dca;
    cli ("set /ch/01/grp/dca 1");
    // The DCA value is a bit mask: 1 is DCA 1 and 2 is DCA 2. The button must be lit as well,
    // since a click acts on what the page shows.
    ASSERT_TRUE (runUntil ([&] { return dca.getIndex() == 1 && details().getDcaButton (0).getToggleState(); }));
    // A plain click replaces the assignment instead of adding to it: the mask goes from 1 to 2,
    // not to 3. A second click on the only assigned DCA clears it to 0.
    clickCentre (details().getDcaButton (1));
    EXPECT_TRUE (runUntil ([&] { return dca.getIndex() == 2 && mixerValues ("/ch/01/grp/dca") == inFile (dca); }))
        << "DCA 2 only: " << mixerValues ("/ch/01/grp/dca");
    clickCentre (details().getDcaButton (1));
    EXPECT_TRUE (runUntil ([&] { return dca.getIndex() == 0 && mixerValues ("/ch/01/grp/dca") == inFile (dca); }))
        << mixerValues ("/ch/01/grp/dca");

    // The auto-mix switches read the groups' names, as everywhere else.
    EXPECT_EQ (details().getAutomixButton (0).getButtonText(), "X");
    EXPECT_EQ (details().getAutomixButton (1).getButtonText(), "Y");
    clickCentre (details().getAutomixButton (1));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/automix/group") == "Y"; }))
        << mixerValues ("/ch/01/automix/group");

    // Another client: the gate picture, a send tap and a bus link.
    const auto columns = details().getGatePicture().getColumns();
    cli ("set /ch/01/gate/thr -30");
    EXPECT_TRUE (runUntil ([&] { return details().getGatePicture().getColumns() != columns; }));
    cli ("set /ch/01/mix/03/tap GRP");
    // With a GRP tap a send has only on and off, so a switch takes the fader's place. Index 2 is
    // send 3.
    EXPECT_TRUE (runUntil ([&] { return details().getGroupSwitch (2).isVisible() && ! details().getSendFader (2).isVisible(); }));
    cli ("set /config/buslink/1-2 ON");
    // For a linked pair the first send's pan takes the place of the second send's fader, and
    // unlinking swaps them back.
    EXPECT_TRUE (runUntil ([&] { return details().getSendPan (0).isVisible() && ! details().getSendFader (1).isVisible(); }));
    cli ("set /config/buslink/1-2 OFF");
    EXPECT_TRUE (runUntil ([&] { return ! details().getSendPan (0).isVisible() && details().getSendFader (1).isVisible(); }));

    // Taking channel 7's insert asks first.
    cli ("set /fx/2/insert ON");
    cli ("set /fx/3/insert OFF");
    cli ("set /ch/07/insert/sel Fx2A");
    auto& sel7 = *mixer().channels[6]->insert->sel;
    // Slot 2's A half is index 3, after OFF, Fx1A and Fx1B. fxUnits counts from zero, so
    // fxUnits[2] is "/fx/3", whose insert value 0 means it works as a send effect.
    ASSERT_TRUE (runUntil ([&] { return sel7.getIndex() == 3 && mixer().fxUnits[2]->insert->getIndex() == 0; }));
    session().getQuestions().answerNext ("Insert position already in use!", 0);
    // Item ids are the parameter index plus one, as a JUCE combo box keeps id 0 for no selection:
    // Fx2A is index 3 and id 4. setSelectedId notifies asynchronously by default, which leaves
    // room for the record handed in below to arrive before the choice is acted on.
    details().getInsertSelector().setSelectedId (4); // "Fx2A"
    // A record of this strip's insert that comes in before the choice's
    // notification leaves the choice alone.
    details().handleChange ({ ChangeType::localChange, NodeKind::insert, channel1, strip.insert->sel });
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/insert/sel") == "Fx2A" && mixerValues ("/ch/07/insert/sel") == "OFF"; }))
        << mixerValues ("/ch/01/insert/sel") << " " << mixerValues ("/ch/07/insert/sel");
    EXPECT_EQ (details().getInsertSelector().getText(), "Fx2A");

    // A slot used as a send effect: Cancel keeps the insert and the send effect.
    session().getQuestions().answerNext ("Side-chain Effect!", 1);
    details().getInsertSelector().setSelectedId (6); // "Fx3A"
    // Cancel here refuses only the switch of slot 3 to insert use; the strip's own choice still
    // goes to the mixer.
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/insert/sel") == "Fx3A"; })) << mixerValues ("/ch/01/insert/sel");
    pump (200);
    EXPECT_EQ (mixer().fxUnits[2]->insert->getIndex(), 0) << "still a send effect";

    // The main LR's insert takes a whole slot: its B half clashes as well.
    cli ("set /lr/insert/sel Fx2");
    // Main LR picks whole slots, so its list is shorter: OFF, Fx1, Fx2, and Fx2 is index 2 instead
    // of 3 or 4.
    ASSERT_TRUE (runUntil ([&] { return mixer().channels[Strip::mainLR]->insert->sel->getIndex() == 2; }));
    session().getQuestions().answerNext ("Insert position already in use!", 0);
    details().getInsertSelector().setSelectedId (5); // "Fx2B"
    // Confirming takes the slot from the other strip, so one choice must produce two changes on
    // the mixer.
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/01/insert/sel") == "Fx2B" && mixerValues ("/lr/insert/sel") == "OFF"; }))
        << mixerValues ("/ch/01/insert/sel") << " " << mixerValues ("/lr/insert/sel");

    // What each kind of strip has.
    show (auxReturn, FaderSection::channelTab);
    EXPECT_TRUE (details().isContentShown());
    // An aux return has sends but no gate or compressor, a bus has a compressor but no sends, and
    // an effect send has no details at all. Main LR has details without a main switch.
    EXPECT_FALSE (details().getGatePicture().isVisible());
    EXPECT_FALSE (details().getCompressorPicture().isVisible());
    EXPECT_TRUE (details().getSendFader (0).isVisible());
    show (bus1, FaderSection::channelTab);
    EXPECT_TRUE (details().getCompressorPicture().isVisible());
    EXPECT_FALSE (details().getSendFader (0).isVisible());
    show (fxSend1, FaderSection::channelTab);
    EXPECT_FALSE (details().isContentShown());
    show (Strip::mainLR, FaderSection::channelTab);
    EXPECT_TRUE (details().isContentShown());
    EXPECT_FALSE (details().getMainSwitch().isVisible());
}

TEST_F (GeqDetailsOnTheMixer, PagesAtBothScales)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /bus/1/eq/mode GEQ");
    cli ("set /lr/eq/mode GEQ");
    // A cut and a boost keep the pictured faders from all standing at 0 dB.
    cli ("set /bus/1/geq/250 -9");
    cli ("set /lr/geq/4k 6");
    pump (300);
    auto& scale = *mixer().localPrefs->guiscale;

    for (float s : { 1.0f, 2.0f })
    {
        scale.setReal (s);
        pump (500);
        const auto suffix = "-scale" + std::to_string ((int) s);

        // The cast gives both pairs the same type, which the braced list needs to be deduced.
        for (auto [strip, name] : { std::pair { bus1, "bus1" }, std::pair { (int) Strip::mainLR, "lr" } })
        {
            show (strip, FaderSection::eqTab);
            // The page may still show the previous strip for a moment, so the strip index is
            // awaited as well before the picture is taken.
            EXPECT_TRUE (runUntil ([&] { return geq().isShowing() && geq().getStripIndex() == strip; })) << name;
            shot (std::string ("geq-") + name + suffix);
        }
        for (auto [strip, name] : { std::pair { channel1, "ch01" }, std::pair { auxReturn, "aux" },
                                    std::pair { bus1, "bus1" }, std::pair { (int) Strip::mainLR, "lr" } })
        {
            show (strip, FaderSection::channelTab);
            EXPECT_TRUE (runUntil ([&] { return details().isShowing() && details().getStripIndex() == strip; })) << name;
            shot (std::string ("details-") + name + suffix);
        }
    }
    scale.setReal (1.0f);
}

} // namespace orva::test
