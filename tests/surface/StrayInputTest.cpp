#include "SurfaceEditor.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "editors/ChannelInput.h"
#include "model/HeadAmp.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "surface/ChannelMixer.h"
#include "surface/FaderSection.h"
#include "surface/MixerStrip.h"

namespace orva::test
{

/** What a hand that slips must not do at a show, and the keys that move
    through the tabs: the main window against a simulated mixer, driven by
    real X input; orva-cli reads what the mixer holds. */
class StrayInputOnTheMixer : public SurfaceEditor
{
protected:
    /** The tab whose page the window shows; -1 for none. */
    int shownTab()
    {
        for (int t = 0; t < section().getNumTabs(); ++t)
            if (section().getPage (t).isShowing())
                return t;
        return -1;
    }

    bool shows (int tab) { return runUntil ([&] { return shownTab() == tab; }, 5000); }

    void clickTab (int tab) { clickCentre (section().getTabButton (tab)); }
    void shiftKey (const char* key) { display.key (key, { "Shift_L" }); }
};

TEST_F (StrayInputOnTheMixer, StrayKeysAndClicksLeaveTheMixerAloneAndShiftArrowsMoveThroughTheTabs)
{
    ASSERT_TRUE (connect());
    cli ("set /ch/01/config/insrc In01");
    cli ("set /headamp/01/gain 5");
    auto& gain = *session().getMixer().headAmps[0]->gain;
    auto& gainBox = page<ChannelMixer> ("mixer").getStrip (0).getValueBox();
    ASSERT_TRUE (runUntil ([&] { return gainBox.getParameter() == &gain && gainBox.getText().trim() == "+5.0"; }))
        << gainBox.getText();
    const auto gainOnTheMixer = mixerValues ("/headamp/01/gain");

    // The Mixer tab shown by a click on it and by Escape, then "12" typed
    // (after Home, which in a value box would put them before "+5.0") and
    // a click beside every control (on a strip's label): the keys reach no
    // value box, so nothing shows there and nothing reaches the mixer.
    auto& beside = section().getStrip (5);
    for (const bool byEscape : { false, true })
    {
        SCOPED_TRACE (byEscape ? "Escape" : "a click on the tab");
        clickTab (FaderSection::channelTab);
        ASSERT_TRUE (shows (FaderSection::channelTab));
        if (byEscape)
            display.key ("Escape");
        else
            clickTab (FaderSection::mixerTab);
        ASSERT_TRUE (shows (FaderSection::mixerTab));

        display.key ("Home");
        display.typeText ("12");
        pump (200);
        EXPECT_EQ (gainBox.getText().trim(), "+5.0");
        click (beside, { beside.getWidth() / 2, beside.getHeight() - 6 });
        pump (300);
        EXPECT_EQ (gainBox.getText().trim(), "+5.0");
        EXPECT_EQ (mixerValues ("/headamp/01/gain"), gainOnTheMixer);
    }

    // Right and middle clicks on "Mute" and "Solo" switch nothing, and
    // leave the switch without the keyboard, where Return would click it.
    auto& strip = section().getStrip (0);
    for (auto* button : { (juce::Button*) &strip.getMuteButton(), (juce::Button*) &strip.getSoloButton() })
        for (const int mouseButton : { 3, 2 })
        {
            SCOPED_TRACE (button->getButtonText() + " with button " + juce::String (mouseButton));
            clickCentre (*button, mouseButton);
            display.key ("Return");
            pump (300);
            EXPECT_EQ (mixerValues ("/ch/01/mix/on"), "ON");
            EXPECT_EQ (mixerValues ("/-stat/solosw/01"), "OFF");
        }

    // Shift+Right and Shift+Left step through the tabs and stop at both
    // ends; Shift+Home brings the Mixer tab back from any other.
    clickTab (FaderSection::mixerTab);
    ASSERT_TRUE (shows (FaderSection::mixerTab));
    shiftKey ("Right");
    EXPECT_TRUE (shows (FaderSection::channelTab));
    shiftKey ("Left");
    EXPECT_TRUE (shows (FaderSection::mixerTab));
    shiftKey ("Left");
    pump (200);
    EXPECT_EQ (shownTab(), FaderSection::mixerTab);

    const int lastTab = section().getNumTabs() - 1;
    clickTab (lastTab);
    ASSERT_TRUE (shows (lastTab));
    shiftKey ("Right");
    pump (200);
    EXPECT_EQ (shownTab(), lastTab);

    for (int tab = 1; tab < section().getNumTabs(); ++tab)
    {
        SCOPED_TRACE (section().tabName (tab));
        clickTab (tab);
        ASSERT_TRUE (shows (tab));
        shiftKey ("Home");
        EXPECT_TRUE (shows (FaderSection::mixerTab));
    }

    // None of it reached the mixer.
    EXPECT_EQ (mixerValues ("/headamp/01/gain"), gainOnTheMixer);
    EXPECT_EQ (mixerValues ("/ch/01/mix/on"), "ON");
}

TEST_F (StrayInputOnTheMixer, AnOfflineModelChangeRebuildsTheVisibleTabAtOnce)
{
    // Offline, channel 1 on the Input tab: the larger class shows the USB
    // return's trim and switches, the smaller one has no USB return.
    auto& model = *session().getMixer().localPrefs->xmodel;
    auto& input = page<ChannelInput> ("input");
    model.setIndex (1);
    pump (200);
    show (0, FaderSection::inputTab);

    for (const int modelClass : { 3, 1 })
    {
        SCOPED_TRACE (modelClass);
        const bool usb = modelClass <= 1;
        // What the Setup window's offline model list does.
        model.setIndex (modelClass);
        EXPECT_TRUE (runUntil ([&] {
            return input.getFader (ChannelInput::trim).isShowing() == usb
                && input.getSwitch (ChannelInput::usbReturn).isShowing() == usb
                && input.getSwitch (ChannelInput::analogInput).isShowing() == usb;
        }, 3000));
        EXPECT_EQ (section().currentTab(), FaderSection::inputTab);
    }
}

} // namespace orva::test
