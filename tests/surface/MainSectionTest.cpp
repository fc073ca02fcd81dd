#include "SurfaceEditor.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "controls/Palette.h"
#include "model/Strip.h"
#include "model/StripCompressor.h"
#include "model/StripConfig.h"
#include "model/SelectedStripState.h"
#include "model/StripMix.h"
#include "model/StripEq.h"
#include "model/StripGraphicEq.h"
#include "model/StripSend.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/TapeStatus.h"
#include "model/SavedWindowState.h"
#include "model/SetupPageState.h"
#include "scenes/InitFile.h"
#include "setup/GuiScaleSelect.h"
#include "surface/FaderSection.h"
#include "surface/MainSection.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace orva::test
{

namespace
{
    constexpr unsigned soloYellow = 0xfed641;

    // Curves are smoothed at their edges: they are told apart by their hue.
    int redOf (unsigned p) { return (int) (p >> 16) & 0xff; }
    int greenOf (unsigned p) { return (int) (p >> 8) & 0xff; }
    int blueOf (unsigned p) { return (int) p & 0xff; }
    bool isGreyLine (unsigned p) { return redOf (p) > 0x50 && std::abs (redOf (p) - blueOf (p)) < 8 && std::abs (redOf (p) - greenOf (p)) < 8; }
    bool isAccentLine (unsigned p) { return blueOf (p) > 0x80 && blueOf (p) - redOf (p) > 0x40; }
    // The inactive grey, lightened a little by the switch over the thumbnail.
    bool isGreyBar (unsigned p) { return isGreyLine (p) && std::abs (redOf (p) - (int) ((Palette::inactive >> 16) & 0xff)) <= 8; }
    constexpr int bus3 = 2, dca2 = 12;
    constexpr int frame = 2; // the switch's frame over a thumbnail
}

class MainSectionOnTheMixer : public SurfaceEditor
{
protected:
    MainSection& main()
    {
        return *dynamic_cast<MainSection*> (mainWindow->getContent().findPage ("main"));
    }

    /** Pixels of a component on the X server's screen that a test accepts,
        at the GUI scale in force; inset leaves out a frame drawn over it. */
    int countOnScreen (juce::Component& c, const std::function<bool (unsigned)>& accept, int inset = 0)
    {
        const auto s = juce::Desktop::getInstance().getGlobalScaleFactor();
        const auto r = (c.getScreenBounds().reduced (inset).toFloat() * s).toNearestInt();
        const auto pixels = display.capture ({ r.getX(), r.getY(), r.getWidth(), r.getHeight() });
        return (int) std::count_if (pixels.begin(), pixels.end(), accept);
    }

    int countOnScreen (juce::Component& c, unsigned colour)
    {
        return countOnScreen (c, [colour] (unsigned p) { return p == colour; });
    }

    /** The pixels of a graphic EQ thumbnail's band (at GUI scale 1) that a
        test accepts, above its centre line and from it down (where a cut's
        bar starts). */
    std::pair<int, int> barOnScreen (juce::Component& thumbnail, int band, const std::function<bool (unsigned)>& accept)
    {
        const auto r = thumbnail.getScreenBounds();
        const int centre = r.getHeight() / 2;
        const auto column = display.capture ({ r.getX() + (r.getWidth() - StripGraphicEq::bandCount) / 2 + band, r.getY(), 1, r.getHeight() });
        std::pair<int, int> counts;
        for (int y = frame; y < (int) column.size() - frame; ++y)
            if (accept (column[(size_t) y]))
                ++(y < centre ? counts.first : counts.second);
        return counts;
    }

    /** A click at the centre of a component, at the GUI scale in force. */
    void clickScaled (juce::Component& c)
    {
        const auto s = juce::Desktop::getInstance().getGlobalScaleFactor();
        const auto p = (c.getScreenBounds().getCentre().toFloat() * s).roundToInt();
        display.click (p.x, p.y);
        pump (50);
    }


    juce::Rectangle<int> windowOnScreen()
    {
        const auto g = display.geometry (*display.findWindowStartingWith ("ORVA Edit ["));
        return { g.x, g.y, g.width, g.height };
    }
};

TEST_F (MainSectionOnTheMixer, LayerButtonsRebindTheMasterStripAndTheChannelFaders)
{
    ASSERT_TRUE (connect());
    auto& mixer = session().getMixer();
    auto& master = main().getMasterColumn().getStrip();
    auto& channel1 = section().getStrip (0);

    // Bus 3 with its EQ off: the master strip is bus 3, every channel fader
    // its send to bus 3, and the thumbnail is the graphic EQ, in grey.
    cli ("set /bus/3/eq/on OFF");
    cli ("set /bus/3/geq/100 -6");
    cli ("set /bus/3/geq/1k 12");
    auto& bands = mixer.channels[23]->geq->bands;
    ASSERT_TRUE (runUntil ([&] { return mixer.channels[23]->eq->on->getIndex() == 0 && bands[7]->realValue() == -6.0f
                                        && bands[17]->realValue() == 12.0f; }));
    clickCentre (main().getLayers().getButton (bus3));
    ASSERT_TRUE (runUntil ([&] { return session().getLocal().busmaster->getIndex() == bus3; }));
    EXPECT_EQ (master.getIndex(), 23);
    EXPECT_EQ (master.getFader().getFaderParameter(), mixer.channels[23]->mix->fader);
    EXPECT_TRUE (runUntil ([&] { return channel1.getFader().getFaderParameter() == mixer.channels[0]->mix->sends[2]->level; }));
    EXPECT_TRUE (main().getLayers().getButton (bus3).getToggleState());
    EXPECT_FALSE (main().getLayers().getButton (LayerSelector::mainLayer).getToggleState());

    auto& eq = main().getMasterColumn().getEqButton();
    ASSERT_TRUE (eq.isVisible() && main().getMasterColumn().getCompButton().isVisible());
    EXPECT_EQ (eq.getParameter(), mixer.channels[23]->eq->on);
    EXPECT_EQ (main().getMasterColumn().getCompButton().getParameter(), mixer.channels[23]->dyn->on);
    EXPECT_TRUE (main().getMasterColumn().getGeqThumbnail().isVisible());
    EXPECT_TRUE (runUntil ([&] { return countOnScreen (main().getMasterColumn().getGeqThumbnail(), isGreyLine, frame) > 20; }));
    // A grey bar per band, one pixel per dB up from the centre line or down from it.
    const auto bars = [&] (int band) { return barOnScreen (main().getMasterColumn().getGeqThumbnail(), band, isGreyBar); };
    EXPECT_TRUE (runUntil ([&] { return bars (17) == std::pair (12, 0) && bars (7) == std::pair (0, 6) && bars (0) == std::pair (0, 0); }))
        << "1k: " << bars (17).first << " up, 100: " << bars (7).second << " down, 20: " << bars (0).first + bars (0).second;

    // The EQ switch over the thumbnail turns bus 3's EQ on on the mixer, and
    // the thumbnail becomes the parametric curve in the accent colour.
    clickCentre (eq);
    ASSERT_TRUE (runUntil ([&] { return mixer.channels[23]->eq->on->getIndex() == 1; }));
    pump (200);
    EXPECT_EQ (mixerValues ("/bus/3/eq/on"), "ON");
    EXPECT_TRUE (main().getMasterColumn().getEqThumbnail().isVisible());
    EXPECT_TRUE (runUntil ([&] { return countOnScreen (main().getMasterColumn().getEqThumbnail(), isAccentLine, frame) > 20; }));
    shot ("layer-bus3");

    // A right-click on the switch opens bus 3's EQ page instead of switching.
    click (eq, eq.getLocalBounds().getCentre(), 3);
    EXPECT_TRUE (runUntil ([&] { return section().currentTab() == FaderSection::eqTab; }));
    EXPECT_EQ (session().getLocal().chan->selidx->getIndex(), 23);
    EXPECT_EQ (mixer.channels[23]->eq->on->getIndex(), 1);

    // The master fader is bus 3's fader on the mixer.
    auto* busFader = mixer.channels[23]->mix->fader;
    const int before = busFader->getIndex();
    dragSlider (master.getFader().getFaderSlider(), 40);
    ASSERT_TRUE (runUntil ([&] { return busFader->getIndex() != before; }));
    pump (300);
    EXPECT_EQ (mixerValues ("/bus/3/mix/fader"), shown (*busFader));

    // DCA 2: no EQ, compressor or pan, and the DCA meters are asked for.
    clickCentre (main().getLayers().getButton (dca2));
    ASSERT_TRUE (runUntil ([&] { return master.getIndex() == 33; }));
    EXPECT_FALSE (eq.isVisible() || main().getMasterColumn().getCompButton().isVisible() || main().getMasterColumn().getPanFader().isVisible());
    EXPECT_FALSE (main().getMasterColumn().getEqThumbnail().isVisible() || main().getMasterColumn().getGeqThumbnail().isVisible());
    EXPECT_TRUE (runUntil ([&] { return mixerTrace().find ("/batchsubscribe meters/8") != std::string::npos; }));
    EXPECT_EQ (mixer.localPrefs->activedca->getIndex(), 1);
    shot ("layer-dca2");

    clickCentre (main().getLayers().getButton (LayerSelector::mainLayer));
    ASSERT_TRUE (runUntil ([&] { return channel1.getFader().getFaderParameter() == mixer.channels[0]->mix->fader; }));
    EXPECT_EQ (master.getIndex(), Strip::mainLR);
}

TEST_F (MainSectionOnTheMixer, GroupAutomixAndClearSoloButtonsSwitchTheMixer)
{
    ASSERT_TRUE (connect());
    auto& mixer = session().getMixer();

    clickCentre (main().getMuteGroupButton (0));
    clickCentre (main().getAutomixButton (0));
    ASSERT_TRUE (runUntil ([&] { return main().getMuteGroupButton (0).getToggleState()
                                        && main().getAutomixButton (0).getToggleState(); }));
    // orva-cli may come back empty-handed on a busy machine: asked again.
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/config/mute/1") == "ON"; })) << mixerValues ("/config/mute/1");
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/config/amixenable/X") == "ON"; }))
        << mixerValues ("/config/amixenable/X");

    // Two solos from another desk light "Clr Solo"; it clears them on the mixer.
    cli ("set /-stat/solosw/03 ON");
    cli ("set /-stat/solosw/40 ON");
    auto& clear = main().getClearSoloButton();
    ASSERT_TRUE (runUntil ([&] { return clear.getToggleState(); }));
    clickCentre (clear);
    EXPECT_TRUE (runUntil ([&] { return mixerTrace().find ("/-action/clearsolo") != std::string::npos; }));
    EXPECT_TRUE (runUntil ([&] { return mixer.stat->soloSwitches[2]->getIndex() == 0
                                        && mixer.stat->soloSwitches[39]->getIndex() == 0; }));
    EXPECT_TRUE (runUntil ([&] { return ! clear.getToggleState(); }));
    EXPECT_EQ (mixerValues ("/-stat/solosw/03"), "OFF");

    // Bus names on the layer buttons: a named bus shows its name, an unnamed
    // one its number.
    cli ("set /bus/2/config/name Wedge");
    mixer.localPrefs->busnames->setIndex (1);
    EXPECT_TRUE (runUntil ([&] { return main().getLayers().getButton (1).getButtonText() == "Wedge"; }));
    EXPECT_EQ (main().getLayers().getButton (0).getButtonText(), "Bus1");
    cli ("set /bus/2/config/name \"\"");
    EXPECT_TRUE (runUntil ([&] { return main().getLayers().getButton (1).getButtonText() == "Bus2"; }));
}

TEST_F (MainSectionOnTheMixer, TheTransportAsksTheRecorderAndKeepsARecording)
{
    ASSERT_TRUE (connect());
    ASSERT_TRUE (main().showsRecorderRow()) << "the simulated mixer is a model with a recorder";
    auto* state = session().getMixer().stat->tape->state;

    using B = RecorderRow::Button;
    struct Step { B button; const char* mixerHolds; };
    const Step steps[] = {
        { B::record, "REC" },      // record
        { B::play, "REC" },        // play while recording does nothing
        { B::rewind, "REC" },      // nor does rewind
        { B::record, "RPAUSE" },   // record again pauses the take
        { B::stop, "STOP" },
    };

    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.mixerHolds);
        clickCentre (main().getRecorderRow().getTransportButton (s.button));
        pump (300);
        EXPECT_TRUE (runUntil ([&] { return mixerValues ("/-stat/tape/state") == s.mixerHolds; }));
        EXPECT_TRUE (runUntil ([&] { return shown (*state) == s.mixerHolds; }));
    }
    EXPECT_FALSE (main().getRecorderRow().getTransportButton (RecorderRow::Button::record).getToggleState());
}

TEST_F (MainSectionOnTheMixer, OfflineClearSoloClearsAllFiftyFourSolosAndSetupOpensItsWindow)
{
    auto& solos = session().getMixer().stat->soloSwitches;
    EXPECT_FALSE (main().showsSnapshotRow() || main().showsRecorderRow()) << "no mixer: no snapshot or recorder row";
    shot ("not-connected");

    // "Setup" opens its window and lights while it is open.
    auto& setup = main().getWindowButtons().getButton (WindowButtons::setup);
    clickCentre (setup);
    EXPECT_TRUE (runUntil ([&] { return display.findWindow ("Setup").has_value() && setup.getToggleState(); }));
    clickCentre (setup);
    EXPECT_TRUE (runUntil ([&] { return ! display.findWindow ("Setup").has_value() && ! setup.getToggleState(); }));

    // Channel 1 soloed with the mouse, every other solo from the tree.
    clickCentre (section().getStrip (0).getSoloButton());
    ASSERT_TRUE (runUntil ([&] { return solos[0]->getIndex() == 1; }));
    for (auto* s : solos)
        s->setIndex (1);
    auto& clear = main().getClearSoloButton();
    ASSERT_TRUE (runUntil ([&] { return clear.getToggleState() && countOnScreen (clear, soloYellow) > 10; }));

    clickCentre (clear);
    ASSERT_TRUE (runUntil ([&] {
        return std::all_of (std::begin (solos), std::end (solos), [] (const Parameter* s) { return s->getIndex() == 0; });
    }));
    EXPECT_TRUE (runUntil ([&] { return ! clear.getToggleState()
                                        && countOnScreen (section().getStrip (0).getSoloButton(), soloYellow) == 0; }));
}

TEST_F (MainSectionOnTheMixer, TheWindowButtonsOfTheRowsAndEffectsShowWhetherTheirWindowIsOpen)
{
    ASSERT_TRUE (connect());
    ASSERT_TRUE (runUntil ([&] { return main().showsSnapshotRow() && main().showsRecorderRow(); }));
    display.moveTo (0, 0);
    auto& states = session().getMixer().localPrefs->windowStates;
    struct Row { const char* name; juce::Button& button; Parameter& open; };
    const Row rows[] = {
        { "snapshot", main().getSnapshotRow().getWindowButton(), *states[EditorPreferences::snapshotWindow]->actpage },
        { "recorder", main().getRecorderRow().getWindowButton(), *states[EditorPreferences::recorderWindow]->actpage },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        row.open.setIndex (0);
        ASSERT_TRUE (runUntil ([&] { return ! row.button.getToggleState(); }));
        pump (200);
        const auto picture = [&] {
            const auto r = row.button.getScreenBounds();
            return display.capture ({ r.getX(), r.getY(), r.getWidth(), r.getHeight() });
        };
        const auto closed = picture();

        // The window's state changes without the button: its face follows.
        row.open.setIndex (1);
        EXPECT_TRUE (runUntil ([&] { return row.button.getToggleState() && picture() != closed; }));
        row.open.setIndex (0);
        EXPECT_TRUE (runUntil ([&] { return ! row.button.getToggleState() && picture() == closed; }));
    }

    // An effect window opens over the section, hiding its button's face.
    auto& effects = main().getEffectWindowButtons();
    for (int k : { 0, 3 })
    {
        auto& open = *states[EditorPreferences::fx1Window + k]->actpage;
        open.setIndex (1);
        EXPECT_TRUE (runUntil ([&] { return effects.getButton (k).getToggleState(); })) << k;
        open.setIndex (0);
        EXPECT_TRUE (runUntil ([&] { return ! effects.getButton (k).getToggleState(); })) << k;
    }
}

TEST_F (MainSectionOnTheMixer, TheModelClassFollowsTheOfflineChoiceThenTheConnectedMixer)
{
    auto& mixer = session().getMixer();
    auto& preference = *mixer.localPrefs->xmodel;

    // Offline the preference chooses the class edited.
    preference.setIndex (1);
    ASSERT_TRUE (runUntil ([&] { return mixer.modelClass.load() == 1; }));

    // A mixer of another class: its own class is edited and kept from then
    // on, in the preference and in the init file.
    ASSERT_TRUE (connect());
    const int mixerClass = mixer.modelClass.load();
    ASSERT_NE (mixerClass, 1) << "the simulated mixer is a model with a recorder";
    EXPECT_TRUE (runUntil ([&] { return preference.getIndex() == mixerClass; }));
    EXPECT_TRUE (runUntil ([&] { return main().showsRecorderRow(); }));

    ASSERT_TRUE (session().getInitFile().writeInitFile());
    const auto text = readFile (session().getInitFile().getFile().getFullPathName().toStdString());
    EXPECT_NE (text.find ("\n-localprefs " + std::to_string (mixerClass) + " "), std::string::npos);
}

TEST_F (MainSectionOnTheMixer, AskingToCloseAllWindowsClosesThemAndTakesTheMainWindowBackToScaleOne)
{
    auto& prefs = *session().getMixer().localPrefs;
    auto& request = *session().getLocal().setup->closewindows;
    prefs.guiscale->setReal (2.0f);
    ASSERT_TRUE (runUntil ([&] { return windowOnScreen().getWidth() == 2308; })) << windowOnScreen().toString();
    window().setTopLeftPosition (0, 0);
    pump (300);
    clickScaled (main().getWindowButtons().getButton (WindowButtons::setup));
    ASSERT_TRUE (runUntil ([&] { return display.findWindow ("Setup").has_value(); }));

    request.setIndex (1);
    EXPECT_TRUE (runUntil ([&] { return ! display.findWindow ("Setup").has_value(); }));
    EXPECT_TRUE (runUntil ([&] { return windowOnScreen().getWidth() == 1154 && windowOnScreen().getHeight() == 712; }))
        << windowOnScreen().toString();
    EXPECT_FLOAT_EQ (juce::Desktop::getInstance().getGlobalScaleFactor(), 1.0f);
    EXPECT_NEAR (prefs.guiscale->realValue(), 1.0f, 1.0e-3f);
    EXPECT_EQ (request.getIndex(), 0);
    EXPECT_FALSE (isOn (prefs.windowStates[EditorPreferences::setupWindow]->actpage));
    EXPECT_FALSE (main().getWindowButtons().getButton (WindowButtons::setup).getToggleState());
}

TEST_F (MainSectionOnTheMixer, UltraScaleDoublesTheContentAndStandardTakesItBack)
{
    auto& guiscale = *session().getMixer().localPrefs->guiscale;
    auto pressResize = [&] { clickScaled (main().getWindowButtons().getButton (WindowButtons::resize)); };
    auto pick = [&] (const juce::String& text) {
        GuiScaleSelect* select = nullptr;
        if (! runUntil ([&] { return (select = openCallOut<GuiScaleSelect>()) != nullptr; }, 5000))
            return false;
        pump (200);
        for (auto* c : select->getChildren())
            if (auto* b = dynamic_cast<juce::Button*> (c); b != nullptr && b->getButtonText() == text)
                return clickScaled (*b), true;
        return false;
    };

    pressResize();
    ASSERT_TRUE (pick ("Ultra"));
    ASSERT_TRUE (runUntil ([&] { return windowOnScreen().getWidth() == 2308 && windowOnScreen().getHeight() == 1458; }))
        << windowOnScreen().toString();
    EXPECT_NEAR (guiscale.realValue(), 2.0f, 1.0e-3f);
    EXPECT_FLOAT_EQ (juce::Desktop::getInstance().getGlobalScaleFactor(), 2.0f);

    // The window grew to the right and down from where it was: back into
    // the screen with it, as a user would drag it.
    window().setTopLeftPosition (0, 0);
    pump (300);
    shot ("scale-2");
    pressResize();
    ASSERT_TRUE (pick ("Standard"));
    ASSERT_TRUE (runUntil ([&] { return windowOnScreen().getWidth() == 1154 && windowOnScreen().getHeight() == 712; }))
        << windowOnScreen().toString();
    EXPECT_FLOAT_EQ (juce::Desktop::getInstance().getGlobalScaleFactor(), 1.0f);
}

} // namespace orva::test
