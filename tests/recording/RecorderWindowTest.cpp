#include "SurfaceEditor.h"

#include "app/EditorSession.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/UtilityWindow.h"
#include "app/WindowSet.h"
#include "model/EditorPreferences.h"
#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/Parameter.h"
#include "model/RecorderFileEntry.h"
#include "model/TapeStatus.h"
#include "recorder/TapeTransport.h"
#include "recording/RecorderControl.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orva::test
{

namespace
{
    using Button = TapeTransport::Button;

    /** The recorder window against the simulator's built-in stick. */
    class RecorderWindowOnTheMixer : public SurfaceEditor
    {
    protected:
        void SetUp() override
        {
            SurfaceEditor::SetUp();
            ASSERT_TRUE (connect());
            focusMainWindow();
            display.key ("F3", { "Shift_L" });
            ASSERT_TRUE (runUntil ([&] { return window().getContent().getWindows().isOpen (EditorPreferences::recorderWindow); }))
                << "Shift+F3 opened no window";
            pump (300);
        }

        RecorderControl& recorder() { return page<RecorderControl> ("recorder"); }
        MixerStatus& stat() { return *session().getMixer().stat; }
        int state() { return stat().tape->state->getIndex(); }

        /** A press of a transport button, as a user makes it: apart from the last. */
        void press (Button b)
        {
            pump ((int) TransportGuard::repeatMs + 100);
            clickCentre (recorder().getTransportButton (b));
        }

        bool mixerStateIs (const std::string& word)
        {
            return runUntil ([&] { return mixerValues ("/-stat/tape/state") == word; });
        }

        juce::Point<int> rowCentre (int row)
        {
            auto& table = recorder().getTable();
            table.scrollToEnsureRowIsOnscreen (row);
            pump (100);
            return table.getRowPosition (row, true).getCentre().translated (60, 0);
        }

        void clickRow (int row) { click (recorder().getTable(), rowCentre (row)); }

        void doubleClickRow (int row)
        {
            const auto p = onScreen (recorder().getTable(), rowCentre (row));
            display.doubleClick (p.x, p.y);
            pump (100);
        }

        int rowNamed (const std::string& name)
        {
            for (int row = 0; row < stat().usbCount->getIndex(); ++row)
                if (stat().usbEntries[row]->name->textCopy() == name)
                    return row;
            return -1;
        }

        std::vector<std::string> listed()
        {
            std::vector<std::string> names;
            for (int row = 0; row < stat().usbCount->getIndex(); ++row)
                names.push_back (stat().usbEntries[row]->name->textCopy());
            return names;
        }
    };
}

// Play, pause, record, stop made with real clicks reach the mixer in order,
// and a recording protects itself; a double click on Record starts it once.
TEST_F (RecorderWindowOnTheMixer, TransportClicksChangeTheMixersStateInOrder)
{
    press (Button::play);
    ASSERT_TRUE (mixerStateIs ("PLAY"));
    press (Button::play);
    ASSERT_TRUE (mixerStateIs ("PPAUSE"));
    press (Button::record); // not while playing
    pump (500);
    EXPECT_EQ (mixerValues ("/-stat/tape/state"), "PPAUSE");
    press (Button::stop);
    ASSERT_TRUE (mixerStateIs ("STOP"));

    pump ((int) TransportGuard::repeatMs + 100);
    const auto p = onScreen (recorder().getTransportButton (Button::record),
                             recorder().getTransportButton (Button::record).getLocalBounds().getCentre());
    display.doubleClick (p.x, p.y);
    ASSERT_TRUE (mixerStateIs ("REC"));
    pump (800);
    EXPECT_EQ (mixerValues ("/-stat/tape/state"), "REC") << "the double click paused the take";

    press (Button::play); // not while recording
    pump (500);
    EXPECT_EQ (mixerValues ("/-stat/tape/state"), "REC");
    press (Button::record);
    ASSERT_TRUE (mixerStateIs ("RPAUSE"));
    press (Button::stop);
    ASSERT_TRUE (mixerStateIs ("STOP"));

    // The take is a new file of the folder, shown with its title.
    EXPECT_GE (rowNamed ("TAKE01.WAV"), 0);
    EXPECT_TRUE (runUntil ([&] { return recorder().getTitle() == "TAKE01"; }));
    EXPECT_EQ (recorder().getCurrentEntry(), rowNamed ("TAKE01.WAV"));

    // The compact strip: pause while playing pauses, again resumes.
    press (Button::play);
    ASSERT_TRUE (mixerStateIs ("PLAY"));
    const auto pause = recorder().stripZoneBounds (2).getCentre();
    click (recorder(), pause);
    ASSERT_TRUE (mixerStateIs ("PPAUSE"));
    pump ((int) TransportGuard::repeatMs + 100);
    click (recorder(), pause);
    ASSERT_TRUE (mixerStateIs ("PLAY"));
    shot ("recorder-playing-scale1");
}

// Entering a folder of the stick lists its entries; the folder-up button
// goes back. Names with quotes, a slash, percent signs, a long name and
// other scripts are listed as the stick has them and chosen exactly.
TEST_F (RecorderWindowOnTheMixer, FoldersAndAwkwardNamesAreListedAndChosenAsData)
{
    const auto top = listed();
    ASSERT_GE (top.size(), 10u);
    EXPECT_EQ (recorder().getTable().getNumRows(), (int) top.size());

    const int folder = rowNamed ("Sets \"Live\" 'Spring'");
    ASSERT_GE (folder, 0);
    doubleClickRow (folder);
    ASSERT_TRUE (runUntil ([&] { return listed() == std::vector<std::string> { "Set 1.wav", "Set 2 (50%).wav" }; }))
        << "the folder's entries were not listed";
    EXPECT_EQ (stat().usbPath->textCopy(), "Sets \"Live\" 'Spring'");
    EXPECT_EQ (recorder().getTable().getNumRows(), 2);

    // A click right after the double click that opened the folder chooses
    // the file and plays nothing.
    clickRow (1);
    EXPECT_TRUE (runUntil ([&] { return mixerTrace().find ("/-stat/tape/file Sets \"Live\" 'Spring'/Set 2 (50%).wav\n") != std::string::npos; }));
    EXPECT_EQ (recorder().getTitle(), "Set 2 (50%)");
    pump (300);
    EXPECT_EQ (mixerValues ("/-stat/tape/state"), "STOP") << "the click counted as a double click";
    shot ("recorder-folder-scale1");

    clickCentre (recorder().getFolderUpButton());
    ASSERT_TRUE (runUntil ([&] { return listed() == top; }));

    for (const auto& name : top)
    {
        const int row = rowNamed (name);
        if (stat().usbEntries[row]->type->getIndex() != 0)
            continue;
        SCOPED_TRACE (name);
        clickRow (row);
        EXPECT_TRUE (runUntil ([&] { return mixerTrace().find ("/-stat/tape/file " + name + "\n") != std::string::npos; }, 5000))
            << "state " << state() << ", row " << row << ", current " << recorder().getCurrentEntry();
        EXPECT_TRUE (runUntil ([&] { return recorder().getCurrentEntry() == row; }, 5000));
        EXPECT_EQ (recorder().getTitle(), juce::String::fromUTF8 (TapeTransport::titleOf (name).c_str()));
    }
    shot ("recorder-names-scale1");

    // At GUI scale 2 the window opens twice as large.
    auto& windows = window().getContent().getWindows();
    display.moveTo (2, 2); // a fader under the pointer would show its pop-up
    windows.close (EditorPreferences::recorderWindow);
    session().getMixer().localPrefs->guiscale->setReal (2.0f);
    pump (500);
    focusMainWindow();
    display.key ("F3", { "Shift_L" });
    ASSERT_TRUE (runUntil ([&] { return windows.isOpen (EditorPreferences::recorderWindow); }));
    windows.window (EditorPreferences::recorderWindow)->setTopLeftPosition (0, 0);
    pump (1500);
    shot ("recorder-names-scale2");
    session().getMixer().localPrefs->guiscale->setReal (1.0f);
    pump (300);
}

// A name with a line feed in it (a stick written elsewhere) stays on the one
// line of the title box: the box shows it as one line, whole, and no glyph
// is cut by the box's top or bottom edge as two lines squeezed in would be.
TEST_F (RecorderWindowOnTheMixer, ANameWithALineFeedStaysInTheTitleBox)
{
    auto& box = recorder().getTitleLabel();
    const std::string name = "Encore\nTake 2.wav";
    stat().tape->file->setText (name.c_str(), (int) name.size());
    ASSERT_TRUE (runUntil ([&] { return recorder().getTitle().startsWith ("Encore"); }));
    EXPECT_EQ (recorder().getTitle(), "Encore Take 2");
    pump (300);

    const auto r = box.getScreenBounds();
    const auto pixels = display.capture ({ r.getX(), r.getY(), r.getWidth(), r.getHeight() });
    ASSERT_EQ ((int) pixels.size(), r.getWidth() * r.getHeight());
    const auto inkInRow = [&] (int y) {
        int n = 0;
        for (int x = 0; x < r.getWidth(); ++x)
            if ((pixels[(size_t) (y * r.getWidth() + x)] & 0xff) > 0x80)
                ++n;
        return n;
    };
    EXPECT_GT (inkInRow (r.getHeight() / 2), 0) << "no title shown";
    EXPECT_EQ (inkInRow (0), 0) << "a line cut at the box's top";
    EXPECT_EQ (inkInRow (r.getHeight() - 1), 0) << "a line cut at the box's bottom";
    shot ("recorder-line-feed");
}

// A file that ends on the mixer moves the window to the next file when
// "Play Folder" is on.
TEST_F (RecorderWindowOnTheMixer, AFileEndingMovesToTheNextWithPlayFolder)
{
    const auto* playnext = session().getMixer().prefs->playnext;
    if (playnext->getIndex() == 0)
        clickCentre (recorder().getPlayFolderSwitch());
    ASSERT_TRUE (mixerStateIs ("STOP"));
    ASSERT_TRUE (runUntil ([&] { return mixerValues ("/-prefs/playnext") == "ON"; }));

    const int jingle = rowNamed ("Jingle.wav"); // three seconds long
    ASSERT_GE (jingle, 0);
    clickRow (jingle);
    ASSERT_TRUE (runUntil ([&] { return recorder().getTitle() == "Jingle"; }));
    press (Button::play);
    ASSERT_TRUE (mixerStateIs ("PLAY"));

    const auto next = listed()[(size_t) jingle + 1];
    EXPECT_TRUE (runUntil ([&] { return recorder().getCurrentEntry() == jingle + 1; }, 15000));
    EXPECT_EQ (recorder().getTitle(), juce::String (TapeTransport::titleOf (next)));
    EXPECT_EQ (mixerValues ("/-stat/tape/state"), "PLAY");
    EXPECT_TRUE (recorder().getElapsedText().startsWith ("  00:0"));
}

namespace
{
    /** The recorder window against a stick made of a folder on disk: a
        folder of two files and one of the most a mixer lists, 200. */
    class RecorderWindowOnAFullStick : public SurfaceEditor
    {
    protected:
        void SetUp() override
        {
            SurfaceEditor::SetUp();
            const auto stick = dataDir / "stick";
            std::filesystem::create_directories (stick / "Big");
            std::filesystem::create_directories (stick / "Small");
            for (const char* name : { "One.wav", "Two.wav" })
                std::ofstream (stick / "Small" / name).put ('\0');
            for (int i = 1; i <= RecorderFileEntry::count; ++i)
                std::ofstream (stick / "Big" / ("Take " + std::to_string (1000 + i).substr (1) + ".wav")).put ('\0');

            ASSERT_TRUE (connect ({ "--usb-dir", stick.string() }));
            focusMainWindow();
            display.key ("F3", { "Shift_L" });
            ASSERT_TRUE (runUntil ([&] { return window().getContent().getWindows().isOpen (EditorPreferences::recorderWindow); }))
                << "Shift+F3 opened no window";
        }

        RecorderControl& recorder() { return page<RecorderControl> ("recorder"); }

        /** The rows the table shows, by the names it shows. */
        std::vector<std::string> shownRows()
        {
            auto& table = recorder().getTable();
            std::vector<std::string> rows;
            for (int row = 0; row < table.getNumRows(); ++row)
                rows.push_back (recorder().getEntryName (row).toStdString());
            return rows;
        }

        void openFolder (const std::string& name)
        {
            const auto rows = shownRows();
            const auto at = std::find (rows.begin(), rows.end(), name);
            ASSERT_NE (at, rows.end()) << name << " is not listed";
            auto& table = recorder().getTable();
            const int row = (int) (at - rows.begin());
            table.scrollToEnsureRowIsOnscreen (row);
            pump (100);
            const auto p = onScreen (table, table.getRowPosition (row, true).getCentre().translated (60, 0));
            display.doubleClick (p.x, p.y);
            pump (100);
        }
    };
}

// A folder of 200 files, opened after a small one, is listed whole with
// every name: not the small folder's rows, nor rows without names.
TEST_F (RecorderWindowOnAFullStick, AFolderOfTwoHundredFilesIsListedWhole)
{
    ASSERT_TRUE (runUntil ([&] { return shownRows() == std::vector<std::string> { "Big", "Small" }; }))
        << shownRows().size() << " rows";
    openFolder ("Small");
    ASSERT_TRUE (runUntil ([&] { return shownRows() == std::vector<std::string> { "One.wav", "Two.wav" }; }));
    clickCentre (recorder().getFolderUpButton());
    ASSERT_TRUE (runUntil ([&] { return shownRows() == std::vector<std::string> { "Big", "Small" }; }));

    std::vector<std::string> big;
    for (int i = 1; i <= RecorderFileEntry::count; ++i)
        big.push_back ("Take " + std::to_string (1000 + i).substr (1) + ".wav");
    openFolder ("Big");
    EXPECT_TRUE (runUntil ([&] { return shownRows() == big; }, 20000)) << [&] {
        const auto rows = shownRows();
        const auto named = std::count_if (rows.begin(), rows.end(), [] (const std::string& r) { return r.rfind ("Take ", 0) == 0; });
        return std::to_string (rows.size()) + " rows, " + std::to_string (named) + " of them with a name of the folder";
    }();
}

} // namespace orva::test
