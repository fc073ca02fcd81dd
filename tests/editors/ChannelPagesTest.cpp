#include "SurfaceEditor.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "controls/Palette.h"
#include "editors/ChannelInput.h"
#include "editors/ChannelOutput.h"
#include "editors/ChannelSends.h"
#include "model/Strip.h"
#include "model/SelectedStripState.h"
#include "model/StripConfig.h"
#include "model/StripInsert.h"
#include "model/StripMix.h"
#include "model/StripPreamp.h"
#include "model/EffectSlot.h"
#include "model/StripSend.h"
#include "model/GroupMembership.h"
#include "model/HeadAmp.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "surface/FaderSection.h"

#include <cstdlib>

namespace orva::test
{

/** The Input, Sends and Main tabs of the main window against a simulated
    mixer, driven by real X input; orva-cli is the other client. */
class ChannelPagesOnTheMixer : public SurfaceEditor
{
protected:
    ChannelInput& input() { return page<ChannelInput> ("input"); }
    ChannelSends& sends() { return page<ChannelSends> ("sends"); }
    ChannelOutput& output() { return page<ChannelOutput> ("output"); }
    MixerRoot& mixer() { return session().getMixer(); }

    /** The lit tap button of send i in the channel view, -1 for none. */
    int getTapOn (int i)
    {
        for (int k = 0; k < ChannelSends::tapCount; ++k)
            if (sends().getTap (i, k).getToggleState())
                return k;
        return -1;
    }

    /** The list of a selector opened with a click, as a menu window on the desktop. */
    static juce::Component* openMenu (juce::ComboBox& box)
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = desktop.getNumComponents(); --i >= 0;)
            if (auto* c = desktop.getComponent (i); c != box.getTopLevelComponent() && c->isShowing()
                                                    && c->getNumChildComponents() == box.getNumItems())
                return c;
        return nullptr;
    }

    /** Chooses an item of a selector as a user does: a click opens its list,
        a click on the item takes it. */
    bool chooseWithTheMouse (juce::ComboBox& box, int itemId)
    {
        clickCentre (box);
        juce::Component* menu = nullptr;
        if (! runUntil ([&] { return (menu = openMenu (box)) != nullptr; }, 3000))
            return false;
        // The list ignores a click that comes too soon after it opened.
        pump (400);
        clickCentre (*menu->getChildComponent (box.indexOfItemId (itemId)));
        return runUntil ([&] { return openMenu (box) == nullptr; }, 3000);
    }
};

TEST_F (ChannelPagesOnTheMixer, InputPageSetsGainAndPhantomPowerOfTheSourcesHeadAmp)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /headamp/01/phantom OFF");
    cli ("set /headamp/02/phantom OFF");
    cli ("set /config/chlink/1-2 OFF");
    cli ("set /config/linkcfg/preamp ON");
    cli ("set /ch/01/config/insrc In01");
    show (0, FaderSection::inputTab);
    ASSERT_TRUE (input().showsContent());

    auto& amp1 = *mixer().headAmps[0];
    auto& amp2 = *mixer().headAmps[1];
    ASSERT_TRUE (runUntil ([&] { return amp1.phantom->getIndex() == 0; }));
    ASSERT_EQ (input().getFader (ChannelInput::gain).getParameter(), amp1.gain);

    // The gain fader drives head amp 1 on the mixer.
    const int gainBefore = amp1.gain->getIndex();
    dragSlider (input().getFader (ChannelInput::gain), -30);
    ASSERT_TRUE (runUntil ([&] { return amp1.gain->getIndex() > gainBefore; }));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/headamp/01/gain") == inFile (*amp1.gain); }))
        << mixerValues ("/headamp/01/gain");

    // Phantom power: the wheel, a drag across the switch and a press
    // released beside it leave it off; only a click switches it.
    auto& phantom = input().getSwitch (ChannelInput::phantom);
    const auto at = onScreen (phantom, { 12, 12 });
    display.click (at.x, at.y, 4);
    display.click (at.x, at.y, 5);
    display.drag (at.x - 30, at.y, at.x + 30, at.y);
    display.drag (at.x, at.y, at.x + 40, at.y + 40);
    pump (300);
    EXPECT_EQ (mixerValues ("/headamp/01/phantom"), "OFF");
    EXPECT_EQ (amp1.phantom->getIndex(), 0);
    clickCentre (phantom);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/headamp/01/phantom") == "ON"; })) << mixerValues ("/headamp/01/phantom");
    EXPECT_TRUE (runUntil ([&] { return phantom.getToggleState(); }));

    // Stereo link on: the partner's head amp follows the gain.
    clickCentre (input().getSwitch (ChannelInput::stereoLink));
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/config/chlink/1-2") == "ON"; })) << mixerValues ("/config/chlink/1-2");
    dragSlider (input().getFader (ChannelInput::gain), -20);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/headamp/02/gain") == mixerValues ("/headamp/01/gain")
                                        && amp2.gain->getIndex() == amp1.gain->getIndex(); }))
        << mixerValues ("/headamp/02/gain") << " against " << mixerValues ("/headamp/01/gain");

    // Another client's change shows; a line source has no gain or phantom.
    cli ("set /headamp/01/gain 20");
    EXPECT_TRUE (runUntil ([&] { return input().getBox (ChannelInput::gain).getText().trim() == juce::String (shown (*amp1.gain)); }));
    shot ("input-ch01");
    cli ("set /ch/01/config/insrc L");
    ASSERT_TRUE (runUntil ([&] { return ! input().getFader (ChannelInput::gain).isVisible(); }))
        << mixerValues ("/ch/01/config/insrc") << " " << mixer().channels[0]->config->insrc->getIndex();
    EXPECT_FALSE (phantom.isVisible());
    EXPECT_EQ (input().getSourceSelector().getText(), mixer().modelClass.load() <= 1 ? "LINE 17" : "USB L");
}

TEST_F (ChannelPagesOnTheMixer, InsertPositionInUseIsTakenOnlyWhenOverwritten)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /ch/04/insert/sel OFF");
    cli ("set /bus/2/insert/sel Fx2B");
    cli ("set /fx/2/insert ON");
    cli ("set /fx/3/insert OFF");
    show (3, FaderSection::inputTab);
    ASSERT_TRUE (runUntil ([&] { return mixer().channels[22]->insert->sel->getIndex() == 4; }));
    auto& selector = input().getInsertSelector();

    // "Off" is the insert switch's job.
    selector.setSelectedId (1, juce::sendNotificationSync);
    pump (200);
    EXPECT_EQ (mixerValues ("/ch/04/insert/sel"), "OFF");

    // Bus 2 holds "FX2 B": cancelled, nothing changes.
    auto& questions = session().getQuestions();
    questions.answerNext ("Insert position already in use!", 1);
    ASSERT_TRUE (chooseWithTheMouse (selector, 5)) << "the insert list did not open and close";
    pump (300);
    EXPECT_EQ (mixerValues ("/ch/04/insert/sel"), "OFF");
    EXPECT_EQ (mixerValues ("/bus/2/insert/sel"), "Fx2B");

    // Overwritten: the bus lets go and the channel takes it.
    questions.answerNext ("Insert position already in use!", 0);
    ASSERT_TRUE (chooseWithTheMouse (selector, 5));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/04/insert/sel") == "Fx2B" && mixerValues ("/bus/2/insert/sel") == "OFF"; }))
        << mixerValues ("/ch/04/insert/sel") << " " << mixerValues ("/bus/2/insert/sel");
    EXPECT_TRUE (runUntil ([&] { return input().getInsertedType() == mixer().fxUnits[1]->type->getIndex(); }));

    // A slot that runs as a send effect is asked to become an insert; the
    // channel keeps its choice even when it stays a send effect.
    questions.answerNext ("Side-chain Effect!", 1);
    selector.setSelectedId (6, juce::sendNotificationSync);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/04/insert/sel") == "Fx3A"; })) << mixerValues ("/ch/04/insert/sel");
    EXPECT_EQ (mixerValues ("/fx/3/insert"), "OFF");
    questions.answerNext ("Side-chain Effect!", 0);
    selector.setSelectedId (7, juce::sendNotificationSync);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/04/insert/sel") == "Fx3B" && mixerValues ("/fx/3/insert") == "ON"; }))
        << mixerValues ("/fx/3/insert");
    shot ("input-ch04-insert");
}

TEST_F (ChannelPagesOnTheMixer, ReturnsShowTheirUsbReturnOnTheLargerModels)
{
    // Offline, as a model with USB returns on every strip.
    focusMainWindow();
    mixer().modelClass.store (1);
    show (Strip::auxReturn, FaderSection::inputTab);
    ASSERT_TRUE (input().showsContent());
    EXPECT_EQ (input().getFader (ChannelInput::gain).getParameter(), mixer().headAmps[Strip::auxReturn]->gain);
    EXPECT_TRUE (input().getSwitch (ChannelInput::analogInput).isVisible());
    EXPECT_TRUE (input().getSwitch (ChannelInput::usbReturn).isVisible());
    EXPECT_TRUE (input().getReturnSelector().isVisible());
    EXPECT_FALSE (input().getSwitch (ChannelInput::phantom).isVisible());
    EXPECT_FALSE (input().getSourceSelector().isVisible());
    shot ("input-aux-class1");

    show (Strip::firstFxReturn, FaderSection::inputTab);
    EXPECT_FALSE (input().getFader (ChannelInput::gain).isVisible());
    EXPECT_FALSE (input().getSwitch (ChannelInput::analogInput).isVisible());
    EXPECT_TRUE (input().getFader (ChannelInput::trim).isVisible());
    shot ("input-fx1-class1");

    // The USB return switch and the lit A/D switch show one parameter.
    show (0, FaderSection::inputTab);
    auto& rtnsw = *mixer().channels[0]->preamp->rtnsw;
    rtnsw.setIndex (0);
    pump (200);
    clickCentre (input().getSwitch (ChannelInput::analogInput));
    EXPECT_TRUE (runUntil ([&] { return rtnsw.getIndex() == 1 && input().getSwitch (ChannelInput::usbReturn).getToggleState(); }));
    EXPECT_EQ (input().getSourceSelector().getText(), "INP 01");
    shot ("input-ch01-class1");
}

TEST_F (ChannelPagesOnTheMixer, InputSwitchesAreLitExactlyWhileWhatTheyShowIsOn)
{
    // Offline, as a model with USB returns, so that every switch shows.
    focusMainWindow();
    mixer().modelClass.store (1);
    auto& strip = *mixer().channels[0];
    auto& pre = *strip.preamp;
    strip.config->insrc->setIndex (0);
    show (0, FaderSection::inputTab);
    ASSERT_TRUE (input().showsContent());
    // The mouse over a switch dims its picture.
    display.moveTo (0, 0);

    // The A/D switch shows the analog input: lit while the USB return is off.
    struct Row { const char* name; ChannelInput::Switch which; Parameter* shows; bool litWhenOn; };
    const Row rows[] = {
        { "Phantom", ChannelInput::phantom, mixer().headAmps[0]->phantom, true },
        { "Polarity", ChannelInput::polarity, pre.invert, true },
        { "Stereo Link", ChannelInput::stereoLink, strip.link, true },
        { "Low Cut", ChannelInput::lowCut, pre.hpon, true },
        { "Insert", ChannelInput::insertOn, strip.insert->on, true },
        { "USB Return", ChannelInput::usbReturn, pre.rtnsw, true },
        { "A/D", ChannelInput::analogInput, pre.rtnsw, false },
    };
    constexpr unsigned lit = Palette::accent & 0xffffff, dark = Palette::outline & 0xffffff;
    for (const auto& row : rows)
    {
        auto& picture = input().getSwitch (row.which);
        ASSERT_TRUE (picture.isVisible()) << row.name;
        ASSERT_EQ (picture.getParameter(), row.shows) << row.name;
        for (int value : { 1, 0, 1 })
        {
            row.shows->setIndex (value);
            // The top edge of the switch's frame.
            const unsigned expected = (value == 1) == row.litWhenOn ? lit : dark;
            EXPECT_TRUE (runUntil ([&] { return pixelAt (picture, { 12, 0 }) == expected; }, 3000))
                << row.name << " at " << value << " shows " << std::hex << pixelAt (picture, { 12, 0 });
        }
    }
}

TEST_F (ChannelPagesOnTheMixer, SendsPageSetsLevelsTapsAndPans)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /-localprefs/sendslink OFF");
    cli ("set /config/buslink/3-4 ON");
    cli ("set /ch/05/mix/03/tap POST");
    cli ("set /ch/05/mix/02/tap POST");
    cli ("set /ch/06/mix/03/tap POST");
    show (4, FaderSection::sendsTab);
    ASSERT_TRUE (sends().showsContent());
    auto& send3 = *mixer().channels[4]->mix->sends[2];
    ASSERT_TRUE (runUntil ([&] { return send3.tap->getIndex() == 4 && getTapOn (2) == 4; }));

    // A level fader drives its send.
    const int levelBefore = send3.level->getIndex();
    dragSlider (sends().getLevel (2).getFaderSlider(), -25);
    ASSERT_TRUE (runUntil ([&] { return send3.level->getIndex() > levelBefore; }));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/05/mix/03/level") == inFile (*send3.level); }))
        << mixerValues ("/ch/05/mix/03/level");

    // "Pre Fader" for Bus 3 changes only channel 5's send 03.
    clickCentre (sends().getTap (2, 3));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/05/mix/03/tap") == "PRE"; })) << mixerValues ("/ch/05/mix/03/tap");
    pump (200);
    EXPECT_EQ (mixerValues ("/ch/06/mix/03/tap"), "POST");

    // "Sub Group" swaps the level fader for the on switch.
    clickCentre (sends().getTap (1, 5));
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/ch/05/mix/02/tap") == "GRP"; })) << mixerValues ("/ch/05/mix/02/tap");
    EXPECT_TRUE (runUntil ([&] { return sends().getSendOn (1).isVisible() && ! sends().getLevel (1).isVisible(); }));

    // Buses 3 and 4 linked: the pan of send 03 shows and drives the mixer.
    auto& pan = sends().getPan (1);
    ASSERT_TRUE (runUntil ([&] { return pan.isVisible(); }));
    const auto from = onScreen (pan, { pan.getWidth() / 2, pan.getHeight() / 2 });
    display.drag (from.x, from.y, from.x + 25, from.y);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/05/mix/03/pan") == inFile (*send3.pan) && send3.pan->getIndex() != send3.pan->positionCount() / 2; }))
        << mixerValues ("/ch/05/mix/03/pan");
    EXPECT_FALSE (sends().getPan (0).isVisible());
    shot ("sends-ch05");

    // Sends linked: a tap reaches the same send of every channel.
    clickCentre (sends().getSendsLink());
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/-localprefs/sendslink") == "ON"; }));
    clickCentre (sends().getTap (2, 0));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/06/mix/03/tap") == "IN" && mixerValues ("/ch/16/mix/03/tap") == "IN"; }))
        << mixerValues ("/ch/06/mix/03/tap");
    clickCentre (sends().getSendsLink());

    // The destination view of bus 2: channel 7's "Post Fader".
    show (22, FaderSection::sendsTab);
    ASSERT_TRUE (sends().showsDestinations());
    EXPECT_TRUE (sends().getTap (6, 5).isVisible()) << "a bus is fed from sub groups too";
    clickCentre (sends().getTap (6, 4));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/07/mix/02/tap") == "POST"; })) << mixerValues ("/ch/07/mix/02/tap");
    shot ("sends-bus2");
}

TEST_F (ChannelPagesOnTheMixer, ATapButtonShowsTheMixersTapAndAClickOnTheChosenOneKeepsIt)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /-localprefs/sendslink OFF");
    cli ("set /ch/05/mix/04/tap PRE");
    show (4, FaderSection::sendsTab);
    ASSERT_TRUE (sends().showsContent());
    display.moveTo (0, 0);

    // The tick is drawn in the text colour, which an empty box has none of.
    const auto ticked = [this] (int k) {
        auto& b = sends().getTap (3, k);
        for (int y = 2; y < b.getHeight() - 2; ++y)
            for (int x = 2; x < b.getWidth() - 2; ++x)
                if (pixelAt (b, { x, y }) == (Palette::text & 0xffffff))
                    return true;
        return false;
    };
    // The one tap drawn ticked, -1 for none, -2 for more than one.
    const auto drawnTap = [&] {
        int drawn = -1;
        for (int k = 0; k < ChannelSends::tapCount; ++k)
            if (ticked (k))
                drawn = drawn == -1 ? k : -2;
        return drawn;
    };
    EXPECT_TRUE (runUntil ([&] { return drawnTap() == 3; }, 5000)) << drawnTap();

    // Another client's change is drawn.
    cli ("set /ch/05/mix/04/tap PREEQ");
    EXPECT_TRUE (runUntil ([&] { return drawnTap() == 1; }, 5000)) << drawnTap();

    // A click on the chosen tap keeps it.
    clickCentre (sends().getTap (3, 1));
    pump (500);
    EXPECT_EQ (mixerValues ("/ch/05/mix/04/tap"), "PREEQ");
    EXPECT_EQ (drawnTap(), 1);

    // A click on another sets exactly that tap.
    clickCentre (sends().getTap (3, 2));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/05/mix/04/tap") == "POSTEQ"; })) << mixerValues ("/ch/05/mix/04/tap");
    EXPECT_TRUE (runUntil ([&] { return drawnTap() == 2; }, 5000)) << drawnTap();
}

TEST_F (ChannelPagesOnTheMixer, SendAndAutomixMetersFollowTheMixersStreams)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    // Channel 5 feeds bus 3 and nothing else.
    cli ("set /ch/05/mix/on ON");
    cli ("set /ch/05/mix/fader 0.75");
    cli ("set /ch/05/mix/03/level 0.75");
    cli ("set /ch/03/automix/group X");
    cli ("set /config/amixenable/X ON");

    show (4, FaderSection::sendsTab);
    ASSERT_TRUE (sends().showsContent());
    auto& fed = sends().getLevel (2);
    auto& unfed = sends().getLevel (0);
    EXPECT_TRUE (runUntil ([&] { return fed.getStoredLevel (0) > fed.getLevelFloor() + 10; })) << fed.getStoredLevel (0);
    EXPECT_LE (unfed.getStoredLevel (0), unfed.getLevelFloor());
    shot ("sends-ch05-meters");

    // The auto-mix meter runs while the channel's group is enabled only.
    show (2, FaderSection::mainTab);
    auto& automix = output().getAutomixMeter();
    ASSERT_TRUE (runUntil ([&] { return output().getAutomixButton (0).getToggleState(); }));
    EXPECT_TRUE (runUntil ([&] { return automix.getLevel (0) != automix.getFloor(); })) << automix.getLevel (0);
    cli ("set /config/amixenable/X OFF");
    EXPECT_TRUE (runUntil ([&] { return automix.getLevel (0) == automix.getFloor(); })) << automix.getLevel (0);
}

TEST_F (ChannelPagesOnTheMixer, MainPageSetsDcaAndMuteGroupMembership)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /ch/03/grp/dca %0001");
    cli ("set /ch/03/grp/mute %0000");
    cli ("set /ch/03/mix/pan 0");
    show (2, FaderSection::mainTab);
    ASSERT_TRUE (output().showsContent());
    auto& grp = *mixer().channels[2]->grp;
    ASSERT_TRUE (runUntil ([&] { return grp.dca->getIndex() == 1 && output().getDcaButton (0).getToggleState(); }));

    // DCA 3 replaces DCA 1; a second click clears the membership.
    clickCentre (output().getDcaButton (2));
    EXPECT_TRUE (runUntil ([&] { return grp.dca->getIndex() == 4 && mixerValues ("/ch/03/grp/dca") == inFile (*grp.dca); }))
        << mixerValues ("/ch/03/grp/dca");
    EXPECT_TRUE (runUntil ([&] { return output().getDcaButton (2).getToggleState() && ! output().getDcaButton (0).getToggleState(); }));
    clickCentre (output().getDcaButton (2));
    EXPECT_TRUE (runUntil ([&] { return grp.dca->getIndex() == 0 && mixerValues ("/ch/03/grp/dca") == inFile (*grp.dca); }));

    // Mute groups add up.
    clickCentre (output().getMuteButton (1));
    clickCentre (output().getMuteButton (3));
    EXPECT_TRUE (runUntil ([&] { return grp.mute->getIndex() == 10 && mixerValues ("/ch/03/grp/mute") == inFile (*grp.mute); }))
        << mixerValues ("/ch/03/grp/mute");

    // Another client's change lights the buttons.
    cli ("set /ch/03/grp/mute %0001");
    EXPECT_TRUE (runUntil ([&] { return output().getMuteButton (0).getToggleState() && ! output().getMuteButton (1).getToggleState(); }));
    shot ("main-ch03");

    // The pan: a drag moves it, a double click centres it again.
    auto& panValue = *mixer().channels[2]->mix->pan;
    auto& pan = output().getPan();
    const auto from = onScreen (pan, { pan.getWidth() / 2, pan.getHeight() / 2 });
    display.drag (from.x, from.y, from.x + 40, from.y);
    ASSERT_TRUE (runUntil ([&] { return panValue.getIndex() > panValue.positionCount() / 2; }));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/03/mix/pan") == inFile (panValue); })) << mixerValues ("/ch/03/mix/pan");
    const auto at = onScreen (pan, { pan.getWidth() / 2, pan.getHeight() / 2 });
    display.doubleClick (at.x, at.y);
    EXPECT_TRUE (runUntil ([&] { return panValue.getIndex() == panValue.positionCount() / 2
                                        && mixerValues ("/ch/03/mix/pan") == inFile (panValue); }))
        << mixerValues ("/ch/03/mix/pan");

    // Main LR has its balance only; an effect send its groups only.
    show (Strip::mainLR, FaderSection::mainTab);
    EXPECT_TRUE (output().getPan().isVisible());
    EXPECT_FALSE (output().getMainStereo().isVisible());
    EXPECT_FALSE (output().getDcaButton (0).isVisible());
    shot ("main-lr");
    show (Strip::firstFxSend, FaderSection::mainTab);
    EXPECT_FALSE (output().getPan().isVisible());
    EXPECT_TRUE (output().getMuteButton (0).isVisible());
}

TEST_F (ChannelPagesOnTheMixer, EachStripShowsWhatItHas)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    auto& scale = *mixer().localPrefs->guiscale;
    const bool usbClass = mixer().modelClass.load() <= 1;

    for (float s : { 1.0f, 2.0f })
    {
        scale.setReal (s);
        pump (500);
        const auto suffix = "-scale" + std::to_string ((int) s);
        for (int strip : { 0, Strip::auxReturn, Strip::firstBus, Strip::mainLR })
        {
            const auto name = std::to_string (strip) + suffix;
            show (strip, FaderSection::inputTab);
            EXPECT_EQ (input().showsContent(), strip < Strip::inputCount || (strip < Strip::firstBus && usbClass)) << strip;
            shot ("input-" + name);
            show (strip, FaderSection::sendsTab);
            EXPECT_EQ (sends().showsContent(), strip != Strip::mainLR) << strip;
            EXPECT_EQ (sends().showsDestinations(), strip == Strip::firstBus) << strip;
            shot ("sends-" + name);
            show (strip, FaderSection::mainTab);
            EXPECT_EQ (output().getAutomixButton (0).isVisible(), strip < Strip::inputCount) << strip;
            EXPECT_EQ (output().getMainStereo().isVisible(), strip != Strip::mainLR) << strip;
            shot ("main-" + name);
        }
    }
    scale.setReal (1.0f);

    // An effect send: its five taps per channel and its groups only.
    show (Strip::firstFxSend, FaderSection::sendsTab);
    EXPECT_TRUE (sends().getTap (0, 4).isVisible());
    EXPECT_FALSE (sends().getTap (0, 5).isVisible()) << "effect sends have no sub-group tap";
    show (Strip::firstFxSend, FaderSection::mainTab);
    EXPECT_FALSE (output().getPan().isVisible());
    EXPECT_TRUE (output().getDcaButton (3).isVisible());
}

} // namespace orva::test
