/*
 * Drives the name and colour pop-up of a strip's name field with real mouse and key input, and
 * checks each result in the editor's model, on the strip and, where a test has connected, in the
 * simulated mixer. A test opens the pop-up, waits until openSelector() finds it, acts on it and
 * waits again for the effect. Pointers to the selector hold only while it is open, and a click on
 * a colour row or beside it closes it. Channel indexes count from 0 while mixer addresses count
 * from 1, so channels[2] is /ch/03.
 */
#include "SurfaceEditor.h"

#include "app/EditorSession.h"
#include "model/MixerActions.h"
#include "model/Strip.h"
#include "model/StripConfig.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/MixerTree.h"
#include "model/MixerRoot.h"
#include "surface/NameColourSelector.h"
#include "surface/FaderSection.h"

#include <functional>
#include <string>

namespace orva::test
{

namespace
{
    // Compared with what pixelAt reads from the display, so it has to equal the drawn outline
    // colour exactly.
    constexpr unsigned accent = 0x63a9ff;

    // A point inside the row of the given colour, in the selector's own coordinates: colour 4 lies
    // four row heights plus 8 pixels below firstRowY.
    juce::Point<int> rowCentre (int colour)
    {
        return { 60, NameColourSelector::firstRowY + NameColourSelector::rowHeight * colour + 8 };
    }
}

using NameColourSelectorTest = SurfaceEditor;

// Follows one name and one colour all the way: input, model, strip, then the value the mixer
// itself reports.
TEST_F (NameColourSelectorTest, ANameAndColourChosenThereReachTheMixer)
{
    ASSERT_TRUE (connect());
    auto& config = *session().getMixer().channels[2]->config;
    auto& field = section().getStrip (2).getNameField();

    click (field, field.getLocalBounds().getCentre(), 3); // right-click
    ASSERT_TRUE (runUntil ([&] { return openSelector() != nullptr; }));
    auto* selector = openSelector();

    // The click gives the box the keyboard, and Ctrl+A selects the old name so that the typed one
    // replaces it instead of being added to it.
    clickCentre (selector->getNameBox());
    display.key ("a", { "Control_L" });
    display.typeText ("Vox 1");
    display.key ("Return");
    ASSERT_TRUE (runUntil ([&] { return std::string (config.name->textValue()) == "Vox 1"; }));
    EXPECT_TRUE (runUntil ([&] { return field.getShownName() == "Vox 1"; }));
    // The command-line query below blocks this thread and with it the message loop, so the editor
    // gets time first to send what is pending.
    pump (200);
    EXPECT_EQ (mixerValues ("/ch/03/config/name"), "\"Vox 1\"");
    EXPECT_NE (openSelector(), nullptr) << "a typed name leaves the selector open";

    // Picking a colour also closes the pop-up, so selector must not be used after this click.
    click (*selector, rowCentre (4)); // blue
    EXPECT_TRUE (runUntil ([&] { return config.color->getIndex() == 4 && openSelector() == nullptr; }));
    pump (200);
    EXPECT_EQ (mixerValues ("/ch/03/config/color"), "4");
    EXPECT_EQ (field.getColour(), 4);
}

// Two rounds on one channel: a name with refused characters that is also too long, then an empty
// one. Between them the first name makes a round trip through a scene file.
TEST_F (NameColourSelectorTest, BadNamesAreCutOrRefusedWithAReasonAndAFileReadsThemBack)
{
    ASSERT_TRUE (connect());
    auto& config = *session().getMixer().channels[3]->config;
    auto& field = section().getStrip (3).getNameField();

    // Opens the pop-up, replaces the name by text, closes it again and returns what the box held
    // along with the refusal message. Each call starts and ends with the pop-up closed, so calls
    // can follow one another.
    auto typeName = [&] (const std::string& text) {
        click (field, field.getLocalBounds().getCentre(), 3);
        EXPECT_TRUE (runUntil ([&] { return openSelector() != nullptr; }));
        auto* selector = openSelector();
        clickCentre (selector->getNameBox());
        display.key ("a", { "Control_L" });
        // Typing an empty text would leave the selected old name in place, so it is deleted
        // explicitly.
        display.key ("BackSpace");
        display.typeText (text);
        pump (200);
        // Both strings are copied while the selector still exists, as the click below closes it.
        const auto refusal = selector->getRefusal();
        const auto boxText = selector->getNameBox().getText();
        display.key ("Return");
        pump (100);
        // A click beside the pop-up closes it.
        clickCentre (section().getPage (FaderSection::mixerTab));
        EXPECT_TRUE (runUntil ([&] { return openSelector() == nullptr; }, 3000));
        return std::pair { boxText.toStdString(), refusal.toStdString() };
    };

    // Quotes, slashes and letters outside A-Z are refused, and the rest is
    // cut to the 12 characters a name field of the mixer shows.
    const auto [kept, reason] = typeName ("Lead \"Vox\"/\xc3\x84" "b Extra long");
    // Without the quotes, the slash and the non-ASCII letter the input reads "Lead Voxb Extra
    // long", whose first 12 characters are these. The literal is split before the b because that
    // is a hex digit and would otherwise join the \x84 escape.
    EXPECT_EQ (kept, "Lead Voxb Ex");
    EXPECT_FALSE (reason.empty());
    ASSERT_TRUE (runUntil ([&] { return std::string (config.name->textValue()) == "Lead Voxb Ex"; }));
    pump (200);
    EXPECT_EQ (mixerValues ("/ch/04/config/name"), "\"Lead Voxb Ex\"");

    // A scene written now holds the name, and reads back the same.
    const auto scene = (dataDir / "after.scn").string();
    // cli returns only when the command has ended, so the file can be read straight away.
    cli ("save-scene " + scene);
    const auto text = readFile (scene);
    EXPECT_NE (text.find ("/ch/04/config \"Lead Voxb Ex\""), std::string::npos);
    // A separate tree, so the name found in it can only have come from the scene text.
    auto fresh = buildMixerTree();
    fresh->applyText (text);
    EXPECT_STREQ (fresh->channels[3]->config->name->textValue(), "Lead Voxb Ex");

    // An empty name is the mixer's own "no name": the plate shows "04".
    const auto [empty, none] = typeName ("");
    EXPECT_EQ (empty, "");
    // The model holds the empty text itself; "04" is only what the strip shows for index 3.
    EXPECT_TRUE (runUntil ([&] { return std::string (config.name->textValue()).empty() && field.getShownName() == "04"; }));
    pump (200);
    EXPECT_EQ (mixerValues ("/ch/04/config/name"), "\"\"");
}

// Text still in the box is taken over when the pop-up closes, unless Escape came first. The same
// channel serves for every way of closing.
TEST_F (NameColourSelectorTest, ATypedNameIsKeptHoweverThePopUpClosesUnlessEscapeDropsIt)
{
    ASSERT_TRUE (connect());
    auto& config = *session().getMixer().channels[4]->config;
    auto& field = section().getStrip (4).getNameField();

    struct Way
    {
        const char* how;
        const char* typed;
        std::function<void (NameColourSelector&)> close;
        // The name expected once the pop-up has closed, which differs from typed where the typing
        // is dropped.
        const char* kept;
    };
    // The order matters: the Escape case expects "Gtr Right", the name left by the case before it.
    const Way ways[] = {
        { "a click beside the pop-up", "Gtr Left", [&] (NameColourSelector&) { clickCentre (section().getPage (FaderSection::mixerTab)); },
          "Gtr Left" },
        { "a colour row", "Gtr Right", [&] (NameColourSelector& s) { click (s, rowCentre (3)); }, "Gtr Right" },
        { "Escape in the box, then a click beside", "Junk",
          [&] (NameColourSelector&) {
              display.key ("Escape");
              pump (200);
              clickCentre (section().getPage (FaderSection::mixerTab));
          },
          "Gtr Right" },
    };

    for (const auto& way : ways)
    {
        SCOPED_TRACE (way.how);
        click (field, field.getLocalBounds().getCentre(), 3);
        ASSERT_TRUE (runUntil ([&] { return openSelector() != nullptr; }));
        // This reference ends with the pop-up, so it goes to way.close and is not touched
        // afterwards.
        auto& selector = *openSelector();
        clickCentre (selector.getNameBox());
        display.key ("a", { "Control_L" });
        display.typeText (way.typed);
        pump (200);
        // The typing has not gone anywhere yet.
        ASSERT_NE (std::string (config.name->textValue()), way.typed);

        way.close (selector);
        ASSERT_TRUE (runUntil ([&] { return openSelector() == nullptr; }, 3000));
        // Each round asks the mixer anew through the command line, whose answer puts the name in
        // quotes.
        EXPECT_TRUE (runUntil ([&] { return mixerValues ("/ch/05/config/name") == "\"" + std::string (way.kept) + "\""; }))
            << mixerValues ("/ch/05/config/name");
        EXPECT_EQ (std::string (config.name->textValue()), way.kept);
        EXPECT_TRUE (runUntil ([&] { return field.getShownName() == way.kept; }));
    }
}

// Runs without connect(), so only the model and the screen are checked here.
TEST_F (NameColourSelectorTest, PresetsRenameAtOnceAndTheRowsPickTheColours)
{
    // Both sides of a row boundary: y 75 still belongs to colour 0 and y 76 is the first of colour
    // 1.
    EXPECT_EQ (NameColourSelector::colourAt (75), 0);
    EXPECT_EQ (NameColourSelector::colourAt (76), 1);
    EXPECT_EQ (NameColourSelector::colourAt (319), 15);
    EXPECT_EQ (NameColourSelector::presetNames().size(), 147);

    auto& config = *session().getMixer().channels[0]->config;
    // Set before the pop-up opens, because the outline marks the colour held at that moment.
    config.color->setIndex (10);
    auto& field = section().getStrip (0).getNameField();

    // Ctrl-click opens it as well; the outline marks the colour at opening.
    display.holdKey ("Control_L", true);
    click (field, field.getLocalBounds().getCentre());
    // Released only after click() has pumped messages, so that the click is handled with Ctrl
    // still down.
    display.holdKey ("Control_L", false);
    ASSERT_TRUE (runUntil ([&] { return openSelector() != nullptr; }));
    auto* selector = openSelector();

    // Row 10 is probed at y 218 and row 9 at y 202. The first probe waits for the painting, which
    // makes the single look at row 9 meaningful.
    EXPECT_TRUE (runUntil ([&] { return pixelAt (*selector, { 8, 16 * 10 + 58 }) == accent; }, 3000));
    EXPECT_NE (pixelAt (*selector, { 8, 16 * 9 + 58 }), accent);

    auto& list = selector->getPresetList();
    // The 147 presets plus the "- select -" entry at index 0.
    EXPECT_EQ (list.getNumItems(), 148);
    EXPECT_EQ (list.getItemText (0), "- select -");
    // The list's menu, two entries down from "- select -": "Kick Drum".
    clickCentre (list);
    pump (300);
    for (const char* k : { "Down", "Down", "Return" })
    {
        // One key at a time with a pause, so the menu has handled each step before the next
        // arrives.
        display.key (k);
        pump (100);
    }
    EXPECT_TRUE (runUntil ([&] { return std::string (config.name->textValue()) == "Kick Drum"; }));
    EXPECT_TRUE (runUntil ([&] { return field.getShownName() == "Kick Drum"; }));
    EXPECT_EQ (openSelector(), selector) << "a preset leaves the selector open";

    // The red row's last pixel row still is red; the next is green.
    click (*selector, { 60, NameColourSelector::firstRowY + 31 });
    EXPECT_TRUE (runUntil ([&] { return config.color->getIndex() == 1 && openSelector() == nullptr; }));
}

} // namespace orva::test

namespace orva::test
{

// The shortcut has no strip of its own to point at, so it must take the channel that the preceding
// click selected.
TEST_F (NameColourSelectorTest, CtrlNOpensItForTheChannelThatANameClickSelected)
{
    auto& field = section().getStrip (5).getNameField();
    clickCentre (field);
    EXPECT_TRUE (runUntil ([&] { return session().getLocal().chan->selidx->getIndex() == 5; }));
    // Strip 0 is checked too, so a selection that merely grew would not pass.
    EXPECT_TRUE (runUntil ([&] { return section().getStrip (5).isSelected() && ! section().getStrip (0).isSelected(); }));
    EXPECT_EQ (openSelector(), nullptr) << "a plain click only selects";

    // The shortcuts exist a moment after the window shows: press again until then.
    ASSERT_TRUE (runUntil ([&] {
        display.key ("n", { "Control_L" });
        pump (300);
        return openSelector() != nullptr;
    }));
    // Compares object addresses, not contents: the selector has to edit the very config of channel
    // index 5.
    EXPECT_EQ (&openSelector()->getConfig(), session().getMixer().channels[5]->config);
    EXPECT_EQ (session().getMixer().action->editname->getIndex(), 0);
}

} // namespace orva::test
