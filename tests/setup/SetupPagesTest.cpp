/*
 * Works the Setup window by clicks and keystrokes on the test display, then checks the effect at
 * both ends: in the editor's parameters and in the values and trace of the simulated mixer. The
 * tests open the window with F9, bring up a tab and only then look up its buttons, because the
 * button search sees nothing that is not showing. Tests that compare with the mixer's values or
 * trace connect first; those that only concern the editor's own window go without. Effects arrive
 * some time after the click, so a test polls for an expected change, and waits a fixed time before
 * it claims that nothing happened.
 */
#include "SurfaceEditor.h"
#include "support/ComponentSearch.h"

#include "app/EditorSession.h"
#include "app/KeymapEditor.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/SetupModule.h"
#include "app/WindowSet.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "net/NetworkState.h"
#include "scenes/SceneFiles.h"
#include "setup/LanSetup.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orva::test
{

namespace
{
    // The search resumes one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa". The text to look for must not be empty, as an empty one matches at
    // every position.
    int count (const std::string& text, const std::string& what)
    {
        int n = 0;
        for (auto at = text.find (what); at != std::string::npos; at = text.find (what, at + 1))
            ++n;
        return n;
    }

    // Only a button on screen counts, so one with the same text on a hidden page is passed over.
    // The result is null when none shows, and callers that dereference it directly rely on the
    // right tab being up.
    juce::Button* buttonIn (juce::Component& parent, const juce::String& text)
    {
        return findChild<juce::Button> (parent, [&] (juce::Button& b) { return b.getButtonText() == text && b.isShowing(); });
    }
}

/** The Setup window on the editor connected to the simulated mixer. */
class SetupOnTheMixer : public SurfaceEditor
{
protected:
    WindowSet& windows() { return window().getContent().getWindows(); }
    SetupModule& module() { return page<SetupModule> ("setup"); }
    MixerPreferences& mixerPrefs() { return *session().getMixer().prefs; }

    /** A click where the component is drawn, at any GUI scale. */
    void clickOn (juce::Component& c, juce::Point<int> local)
    {
        // JUCE's global coordinates are logical ones, while the display takes pixels. At scale 2 a
        // point at 100, 40 is clicked at 200, 80; without the factor the click would land beside
        // the component.
        const auto s = juce::Desktop::getInstance().getGlobalScaleFactor();
        const auto p = (c.localPointToGlobal (local).toFloat() * s).roundToInt();
        display.click (p.x, p.y);
        pump (80);
    }
    void clickOn (juce::Component& c) { clickOn (c, c.getLocalBounds().getCentre()); }

    /** F9 in the main window, as a user opens the Setup window. */
    bool openSetup()
    {
        // The key goes to whichever window has the focus, so the main window must get it before F9
        // is pressed.
        focusMainWindow();
        display.key ("F9");
        return runUntil ([&] { return windows().isOpen (EditorPreferences::setupWindow) && display.findWindow ("Setup"); });
    }

    /** A click on the tab of that title. */
    bool showTab (const juce::String& title)
    {
        // The title must match the tab's text exactly. An unknown title gives false at once, a tab
        // that does not come up within three seconds gives false after the wait.
        auto* tab = findChild<juce::TabBarButton> (module(), [&] (juce::TabBarButton& b) { return b.getButtonText() == title; });
        if (tab == nullptr)
            return false;
        clickOn (*tab);
        return runUntil ([&] { return module().getCurrentPage() >= 0 && tab->getToggleState(); }, 3000);
    }

    /** Replaces what a box holds by typing, as a user does. */
    void typeInto (juce::TextEditor& box, const std::string& text)
    {
        // The click gives the box the keyboard focus. Select all and BackSpace then empty it,
        // since typing alone would add to the old text. Nothing here presses Return; a test that
        // needs the entry confirmed does so itself.
        clickOn (box);
        display.key ("a", { "Control_L" });
        display.key ("BackSpace");
        display.typeText (text);
        pump (100);
    }

    // Null both when nothing is modal and when the modal component is of another kind, so callers
    // can poll it while a box is still to come or already gone.
    juce::AlertWindow* alert()
    {
        return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
    }

    /** The title of the alert box that comes up, after a click on its button. */
    std::string answerAlert (const juce::String& button)
    {
        // The null test has to come first, as the box may not exist yet during the polling.
        if (! runUntil ([&] { return alert() != nullptr && alert()->isShowing(); }, 5000))
            return "(no alert)";
        pump (200);
        // The title is copied before the click, because the box may be gone afterwards.
        const auto title = alert()->getName().toStdString();
        if (auto* b = buttonIn (*alert(), button))
            clickOn (*b);
        // The next click of a test would be swallowed by a box that is still modal, so its end is
        // awaited. If the button was not found, this runs to its time limit and the title is
        // returned all the same.
        runUntil ([&] { return alert() == nullptr; }, 5000);
        return title;
    }

    LanSetup& lanPage (const char* name) { return page<LanSetup> (name); }

    // Picks among boxes of one name by a count from 0. The name is compared first, so boxes of
    // other names do not advance the count. Hidden boxes are found as well, which lets a test ask
    // whether a box is showing; the box must exist, as the result is dereferenced unchecked.
    juce::TextEditor& box (juce::Component& page, const juce::String& name, int which = 0)
    {
        int seen = 0;
        auto* b = findChild<juce::TextEditor> (page, [&] (juce::TextEditor& e) {
            return e.getName() == name && seen++ == which;
        });
        return *b;
    }

    /** The address box of a page: 0 address, 1 mask, 2 gateway. */
    juce::TextEditor& addressBox (juce::Component& page, int k)
    {
        // The predicate collects the boxes and returns false each time, so the search does not
        // stop at the first one. The index therefore follows the order in which the search visits
        // them, and a page with too few boxes makes at() throw instead of giving a wrong box.
        std::vector<juce::TextEditor*> boxes;
        findChild<juce::TextEditor> (page, [&] (juce::TextEditor& e) {
            if (e.getName() == "ValueBox")
                boxes.push_back (&e);
            return false;
        });
        return *boxes.at ((size_t) k);
    }

};

//==============================================================================
TEST_F (SetupOnTheMixer, ALanAddressAppliedReachesTheMixerAfterTheUserAgrees)
{
    ASSERT_TRUE (connect());
    ASSERT_TRUE (openSetup());
    ASSERT_TRUE (showTab ("LAN"));
    auto& lan = lanPage ("lan");

    typeInto (addressBox (lan, 0), "192.168.1.50");
    typeInto (addressBox (lan, 1), "255.255.255.0");
    typeInto (addressBox (lan, 2), "192.168.1.1");
    auto* apply = buttonIn (lan, "APPLY");
    ASSERT_NE (apply, nullptr);
    EXPECT_TRUE (apply->isEnabled());
    clickOn (*apply);

    // The editor talks to this mixer: a new address for it is asked first.
    EXPECT_EQ (answerAlert ("Apply"), "The mixer may lose its connection to the editor!");
    // The mixer gives an address as four numbers with spaces between, not with the dots that were
    // typed.
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/-prefs/lan/addr") == "192 168 1 50"; }))
        << mixerValues ("/-prefs/lan/addr");
    EXPECT_EQ (mixerValues ("/-prefs/lan/mask"), "255 255 255 0");
    EXPECT_EQ (mixerValues ("/-prefs/lan/gateway"), "192 168 1 1");
    // The mixer is asked to run its LAN port with them.
    EXPECT_TRUE (runUntil ([&] { return mixerTrace().find ("applied LAN STATIC 192.168.1.50 255.255.255.0 192.168.1.1")
                                        != std::string::npos; }))
        << mixerTrace();
    EXPECT_TRUE (runUntil ([&] { return ! apply->isEnabled(); })) << "nothing differs any more";
}

TEST_F (SetupOnTheMixer, CancelTakesTheMixersValuesBackAndSendsNothing)
{
    ASSERT_TRUE (connect());
    ASSERT_TRUE (openSetup());
    ASSERT_TRUE (showTab ("LAN"));
    auto& lan = lanPage ("lan");
    const auto before = addressBox (lan, 0).getText();
    // Marks the end of the trace so far. The check at the end looks only at what was added after
    // it, so the traffic of connecting and opening the window does not count.
    const auto traceBefore = mixerTrace().size();

    typeInto (addressBox (lan, 0), "10.1.2.3");
    display.key ("Return");
    pump (200);
    EXPECT_EQ (session().getLocal().prefsCopy->lanAddr.octets[1]->getIndex(), 1) << "the working copy follows the typing";

    clickOn (*buttonIn (lan, "CANCEL"));
    EXPECT_TRUE (runUntil ([&] { return addressBox (lan, 0).getText() == before; })) << addressBox (lan, 0).getText();
    EXPECT_EQ (session().getLocal().prefsCopy->lanAddr.octets[1]->getIndex(), mixerPrefs().lanAddr.octets[1]->getIndex());
    EXPECT_FALSE (buttonIn (lan, "APPLY")->isEnabled());
    // A message sent by mistake needs time to show up in the trace; counting at once could miss
    // it.
    pump (300);
    EXPECT_EQ (count (mixerTrace().substr (traceBefore), "/-prefs"), 0) << mixerTrace().substr (traceBefore);
}

TEST_F (SetupOnTheMixer, AddressesThatMakeNoNetworkAreRefusedWithTheReasonAndNothingIsSent)
{
    struct Case
    {
        const char* address;
        const char* mask;
        const char* gateway;
        const char* reason;
    };
    const Case cases[] = {
        { "192.168.1", "255.255.255.0", "192.168.1.1", "IP Address is not four numbers 0..255" },
        { "192.168.1.256", "255.255.255.0", "192.168.1.1", "IP Address is not four numbers 0..255" },
        { "192..1.5", "255.255.255.0", "192.168.1.1", "IP Address is not four numbers 0..255" },
        { "192.168.1.5.7", "255.255.255.0", "192.168.1.1", "IP Address is not four numbers 0..255" },
        { "192.168.1.5", "255.255.255", "192.168.1.1", "Subnet Mask is not four numbers 0..255" },
        { "192.168.1.5", "255.255.255.0", "192.168.1.", "Gateway is not four numbers 0..255" },
        { "192.168.1.5", "255.0.255.0", "192.168.1.1", "Subnet Mask is not contiguous" },
        { "192.168.1.5", "255.255.255.0", "192.168.2.1", "Gateway is outside the subnet" },
        { "192.168.1.5", "0.0.0.0", "0.0.0.0", "Subnet Mask 0.0.0.0 makes no subnet" },
        { "192.168.1.5", "255.255.255.0", "192.168.1.255", "Gateway is the subnet's broadcast address" },
        { "192.168.1.0", "255.255.255.0", "192.168.1.1", "IP Address is the subnet's network address" },
        { "192.168.1.255", "255.255.255.0", "192.168.1.1", "IP Address is the subnet's broadcast address" },
    };

    ASSERT_TRUE (connect());
    ASSERT_TRUE (openSetup());
    ASSERT_TRUE (showTab ("LAN"));
    auto& lan = lanPage ("lan");
    const auto traceBefore = mixerTrace().size();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.address) + " " + c.mask + " " + c.gateway);
        typeInto (addressBox (lan, 0), c.address);
        typeInto (addressBox (lan, 1), c.mask);
        typeInto (addressBox (lan, 2), c.gateway);
        clickOn (*buttonIn (lan, "APPLY"));
        EXPECT_EQ (answerAlert ("Ok"), c.reason);
        // Drops the refused entries, so the next case does not start from the leftovers of this
        // one.
        clickOn (*buttonIn (lan, "CANCEL"));
    }

    pump (500);
    const auto trace = mixerTrace().substr (traceBefore);
    EXPECT_EQ (count (trace, "/-prefs"), 0) << trace;
    EXPECT_EQ (count (trace, "/-action/updnet"), 0) << trace;
}

// The Setup window shows the network settings the mixer holds as it opens,
// and checks against them: here the mixer's report of a new mask never
// reached the editor, which still believes the old one.
TEST_F (SetupOnTheMixer, TheNetworkPagesShowTheMixersSettingsAsTheyAreWhenOpened)
{
    ASSERT_TRUE (connect());
    cli ("set /-prefs/lan STATIC");
    cli ("set /-prefs/lan/addr 10 20 30 40");
    cli ("set /-prefs/lan/mask 255 255 255 0");
    cli ("set /-prefs/lan/gateway 10 20 30 1");
    auto& mask = mixerPrefs().lanMask;
    ASSERT_TRUE (runUntil ([&] { return mask.octets[2]->getIndex() == 255 && mixerPrefs().lanGateway.octets[3]->getIndex() == 1; }));

    // The report lost: the mixer now has a /16, the editor's mirror the /24.
    cli ("set /-prefs/lan/mask 255 255 0 0");
    // The mixer's report has to arrive before the mirror is altered below; a late one would
    // overwrite the old mask that is put back there.
    ASSERT_TRUE (runUntil ([&] { return mask.octets[2]->getIndex() == 0; }));
    session().getCom().setConnected (false); // so that nothing of this reaches the mixer
    mask.octets[2]->setIndex (255);
    // The change to the mirror must have left the queue while the connection is off. If it were
    // still waiting at the reconnect, it could reach the mixer and both sides would hold the same
    // mask again. The assertion after the reconnect confirms that they still differ.
    ASSERT_TRUE (runUntil ([&] { return ! session().getQueue().isBusy(); }));
    session().getCom().setConnected (true);
    ASSERT_EQ (mixerValues ("/-prefs/lan/mask"), "255 255 0 0");

    ASSERT_TRUE (openSetup());
    ASSERT_TRUE (showTab ("LAN"));
    auto& lan = lanPage ("lan");
    EXPECT_TRUE (runUntil ([&] { return addressBox (lan, 1).getText() == "255.255.0.0"; }))
        << "the page shows the mask " << addressBox (lan, 1).getText();

    // A gateway inside the mixer's /16 but outside the /24 the editor believed.
    typeInto (addressBox (lan, 2), "10.20.99.1");
    display.key ("Return");
    ASSERT_TRUE (runUntil ([&] { return buttonIn (lan, "APPLY")->isEnabled(); }));
    clickOn (*buttonIn (lan, "APPLY"));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/-prefs/lan/gateway") == "10 20 99 1"; }))
        << "the gateway was refused against a stale mask: " << (alert() != nullptr ? alert()->getName() : juce::String ("no alert"));
}

TEST_F (SetupOnTheMixer, TheWirelessKeyIsTypedAsDotsAndReachesOnlyTheMixer)
{
    // The search through the files takes any occurrence of this text for the key, so it must not
    // turn up in other data of the run.
    const std::string secret = "Xq7-stage-key";
    ASSERT_TRUE (connect());
    ASSERT_TRUE (openSetup());
    ASSERT_TRUE (showTab ("WLAN"));
    auto& wlan = lanPage ("wlan");

    clickOn (*buttonIn (wlan, "WPA2"));
    // Typing starts with a click on the box, so the box has to be on screen first.
    ASSERT_TRUE (runUntil ([&] { return box (wlan, "KEY").isShowing(); }));
    typeInto (box (wlan, "SSID"), "Stage");
    typeInto (box (wlan, "KEY"), secret);
    EXPECT_EQ (box (wlan, "KEY").getPasswordCharacter(), (juce::juce_wchar) 0x25cf);
    clickOn (*buttonIn (wlan, "APPLY"));

    // The mixer returns this text value in quotes, so they belong to the comparison.
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/-prefs/is/key") == "\"" + secret + "\""; }))
        << mixerValues ("/-prefs/is/key");
    EXPECT_TRUE (runUntil ([&] { return mixerTrace().find ("applied IS WPA2 Stage") != std::string::npos; }));

    // Every file of the run: the init file, a scene the editor writes, the
    // mixer's trace and log, the keys file.
    SceneFiles files (session().getMixer(), session().getQueue());
    // Scene and state are written after the key was applied and before the search, otherwise the
    // files looked through could not contain it.
    ASSERT_TRUE (files.saveScene (juce::File ((dataDir / "show.scn").string())));
    window().saveState();
    int searched = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator (dataDir))
    {
        if (! entry.is_regular_file())
            continue;
        std::ifstream in (entry.path());
        std::stringstream text;
        text << in.rdbuf();
        ++searched;
        EXPECT_EQ (text.str().find (secret), std::string::npos) << entry.path();
    }
    // Without a lower limit the test would also pass on an empty folder, where there is nothing to
    // find.
    EXPECT_GE (searched, 3);
}

TEST_F (SetupOnTheMixer, APageOfOtherSecurityHidesTheKey)
{
    ASSERT_TRUE (openSetup());
    ASSERT_TRUE (showTab ("AP"));
    auto& ap = lanPage ("ap");
    clickOn (*buttonIn (ap, "WEP"));
    EXPECT_TRUE (runUntil ([&] { return box (ap, "KEY").isShowing(); }));
    clickOn (*buttonIn (ap, "OPEN"));
    EXPECT_TRUE (runUntil ([&] { return ! box (ap, "KEY").isShowing(); }));
    // Null means that no such button is showing; one that exists but is hidden gives the same
    // result.
    EXPECT_EQ (buttonIn (ap, "Show password"), nullptr);
}

//==============================================================================
TEST_F (SetupOnTheMixer, MeterHalfRateSubscribesTheMetersAgainButNotTheAnalyser)
{
    ASSERT_TRUE (connect());
    ASSERT_TRUE (openSetup());
    ASSERT_TRUE (showTab ("GUI Prefs"));
    auto& prefs = page<Page> ("guiPrefs");
    // Holds both switches as bits: 1 for the meters, 2 for the analyser. The three clicks below
    // take it from 0 to 1, then to 3, and back to 2 when the meters are switched off again.
    auto& updrate = *session().getMixer().localPrefs->updrate;
    const auto subscriptions = count (mixerTrace(), "/batchsubscribe");

    auto* meter = buttonIn (prefs, "Meter 50%");
    ASSERT_NE (meter, nullptr);
    // What the user sees of the switch: lit after the click, as before it after the second.
    auto picture = [&] {
        // Moves the pointer off the switch, so that a highlight under the mouse does not make two
        // pictures of the same state differ.
        display.moveTo (0, 0);
        pump (200);
        const auto s = juce::Desktop::getInstance().getGlobalScaleFactor();
        // The tick, inside the focus outline that the clicked switch keeps.
        const auto r = (meter->getScreenBounds().reduced (3).withWidth (22).toFloat() * s).toNearestInt();
        return display.capture ({ r.getX(), r.getY(), r.getWidth(), r.getHeight() });
    };
    const auto off = picture();
    clickOn (*meter);
    EXPECT_TRUE (runUntil ([&] { return updrate.getIndex() == 1 && meter->getToggleState(); }));
    // The argument chooses the analyser. Only the meters' rate changes to 2 here, while the
    // analyser stays at 1 until its own switch is clicked.
    EXPECT_EQ (session().getNetwork().meterRate (false), 2);
    EXPECT_EQ (session().getNetwork().meterRate (true), 1);
    // At once, not with the next renewal ten seconds on.
    EXPECT_TRUE (runUntil ([&] { return count (mixerTrace(), "/batchsubscribe") > subscriptions; }, 2000)) << mixerTrace();
    pump (200);
    const auto on = picture();
    EXPECT_NE (on, off);

    clickOn (*buttonIn (prefs, "RTA 50%"));
    EXPECT_TRUE (runUntil ([&] { return updrate.getIndex() == 3; }));
    EXPECT_EQ (session().getNetwork().meterRate (true), 2);

    // Clears the meters' bit only. The analyser's switch stays on, yet the picture must equal the
    // first one, as it covers just the tick of the meter switch.
    clickOn (*meter);
    EXPECT_TRUE (runUntil ([&] { return updrate.getIndex() == 2; }));
    pump (200);
    EXPECT_EQ (picture(), off);
}

TEST_F (SetupOnTheMixer, OneRequestAtATimeIsSwitchedOnThePage)
{
    ASSERT_TRUE (openSetup());
    ASSERT_TRUE (showTab ("GUI Prefs"));
    auto& prefs = page<Page> ("guiPrefs");
    clickOn (*buttonIn (prefs, "One request at a time"));
    EXPECT_TRUE (runUntil ([&] { return session().getNetwork().requestWindow() == 1; }));
    clickOn (*buttonIn (prefs, "One request at a time"));
    EXPECT_TRUE (runUntil ([&] { return session().getNetwork().requestWindow() == NetworkState::requestWindowSize; }));
}

TEST_F (SetupOnTheMixer, InitializeClosesTheWindowsOnlyAfterOk)
{
    ASSERT_TRUE (openSetup());
    ASSERT_TRUE (showTab ("GUI Prefs"));
    auto& prefs = page<Page> ("guiPrefs");

    clickOn (*buttonIn (prefs, "Initialize"));
    EXPECT_EQ (answerAlert ("Cancel"), "Initialize windows?");
    pump (300);
    // The window has to be still open after the pause, since closing could follow the answer with
    // a delay.
    EXPECT_TRUE (windows().isOpen (EditorPreferences::setupWindow));

    clickOn (*buttonIn (prefs, "Initialize"));
    EXPECT_EQ (answerAlert ("Ok"), "Initialize windows?");
    EXPECT_TRUE (runUntil ([&] { return ! windows().isOpen (EditorPreferences::setupWindow); }));
}

TEST_F (SetupOnTheMixer, ShortcutKeysOpensTheKeyMappingEditor)
{
    ASSERT_TRUE (openSetup());
    ASSERT_TRUE (showTab ("GUI Prefs"));
    clickOn (*buttonIn (page<Page> ("guiPrefs"), "Shortcut Keys"));
    // The editor is looked up anew at each poll, because there is none until the call-out has
    // opened.
    EXPECT_TRUE (runUntil ([&] {
        auto* editor = openCallOut<KeymapEditor>();
        return editor != nullptr && editor->isShowing();
    }));
    if (auto* editor = openCallOut<KeymapEditor>())
        if (auto* box = editor->findParentComponentOfClass<juce::CallOutBox>())
            box->dismiss();
    // Dismissing a call-out takes effect through the message loop, so the loop has to run until
    // the editor is gone.
    runUntil ([&] { return openCallOut<KeymapEditor>() == nullptr; }, 3000);
}

//==============================================================================
TEST_F (SetupOnTheMixer, MidiSwitchesAreTheBitsOfTheMixersMidiConfig)
{
    ASSERT_TRUE (connect());
    ASSERT_TRUE (openSetup());
    ASSERT_TRUE (showTab ("Audio/Midi"));
    auto& audio = page<Page> ("audioMidi");

    // This switch is bit 1, which reads as %0000010 while the other bits are 0.
    clickOn (*buttonIn (audio, "DIN Tx"));
    EXPECT_TRUE (runUntil ([&] { return mixerValues ("/-prefs/midiconfig") == "%0000010"; }))
        << mixerValues ("/-prefs/midiconfig");

    // 5 is %0000101: bit 0 lights DIN Rx, bit 2 DIN X-OSC, and the cleared bit 1 turns DIN Tx off
    // again. This checks the way from the mixer to the page, after the click checked the other
    // way.
    cli ("set /-prefs/midiconfig 5");
    EXPECT_TRUE (runUntil ([&] {
        return buttonIn (audio, "DIN Rx")->getToggleState() && buttonIn (audio, "DIN X-OSC")->getToggleState()
            && ! buttonIn (audio, "DIN Tx")->getToggleState();
    }));

    // The simulated mixer is of a class without USB MIDI.
    ASSERT_GE (session().getMixer().modelClass.load(), 2);
    for (const char* usb : { "USB Rx", "USB Tx", "USB/OSC", "USB-DIN Pass Thru", "18/18 ch" })
        EXPECT_FALSE (buttonIn (audio, usb)->isEnabled()) << usb;
    EXPECT_TRUE (buttonIn (audio, "DIN Tx")->isEnabled());
    // A click on a disabled switch must change nothing, so the value is still the 5 set above.
    clickOn (*buttonIn (audio, "USB-DIN Pass Thru"));
    pump (300);
    EXPECT_EQ (mixerValues ("/-prefs/midiconfig"), "%0000101");
}

//==============================================================================
TEST_F (SetupOnTheMixer, EverySetupPageAtScaleOneAndTwo)
{
    ASSERT_TRUE (openSetup());
    const char* const tabs[] = { "Connection", "AP", "WLAN", "LAN", "Audio/Midi", "Monitor", "GUI Prefs" };
    auto& guiscale = *session().getMixer().localPrefs->guiscale;

    for (const float scale : { 1.0f, 2.0f })
    {
        guiscale.setReal (scale);
        // The scale is applied some time after the parameter is set, and clicks are converted with
        // the scale in force. Opening a tab before the change is through could miss it. The
        // comparison allows a small difference, as both are floats.
        ASSERT_TRUE (runUntil ([&] { return std::abs (juce::Desktop::getInstance().getGlobalScaleFactor() - scale) < 1.0e-3f; }));
        pump (300);
        for (const char* tab : tabs)
        {
            ASSERT_TRUE (showTab (tab)) << tab;
            pump (200);
            auto name = juce::String ("setup-") + tab + "-x" + juce::String ((int) scale);
            // Spaces and slashes become underscores, so a title cannot add a folder to the name:
            // "Audio/Midi" at scale 2 gives "setup-Audio_Midi-x2".
            shot (name.replaceCharacters (" /", "__").toStdString());
        }
    }
    guiscale.setReal (1.0f);
}

} // namespace orva::test
