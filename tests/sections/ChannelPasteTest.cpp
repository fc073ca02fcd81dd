/*
 * Operates the copy, paste, save and load buttons and compares whole strips before and after. The
 * mixer's strip and the editor's strip are both turned into maps from the address below the strip
 * to the rest of the line, so one comparison covers all their lines. Input and mixer traffic take
 * effect later, so the tests wait with runUntil for a state they can name and use pump for short
 * pauses. A paste follows a fixed order: show the source strip, copy, show the target, open the
 * panel, choose sections, paste.
 */
#include "surface/SurfaceEditor.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "model/EditRecorder.h"
#include "model/MixerRoot.h"
#include "model/MixerTree.h"
#include "model/Parameter.h"
#include "model/StripMix.h"
#include "scenes/ChannelCopy.h"
#include "sections/PasteSelector.h"
#include "sections/PresetSelector.h"
#include "surface/FaderSection.h"
#include "surface/MainSection.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace orva::test
{

/** The main section's "Copy" and "Paste" driven by real X events against a
    simulated mixer, with orva-cli reading what the mixer holds. */
class PasteOnTheMixer : public SurfaceEditor
{
protected:
    MainSection& main() { return *dynamic_cast<MainSection*> (mainWindow->getContent().findPage ("main")); }

    juce::Button& pageButton (int which) { return main().getPageButtons().getButton (which); }

    /** The mixer's lines of one strip, by their address below it, read
        whole with orva-cli. */
    std::map<std::string, std::string> stripOnTheMixer (const std::string& prefix)
    {
        // The same file is written again at each call, so a runUntil condition that uses this runs
        // orva-cli at every poll.
        const auto file = dataDir / "mixer.scn";
        cli ("save-scene " + file.string());
        std::ifstream in (file);
        std::map<std::string, std::string> lines;
        for (std::string line; std::getline (in, line);)
            if (line.rfind (prefix, 0) == 0)
            {
                // The prefix must end in a slash, which stays as the first character of the key.
                // With "/ch/01/" (7 characters) and the line "/ch/01/mix ON -3.0", the blank is at
                // 10, so substr (6, 4) gives "/mix" and the value is "ON -3.0".
                const auto blank = line.find (' ');
                lines[line.substr (prefix.size() - 1, blank - prefix.size() + 1)] = line.substr (blank + 1);
            }
        return lines;
    }

    /** Puts a channel on the mixer with orva-cli that differs from its
        defaults in every value it can. */
    void changeEveryValueOnTheMixer (int channel)
    {
        // A separate tree, so the editor's own stays untouched and can only learn of the change
        // from the mixer.
        auto scratch = buildMixerTree();
        auto& strip = *scratch->channels[channel];
        changeEveryValue (strip);
        const auto file = dataDir / "changed.scn";
        // The temporary stream closes with this statement, so the file is complete before orva-cli
        // reads it.
        std::ofstream (file) << strip.toText (0);
        cli ("load-scene " + file.string());
    }

    /** The editor's own lines of a strip, as stripOnTheMixer gives the mixer's. */
    std::map<std::string, std::string> stripInTheEditor (int strip)
    {
        auto& s = *session().getMixer().channels[strip];
        // Passing the strip's own path length leaves it out of the addresses, which makes the keys
        // match those cut from the mixer's lines.
        std::istringstream in (s.toText (s.pathLength));
        std::map<std::string, std::string> lines;
        for (std::string line; std::getline (in, line);)
            if (const auto blank = line.find (' '); blank != std::string::npos)
                lines[line.substr (0, blank)] = line.substr (blank + 1);
        return lines;
    }

    // Gives null when the panel does not open within five seconds, so callers have to check the
    // result before using it.
    PasteSelector* openPaste()
    {
        clickCentre (pageButton (PageButtons::paste));
        runUntil ([] { return openCallOut<PasteSelector>() != nullptr; }, 5000);
        pump (200);
        return openCallOut<PasteSelector>();
    }

    // Buttons are found by component ID. If one is missing, the ASSERT ends this helper but not
    // the test that called it.
    void clickInPanel (PasteSelector& panel, const char* id)
    {
        auto* b = dynamic_cast<juce::Button*> (panel.findChildWithID (id));
        ASSERT_NE (b, nullptr) << id;
        clickCentre (*b);
        pump (100);
    }

};

TEST_F (PasteOnTheMixer, OnlyEqAndDynamicsOfChannel1LandOnChannel5AndCtrlZTakesThemBack)
{
    ASSERT_TRUE (connect());
    changeEveryValueOnTheMixer (0);
    // Loading takes effect some time after the command. The two strips are expected to be alike
    // until then, so a difference shows that the change has arrived.
    ASSERT_TRUE (runUntil ([&] { return stripOnTheMixer ("/ch/01/") != stripOnTheMixer ("/ch/02/"); }));
    const auto one = stripOnTheMixer ("/ch/01/");
    const auto five = stripOnTheMixer ("/ch/05/");
    // The copy is made in the editor, so its tree has to hold the changed channel 1 before the
    // button is clicked.
    ASSERT_TRUE (runUntil ([&] { return stripInTheEditor (0) == one; })) << "the editor never heard the change";

    show (0, FaderSection::mixerTab);
    clickCentre (pageButton (PageButtons::copy));
    pump (200);
    show (4, FaderSection::mixerTab);

    auto* panel = openPaste();
    ASSERT_NE (panel, nullptr);
    // "Select All" on and off again leaves every switch off; then EQ and Comp.
    clickInPanel (*panel, "Select All");
    clickInPanel (*panel, "Select All");
    clickInPanel (*panel, "EQ");
    clickInPanel (*panel, "Comp");
    shot ("paste-selector");
    // Listed by scope number, since the same 3 and 4 are compared with scopeOfLine below. The list
    // needs at least scopeCount entries, as the loop indexes it that far.
    const char* const ids[] = { "Config", "Input", "Gate", "EQ", "Comp", "Sends/Out" };
    for (int s = 0; s < ChannelCopy::scopeCount; ++s)
        EXPECT_EQ (dynamic_cast<juce::Button*> (panel->findChildWithID (ids[s]))->getToggleState(), s == 3 || s == 4)
            << ids[s];
    clickInPanel (*panel, "Paste");

    // Channel 5 equals channel 1 in EQ and dynamics and is unchanged in every other line.
    std::map<std::string, std::string> expected;
    for (const auto& [address, values] : five)
    {
        // Lines of scope 3 or 4 are expected from channel 1, the rest from channel 5 as it was.
        // The at() call throws if channel 1 lacks an address that channel 5 has.
        const int scope = ChannelCopy::scopeOfLine (address);
        expected[address] = scope == 3 || scope == 4 ? one.at (address) : values;
    }
    std::map<std::string, std::string> now;
    // The condition stores each reading in now, so after a timeout the loop below names the lines
    // that differ in the last one.
    EXPECT_TRUE (runUntil ([&] { return (now = stripOnTheMixer ("/ch/05/")) == expected; }, 15000));
    for (const auto& [address, values] : expected)
        EXPECT_EQ (now[address], values) << address;
    // If both channels had been alike in these sections, the checks above would pass without any
    // paste.
    EXPECT_NE (expected, five) << "the paste is meant to change channel 5";
    EXPECT_EQ (stripOnTheMixer ("/ch/01/"), one);

    // The paste is one step of undo.
    EXPECT_EQ (std::string (session().getEdits().getJournal().undoName()).rfind ("Paste ", 0), 0u)
        << session().getEdits().getJournal().undoName();
    // The key goes to the window that has the focus, so the main window takes it back before the
    // shortcut is sent.
    focusMainWindow();
    display.key ("z", { "Control_L" });
    // A single key press has to bring back EQ and dynamics together.
    EXPECT_TRUE (runUntil ([&] { return (now = stripOnTheMixer ("/ch/05/")) == five; }, 15000));
    for (const auto& [address, values] : five)
        EXPECT_EQ (now[address], values) << address;
}

TEST_F (PasteOnTheMixer, ASectionTheTargetLacksIsRefusedWithItsReasonAndNothingChanges)
{
    ASSERT_TRUE (connect());
    show (2, FaderSection::gateTab);
    clickCentre (pageButton (PageButtons::copy));
    pump (200);
    const auto bus = stripOnTheMixer ("/bus/1/");
    // With no lines read, the comparison at the end could succeed on two empty maps.
    ASSERT_FALSE (bus.empty());

    // On the gate tab the panel opens with "Gate" alone; bus 1 has none.
    show (21, FaderSection::gateTab);
    auto* panel = openPaste();
    ASSERT_NE (panel, nullptr);
    clickInPanel (*panel, "Paste");
    ASSERT_TRUE (runUntil ([] { return openAlert ("Paste") != nullptr; }, 5000));
    EXPECT_TRUE (openAlert ("Paste")->getDescription().contains ("has no Gate: nothing was pasted."))
        << openAlert ("Paste")->getDescription();
    display.key ("Return");
    EXPECT_TRUE (runUntil ([] { return openAlert ("Paste") == nullptr; }, 5000));
    // There is no event to wait for when nothing should happen. The pause gives a wrongly sent
    // paste time to reach the mixer before the strip is read again.
    pump (300);
    EXPECT_EQ (stripOnTheMixer ("/bus/1/"), bus);
    // A refused paste must not leave an undo step that does nothing.
    EXPECT_EQ (session().getEdits().getJournal().undoCount(), 0);
}

TEST_F (PasteOnTheMixer, SaveAndLoadOfferTheSceneAndThePresetOfThePageInView)
{
    struct Case { int tab; int button; const char* scene; const char* preset; };
    // The tab in view decides the preset offered: EQ and gate have their own, while the mixer tab
    // and, for loading, the comp tab offer the whole channel. No mixer is connected for this.
    const Case cases[] = {
        { FaderSection::eqTab, PageButtons::save, "Save as scene", "Save EQ preset" },
        { FaderSection::gateTab, PageButtons::save, "Save as scene", "Save gate preset" },
        { FaderSection::mixerTab, PageButtons::save, "Save as scene", "Save channel preset" },
        { FaderSection::compTab, PageButtons::load, "Load scene", "Load channel preset" },
    };
    for (const auto& c : cases)
    {
        show (3, c.tab);
        clickCentre (pageButton (c.button));
        ASSERT_TRUE (runUntil ([] { return openCallOut<PresetSelector>() != nullptr; }, 5000)) << c.preset;
        pump (200);
        auto* panel = openCallOut<PresetSelector>();
        EXPECT_NE (panel->findChildWithID (c.scene), nullptr) << c.scene;
        auto* preset = dynamic_cast<juce::Button*> (panel->findChildWithID (c.preset));
        ASSERT_NE (preset, nullptr) << c.preset;
        if (c.tab == FaderSection::eqTab)
            shot ("preset-selector");

        // The panel makes way for the file dialog.
        clickCentre (*preset);
        EXPECT_TRUE (runUntil ([] { return openCallOut<PresetSelector>() == nullptr; }, 5000));
        EXPECT_TRUE (runUntil ([] { return juce::Component::getNumCurrentlyModalComponents() > 0; }, 5000)) << c.preset;
        // Closes the dialog without choosing a file. Left open, it would block the clicks of the
        // next round; the pause after it lets the closing finish, as JUCE delivers it through the
        // message loop.
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        pump (300);
    }
}

} // namespace orva::test
