#include "SurfaceEditor.h"

#include "app/EditorSession.h"
#include "model/Strip.h"
#include "model/SelectedStripState.h"
#include "model/StripCompressor.h"
#include "model/StripConfig.h"
#include "model/StripGate.h"
#include "model/StripMix.h"
#include "model/StripEq.h"
#include "model/StripPreamp.h"
#include "model/StripSend.h"
#include "model/HeadAmp.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "surface/ChannelMixer.h"
#include "surface/FaderSection.h"

namespace orva::test
{

/** The Mixer tab of the main window against a simulated mixer, driven by
    real X input; orva-cli is the other client. */
class MixerTabOnTheMixer : public SurfaceEditor
{
protected:
    ChannelMixer& mixerPage() { return page<ChannelMixer> ("mixer"); }
    MixerStrip& strip (int i) { return mixerPage().getStrip (i); }
    MixerRoot& mixer() { return session().getMixer(); }
    int selected() { return session().getLocal().chan->selidx->getIndex(); }

    /** Drags a bar from where its value ends by dx pixels. */
    void dragBar (juce::Slider& bar, int dx)
    {
        const int x = juce::roundToInt (bar.getPositionOfValue (bar.getValue()));
        const auto from = onScreen (bar, { juce::jlimit (3, bar.getWidth() - 3, x), bar.getHeight() / 2 });
        display.drag (from.x, from.y, from.x + dx, from.y);
        pump (100);
    }

    void ctrlClick (juce::Component& c)
    {
        display.holdKey ("Control_L", true);
        clickCentre (c);
        display.holdKey ("Control_L", false);
        pump (50);
    }

    /** Whether the mixer holds what the editor does (file texts may pad). */
    bool mixerHolds (const std::string& address, const Parameter& p)
    {
        return juce::String (mixerValues (address)).trim() == juce::String (inFile (p)).trim();
    }

    /** Back to the Mixer tab with a strip selected. */
    void showMixer (int selectedStrip) { show (selectedStrip, FaderSection::mixerTab); }
};

TEST_F (MixerTabOnTheMixer, SendBarsAndSwitchesDriveTheMixer)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /config/buslink/1-2 OFF");
    cli ("set /ch/03/mix/01/tap POST");
    cli ("set /ch/03/mix/01/level -20");
    cli ("set /ch/03/mix/02/tap POST");
    showMixer (0);

    auto& send1 = *mixer().channels[2]->mix->sends[0];
    ASSERT_TRUE (runUntil ([&] { return mixerHolds ("/ch/03/mix/01/level", *send1.level); }))
        << mixerValues ("/ch/03/mix/01/level") << " against " << inFile (*send1.level);
    auto& bar = strip (2).getSendBar (0);
    ASSERT_TRUE (bar.isVisible());
    ASSERT_EQ (bar.getParameter(), send1.level);

    // A drag to the right raises the level on the mixer.
    const int before = send1.level->getIndex();
    dragBar (bar, 15);
    ASSERT_TRUE (runUntil ([&] { return send1.level->getIndex() > before; }));
    EXPECT_TRUE (runUntil ([&] { return mixerHolds ("/ch/03/mix/01/level", *send1.level); }))
        << mixerValues ("/ch/03/mix/01/level");

    // Another client's level moves the bar.
    cli ("set /ch/03/mix/01/level -5");
    EXPECT_TRUE (runUntil ([&] { return shown (*send1.level) == "-5.0" && (int) bar.getValue() == send1.level->getIndex(); }))
        << shown (*send1.level) << " " << bar.getValue();

    // A "GRP" tap turns the bar into an "On" switch in bus 2's colour, which
    // toggles the send's group switch on the mixer.
    cli ("set /bus/2/config/color 1");
    cli ("set /ch/03/mix/02/tap GRP");
    auto& send2 = *mixer().channels[2]->mix->sends[1];
    auto& sw = strip (2).getSendSwitch (1);
    ASSERT_TRUE (runUntil ([&] { return sw.isVisible() && ! strip (2).getSendBar (1).isVisible(); }));
    EXPECT_EQ (sw.getParameter(), send2.grpon);
    EXPECT_EQ (sw.findColour (juce::TextButton::buttonOnColourId), juce::Colour (Palette::stripColours[1]));
    const auto grpBefore = mixerValues ("/ch/03/mix/02/grpon");
    // The first click right after a drag lands on the value bubble that the
    // drag left on the desktop: move off the bars first.
    click (strip (2), { 20, 176 });
    pump (300);
    clickCentre (sw);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/03/mix/02/grpon") != grpBefore; })) << grpBefore;
    cli ("set /ch/03/mix/02/tap POST");
    EXPECT_TRUE (runUntil ([&] { return ! sw.isVisible() && strip (2).getSendBar (1).isVisible(); }));

    // Linking buses 1 and 2 puts a pan for send 1 over send bar 2 on every
    // input and return strip.
    cli ("set /config/buslink/1-2 ON");
    ASSERT_TRUE (runUntil ([&] { return strip (2).getSendPan (0).isVisible(); }));
    for (int i : { 0, 2, Strip::auxReturn, ChannelMixer::stripCount - 1 })
    {
        EXPECT_TRUE (strip (i).getSendPan (0).isVisible()) << i;
        EXPECT_FALSE (strip (i).getSendBar (1).isVisible()) << i;
        EXPECT_EQ (strip (i).getSendPan (0).getParameter(), mixer().channels[i]->mix->sends[0]->pan) << i;
    }
    shot ("mixer-linked-1-2");
    cli ("set /config/buslink/1-2 OFF");
    EXPECT_TRUE (runUntil ([&] { return ! strip (2).getSendPan (0).isVisible() && strip (2).getSendBar (1).isVisible(); }));
}

TEST_F (MixerTabOnTheMixer, ThumbnailsOpenTheirTabOrSwitchTheirSection)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /ch/04/gate/on OFF");
    cli ("set /ch/04/eq/on OFF");
    cli ("set /ch/04/dyn/on OFF");
    showMixer (0);
    auto& ch4 = *mixer().channels[3];
    ASSERT_TRUE (runUntil ([&] { return ch4.gate->on->getIndex() == 0 && ch4.eq->on->getIndex() == 0 && ch4.dyn->on->getIndex() == 0; }));

    /** What a click on each overlay switches, and the tab a plain click opens. */
    struct Case
    {
        MixerStrip::Overlay overlay;
        const char* address;
        int tab;
    };
    const Case cases[] = {
        { MixerStrip::gateOverlay, "/ch/04/gate/on", FaderSection::gateTab },
        { MixerStrip::eqOverlay, "/ch/04/eq/on", FaderSection::eqTab },
        { MixerStrip::compOverlay, "/ch/04/dyn/on", FaderSection::compTab },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.address);
        showMixer (0);
        auto& overlay = strip (3).getOverlay (c.overlay);

        // Ctrl-click: the section on, the tab and the selection left alone.
        ctrlClick (overlay);
        EXPECT_TRUE (runUntil ([&] { return mixerValues (c.address) == "ON"; })) << mixerValues (c.address);
        EXPECT_TRUE (runUntil ([&] { return overlay.getToggleState(); }));
        EXPECT_EQ (section().currentTab(), FaderSection::mixerTab);
        EXPECT_EQ (selected(), 0);

        // Right-click: off again.
        clickCentre (overlay, 3);
        EXPECT_TRUE (runUntil ([&] { return mixerValues (c.address) == "OFF"; })) << mixerValues (c.address);

        // Plain click: channel 4 selected and its editor tab open, the
        // section untouched.
        clickCentre (overlay);
        EXPECT_TRUE (runUntil ([&] { return section().currentTab() == c.tab && selected() == 3; }))
            << section().currentTab() << " " << selected();
        pump (200);
        EXPECT_EQ (mixerValues (c.address), "OFF");
    }

    // Another client's switch lights the overlay and recolours the curve.
    showMixer (0);
    cli ("set /ch/04/gate/on ON");
    EXPECT_TRUE (runUntil ([&] { return strip (3).getOverlay (MixerStrip::gateOverlay).getToggleState(); }));
    EXPECT_EQ (strip (3).getGateThumbnail().getStrokeColour(), juce::Colour (Palette::accent));

    // An effect return has neither gate nor compressor; the aux no input switches.
    EXPECT_FALSE (strip (Strip::firstFxReturn).getGateThumbnail().isVisible());
    EXPECT_FALSE (strip (Strip::firstFxReturn).getOverlay (MixerStrip::compOverlay).isVisible());
    EXPECT_TRUE (strip (Strip::firstFxReturn).getOverlay (MixerStrip::eqOverlay).isVisible());
    EXPECT_FALSE (strip (Strip::auxReturn).getInputButton (MixerStrip::polarity).isVisible());

    // The selected strip is lighter than the others.
    showMixer (3);
    EXPECT_EQ (pixelAt (strip (3), { 20, 176 }), Palette::panelLight & 0xffffffu);
    EXPECT_EQ (pixelAt (strip (4), { 20, 176 }), Palette::panel & 0xffffffu);
}

TEST_F (MixerTabOnTheMixer, PhantomPowerOnlyOnAWholeAlternateClick)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /ch/01/config/insrc In01");
    cli ("set /headamp/01/phantom OFF");
    cli ("set /ch/01/preamp/rtnsw OFF");
    showMixer (5);
    auto& amp1 = *mixer().headAmps[0];
    auto& s = strip (0);
    auto& phantom = s.getInputButton (MixerStrip::phantom);
    ASSERT_TRUE (runUntil ([&] { return phantom.getParameter() == amp1.phantom && amp1.phantom->getIndex() == 0; }));
    EXPECT_EQ (s.getGainBar().getParameter(), amp1.gain);
    EXPECT_EQ (s.getGainBar().findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (Palette::headAmpGain));

    // The wheel and a Ctrl-press released beside the switch do nothing.
    const auto at = onScreen (phantom, { 7, 7 });
    display.click (at.x, at.y, 4);
    display.click (at.x, at.y, 5);
    display.holdKey ("Control_L", true);
    display.drag (at.x, at.y, at.x, at.y - 60);
    display.holdKey ("Control_L", false);
    pump (300);
    EXPECT_EQ (mixerValues ("/headamp/01/phantom"), "OFF");

    // A plain click opens the Input tab for channel 1 and leaves phantom power alone.
    clickCentre (phantom);
    EXPECT_TRUE (runUntil ([&] { return section().currentTab() == FaderSection::inputTab && selected() == 0; }));
    pump (200);
    EXPECT_EQ (mixerValues ("/headamp/01/phantom"), "OFF");

    // A whole Ctrl-click switches it.
    showMixer (5);
    ctrlClick (phantom);
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/headamp/01/phantom") == "ON"; })) << mixerValues ("/headamp/01/phantom");
    EXPECT_TRUE (runUntil ([&] { return phantom.getToggleState(); }));
    EXPECT_EQ (section().currentTab(), FaderSection::mixerTab);

    // The gain bar drives the head amp; another client's gain shows in the box.
    const int gainBefore = amp1.gain->getIndex();
    dragBar (s.getGainBar(), 10);
    EXPECT_TRUE (runUntil ([&] { return amp1.gain->getIndex() > gainBefore && mixerHolds ("/headamp/01/gain", *amp1.gain); }))
        << mixerValues ("/headamp/01/gain");
    cli ("set /headamp/01/gain 20");
    EXPECT_TRUE (runUntil ([&] { return s.getValueBox().getText().trim() == juce::String (shown (*amp1.gain)); }));

    // A USB return on a small model: the bar is the blue USB trim.
    if (mixer().modelClass.load() <= 1)
    {
        cli ("set /ch/01/preamp/rtnsw ON");
        EXPECT_TRUE (runUntil ([&] { return s.getGainBar().getParameter() == mixer().channels[0]->preamp->rtntrim; }));
        EXPECT_EQ (s.getGainBar().findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (Palette::accent));
        cli ("set /ch/01/preamp/rtnsw OFF");
        EXPECT_TRUE (runUntil ([&] { return s.getGainBar().getParameter() == amp1.gain; }));
    }

    // A source without a head amp: no gain, no phantom power.
    cli ("set /ch/01/config/insrc OFF");
    EXPECT_TRUE (runUntil ([&] { return ! s.getGainBar().isVisible() && ! s.getValueBox().isVisible(); }));
    EXPECT_FALSE (phantom.isVisible());
    cli ("set /ch/01/config/insrc In01");
    EXPECT_TRUE (runUntil ([&] { return s.getGainBar().isVisible() && phantom.isVisible(); }));
}

TEST_F (MixerTabOnTheMixer, ScreenshotAtScaleOne)
{
    ASSERT_TRUE (connect());
    focusMainWindow();
    cli ("set /ch/02/gate/on ON");
    cli ("set /ch/02/eq/on ON");
    cli ("set /ch/02/dyn/on ON");
    cli ("set /ch/02/eq/2 PEQ 300 6 2");
    cli ("set /ch/03/mix/02/tap GRP");
    cli ("set /config/buslink/3-4 ON");
    auto& scale = *mixer().localPrefs->guiscale;
    for (float f : { 1.0f })
    {
        scale.setReal (f);
        pump (500);
        showMixer (1);
        EXPECT_TRUE (mixerPage().isShowing());
        EXPECT_EQ (strip (1).getWidth(), MixerStrip::width);
        shot ("mixer-scale" + std::to_string ((int) f));
    }
    scale.setReal (1.0f);
    cli ("set /ch/03/mix/02/tap POST");
    cli ("set /config/buslink/3-4 OFF");
}

} // namespace orva::test
