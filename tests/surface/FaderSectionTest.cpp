#include "SurfaceEditor.h"

#include "app/EditorSession.h"
#include "app/MainWindow.h"
#include "model/Strip.h"
#include "model/StripConfig.h"
#include "model/StripMix.h"
#include "model/StripSend.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/GroupMembership.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "net/NetworkState.h"
#include "surface/FaderSection.h"

namespace orva::test
{

namespace
{
    constexpr unsigned red = 0xfb3333, muteRed = 0xff4242;
    constexpr int fullDrag = 164; // a 200-pixel channel fader: height - 36

    bool levelShown (ChannelStrip& s)
    {
        auto& m = s.getFader().getLevelMeter (0);
        return m.getUnlitOffset() < (float) m.getHeight();
    }
}

using FaderSectionOnTheMixer = SurfaceEditor;

TEST_F (FaderSectionOnTheMixer, DraggingAStripsFaderMovesThatChannelsFaderOnTheMixer)
{
    ASSERT_TRUE (connect()) << readFile ((dataDir / "mixer.log").string());
    auto& strip = section().getStrip (4);
    auto* fader = session().getMixer().channels[4]->mix->fader;
    ASSERT_EQ (strip.getFader().getFaderParameter(), fader);
    const int before = fader->getIndex();

    dragSlider (strip.getFader().getFaderSlider(), -fullDrag / 2);

    ASSERT_TRUE (runUntil ([&] { return fader->getIndex() != before; }));
    pump (300);
    EXPECT_NEAR (fader->getIndex() - before, 1023 / 2, 20);
    EXPECT_EQ (mixerValues ("/ch/05/mix/fader"), shown (*fader));
    // The value box shows what the mixer holds, as it does for any change.
    EXPECT_EQ (strip.getValueBox().getText().trim().toStdString(), shown (*fader));
    // Only that channel moved.
    EXPECT_EQ (mixerValues ("/ch/04/mix/fader"), "-oo");
}

TEST_F (FaderSectionOnTheMixer, StripButtonsSwitchTheMixersParameters)
{
    ASSERT_TRUE (connect());
    auto& strip = section().getStrip (2);
    auto& ch = *session().getMixer().channels[2];

    // The other client puts channel 3 into DCA 3 first: its DCA button then
    // shows "3", and a click takes the channel out again.
    cli ("set /ch/03/grp/dca %0100");
    ASSERT_TRUE (runUntil ([&] { return strip.getDcaButton().getButtonText() == "3"; }));
    EXPECT_TRUE (strip.getDcaButton().getToggleState());
    // A mixer out of the box has its channels on; this one starts muted.
    cli ("set /ch/03/mix/on OFF");
    ASSERT_TRUE (runUntil ([&] { return ch.mix->on->getIndex() == 0; }));

    struct Case
    {
        juce::Button& button;
        Parameter* param;
        std::string address, before, after;
    };
    const Case cases[] = {
        { strip.getMuteButton(), ch.mix->on, "/ch/03/mix/on", "OFF", "ON" },
        { strip.getSoloButton(), session().getMixer().stat->soloSwitches[2], "/-stat/solosw/03", "OFF", "ON" },
        { strip.getMuteGroupButton (1), ch.grp->mute, "/ch/03/grp/mute", "%0000", "%0010" },
        { strip.getDcaButton(), ch.grp->dca, "/ch/03/grp/dca", "%0100", "%0000" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.address);
        EXPECT_EQ (mixerValues (c.address), c.before);
        const int was = c.param->getIndex();
        clickCentre (c.button);
        ASSERT_TRUE (runUntil ([&] { return c.param->getIndex() != was; }));
        pump (200);
        EXPECT_EQ (mixerValues (c.address), c.after);
    }

    // The strip shows what the mixer now holds.
    EXPECT_TRUE (strip.getMuteButton().getToggleState());
    EXPECT_TRUE (strip.getSoloButton().getToggleState());
    EXPECT_TRUE (strip.getMuteGroupButton (1).getToggleState());
    EXPECT_EQ (strip.getDcaButton().getButtonText(), " ");
}

TEST_F (FaderSectionOnTheMixer, AnotherClientsChangesMoveTheStrip)
{
    ASSERT_TRUE (connect());
    auto& strip = section().getStrip (1);
    auto& slider = strip.getFader().getFaderSlider();
    auto& ch = *session().getMixer().channels[1];

    // A name and an inverted colour from outside: red text and frame on
    // black, and red marks on the fader's cap.
    cli ("set /ch/02/config \"Keys\" 9");
    auto& field = strip.getNameField();
    ASSERT_TRUE (runUntil ([&] { return field.getShownName() == "Keys" && pixelAt (field, { 0, 15 }) == red; }));
    EXPECT_EQ (pixelAt (field, { 3, 3 }), 0x000000u);

    cli ("set /ch/02/mix ON -10");
    ASSERT_TRUE (runUntil ([&] { return shown (*ch.mix->fader) == "-10.0" && ch.mix->on->getIndex() == 1; }));
    pump (200);
    EXPECT_EQ ((int) slider.getValue(), ch.mix->fader->getIndex());
    EXPECT_EQ (strip.getValueBox().getText().trim(), "-10.0");

    // The cap stands where -10 dB is on the scale: its upper mark is there,
    // and nothing of it is left at -oo.
    auto markAt = [&] (double value) {
        const int capY = juce::roundToInt (slider.getPositionOfValue (value));
        return pixelAt (slider, { slider.getWidth() / 2, capY - 7 }) == red;
    };
    EXPECT_TRUE (runUntil ([&] { return markAt (slider.getValue()); }, 3000));
    EXPECT_FALSE (markAt (0.0));

    // A mute from outside lights the red mute button (below the sheen of
    // its upper half).
    auto& mute = strip.getMuteButton();
    const juce::Point<int> body { 5, mute.getHeight() - 6 };
    EXPECT_NE (pixelAt (mute, body), muteRed);
    cli ("set /ch/02/mix/on OFF");
    ASSERT_TRUE (runUntil ([&] { return pixelAt (mute, body) == muteRed; }));
    EXPECT_FALSE (mute.getToggleState());
}

TEST_F (FaderSectionOnTheMixer, TheLayerSwitchRebindsAllFadersToTheSends)
{
    ASSERT_TRUE (connect());
    auto& mixer = session().getMixer();
    auto& local = session().getLocal();

    cli ("set /bus/3/config/color 1");
    ASSERT_TRUE (runUntil ([&] { return mixer.channels[23]->config->color->getIndex() == 1; }));

    // What the main section's "Bus3" does.
    local.busmaster->setIndex (2);
    auto allOn = [&] (auto target) {
        for (int i = 0; i < FaderSection::stripCount; ++i)
        {
            auto& s = section().getStrip (i);
            if (s.getFader().getFaderParameter() != target (i) || s.getValueBox().getParameter() != target (i))
                return false;
        }
        return true;
    };
    auto sendToBus3 = [&] (int i) { return mixer.channels[i]->mix->sends[2]->level; };
    auto ownFader = [&] (int i) { return mixer.channels[i]->mix->fader; };

    ASSERT_TRUE (runUntil ([&] { return allOn (sendToBus3); }));
    // Each strip is framed in bus 3's colour.
    ASSERT_TRUE (runUntil ([&] { return pixelAt (section().getStrip (20), { 1, 150 }) == red; }));
    EXPECT_EQ (pixelAt (section().getStrip (0), { 1, 150 }), red);

    // The fader now sends channel 1 to bus 3 on the mixer.
    auto& strip = section().getStrip (0);
    auto* level = sendToBus3 (0);
    const int before = level->getIndex();
    dragSlider (strip.getFader().getFaderSlider(), -fullDrag / 4);
    ASSERT_TRUE (runUntil ([&] { return level->getIndex() != before; }));
    pump (300);
    EXPECT_EQ (mixerValues ("/ch/01/mix/03/level"), shown (*level));
    EXPECT_EQ (mixerValues ("/ch/01/mix/fader"), shown (*ownFader (0)));

    local.busmaster->setIndex (ChannelStrip::mainLayer);
    ASSERT_TRUE (runUntil ([&] { return allOn (ownFader); }));
    ASSERT_TRUE (runUntil ([&] { return pixelAt (section().getStrip (0), { 1, 150 }) != red; }));
}

TEST_F (FaderSectionOnTheMixer, TheTitleAndTheMetersFollowTheConnection)
{
    EXPECT_EQ (window().getName(), "ORVA Edit [Device: (Not Connected)]");
    ASSERT_TRUE (connect());
    const auto title = "ORVA Edit [Surface Desk, IP: " + mixerAddress() + "]";
    EXPECT_TRUE (runUntil ([&] { return window().getName() == juce::String (title); }));
    EXPECT_TRUE (display.findWindow (title).has_value());

    // The mixer's test signal is on the returns' meters while connected.
    cli ("set /rtn/aux/mix ON 0");
    EXPECT_TRUE (runUntil ([&] { return levelShown (section().getStrip (Strip::auxReturn)); }));

    session().getConnection().disconnect();
    EXPECT_TRUE (runUntil ([&] { return window().getName() == "ORVA Edit [Device: (Not Connected)]"; }));
    pump (300);
    for (int i = 0; i < FaderSection::stripCount; ++i)
        EXPECT_FALSE (levelShown (section().getStrip (i))) << "strip " << i;
}

TEST_F (FaderSectionOnTheMixer, TheMeterTabAsksForInputAndOutputMeters)
{
    ASSERT_TRUE (connect());
    auto subscribed = [&] (const std::string& what) { return mixerTrace().find (what) != std::string::npos; };

    EXPECT_TRUE (runUntil ([&] { return subscribed ("/batchsubscribe meters/0") && subscribed ("/batchsubscribe meters/7"); }));
    EXPECT_FALSE (subscribed ("/batchsubscribe meters/2"));

    clickCentre (section().getTabButton (FaderSection::meterTab));
    EXPECT_EQ (section().currentTab(), (int) FaderSection::meterTab);
    EXPECT_EQ (session().getLocal().chntab->getIndex(), (int) FaderSection::meterTab);
    EXPECT_TRUE (runUntil ([&] { return subscribed ("/batchsubscribe meters/2") && subscribed ("/batchsubscribe meters/5"); }));
    EXPECT_TRUE (section().getTabButton (FaderSection::meterTab).getToggleState());

    // Escape goes back to the mixer page, which needs neither stream.
    const auto before = mixerTrace().size();
    auto since = [&] (const std::string& what) { return mixerTrace().find (what, before) != std::string::npos; };
    display.key ("Escape");
    EXPECT_TRUE (runUntil ([&] { return section().currentTab() == FaderSection::mixerTab; }));
    EXPECT_TRUE (runUntil ([&] { return since ("/unsubscribe meters/2") && since ("/unsubscribe meters/5"); }));
    EXPECT_TRUE (runUntil ([&] { return ! section().getTabButton (FaderSection::meterTab).getToggleState(); }));
    EXPECT_TRUE (section().getTabButton (FaderSection::mixerTab).getToggleState());
}

// The tab bar is laid out as the pages arrive; a button sized before its
// icon was put in cut the last tab's title short.
TEST_F (FaderSectionOnTheMixer, EveryTabShowsItsWholeTitleBesideItsIcon)
{
    for (int t = 0; t < section().getNumTabs(); ++t)
    {
        auto* button = dynamic_cast<juce::TabBarButton*> (section().getTabButton (t).getParentComponent());
        ASSERT_NE (button, nullptr) << section().tabName (t);
        EXPECT_TRUE (button->isShowing()) << section().tabName (t);
        EXPECT_GE (button->getWidth(), button->getBestTabLength (button->getHeight())) << section().tabName (t);
    }
}

} // namespace orva::test
