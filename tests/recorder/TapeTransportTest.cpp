/*
 * Checks the tape transport's decisions without a running recorder. press() takes a button and the
 * current state and gives back either a new state or a step to a neighbouring file, which the
 * first test runs through as a table. The other functions work on paths: the stepping ones combine
 * the USB folder, its listing and the tape's file as they stand in the mixer tree, so all three
 * have to be set before a step is asked for.
 */
#include "recorder/TapeTransport.h"

#include "model/RecorderFileEntry.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/TapeStatus.h"
#include "model/MixerTree.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orva
{

namespace
{
    using namespace TapeTransport;

    // Stands in the expected column where a state would, so one number per row can describe both
    // kinds of result.
    constexpr int step = -100; // marks a press that steps files instead

    struct Case
    {
        Button button;
        int state, expected;
    };
}

TEST (TapeTransport, EveryButtonInEveryState)
{
    // What a winding button does depends on the state it meets: rewind during playing winds, but
    // rewind during fastForward steps a file, just as it does when stopped.
    const Case cases[] = {
        // Stop always stops.
        { Button::stop, stopped, stopped }, { Button::stop, playing, stopped }, { Button::stop, recording, stopped },
        { Button::stop, recordPaused, stopped }, { Button::stop, rewinding, stopped },
        // Play toggles pause, and starts from anywhere but a recording.
        { Button::play, stopped, playing }, { Button::play, playing, playPaused }, { Button::play, playPaused, playing },
        { Button::play, fastForward, playing }, { Button::play, recording, recording },
        { Button::play, recordPaused, recordPaused },
        // Rewind and fast forward wind while a file rolls, else step files.
        { Button::rewind, playing, rewinding }, { Button::rewind, playPaused, rewinding },
        { Button::fastForward, playing, fastForward }, { Button::fastForward, playPaused, fastForward },
        { Button::rewind, stopped, step }, { Button::fastForward, stopped, step },
        { Button::rewind, fastForward, step }, { Button::fastForward, rewinding, step },
        // A recording keeps its file and its state.
        { Button::rewind, recording, recording }, { Button::fastForward, recordPaused, recordPaused },
        // Record starts, pauses and resumes; it does nothing while a file plays.
        { Button::record, stopped, recording }, { Button::record, recording, recordPaused },
        { Button::record, recordPaused, recording }, { Button::record, playing, playing },
        { Button::record, playPaused, playPaused }, { Button::record, fastForward, fastForward },
    };

    for (const auto& c : cases)
    {
        const auto p = press (c.button, c.state);
        // A file step takes precedence over the state. Rewind while stopped comes back with a step
        // of -1, so got becomes -100 and matches the row's marker.
        const int got = p.fileStep != 0 ? step : p.state;
        EXPECT_EQ (got, c.expected) << "button " << (int) c.button << " in state " << c.state;
        if (p.fileStep != 0)
        {
            // A step must leave the state as it was; only the direction differs, -1 for rewind and
            // 1 for fast forward.
            EXPECT_EQ (p.state, c.state);
            EXPECT_EQ (p.fileStep, c.button == Button::rewind ? -1 : 1);
        }
    }
}

TEST (TapeTransport, FilesStepThroughTheListingPastFolders)
{
    auto root = buildMixerTree();
    auto& stat = *root->stat;
    // The first number is the entry's type, 1 for a folder and 0 for a file. By index the files
    // are 1, 3 and 4, with folders at both ends and one in between.
    const std::pair<int, const char*> listing[] = { { 1, ".." }, { 0, "A.wav" }, { 1, "LIVE" }, { 0, "B.wav" },
                                                    { 0, "C.wav" }, { 1, "ZZ" } };
    stat.usbPath->setText ("/REC", 4);
    stat.usbCount->setIndex (6);
    for (int i = 0; i < 6; ++i)
    {
        stat.usbEntries[i]->type->setIndex (listing[i].first);
        stat.usbEntries[i]->name->setText (listing[i].second, (int) std::strlen (listing[i].second));
    }
    // Sets the tape's file as a full path, since the current entry is found by folder and name
    // together.
    auto play = [&] (const std::string& f) { stat.tape->file->setText (f.c_str(), (int) f.size()); };

    play ("/REC/B.wav");
    EXPECT_EQ (currentEntry (stat), 3);
    EXPECT_EQ (steppedFile (stat, -1), "/REC/A.wav") << "the folder between is skipped";
    EXPECT_EQ (steppedFile (stat, 1), "/REC/C.wav");

    play ("/REC/C.wav");
    // Entry 5 follows C.wav but is a folder, so the search runs off the end and returns an empty
    // path instead of wrapping round to A.wav.
    EXPECT_EQ (steppedFile (stat, 1), "") << "nothing after the last file";
    play ("/REC/A.wav");
    EXPECT_EQ (steppedFile (stat, -1), "") << "nothing before the first file";

    // The listing has an A.wav too, but in another folder, so there is no current entry. Stepping
    // then enters the listing from its ends: forward gives the first file, back gives the last.
    play ("/OTHER/A.wav");
    EXPECT_EQ (currentEntry (stat), -1);
    EXPECT_EQ (steppedFile (stat, 1), "/REC/A.wav");
    EXPECT_EQ (steppedFile (stat, -1), "/REC/C.wav");

    // The root already ends in a slash, so joining must not add a second one, or the tape's path
    // would not match the entry.
    stat.usbPath->setText ("/", 1);
    stat.usbEntries[1]->name->setText ("TOP.wav", 7);
    play ("/TOP.wav");
    EXPECT_EQ (currentEntry (stat), 1) << "a file right below the root";
    EXPECT_EQ (joinPath ("/", "X.wav"), "/X.wav");
    EXPECT_EQ (joinPath ("", "X.wav"), "X.wav");
    // "/REC", a slash and 300 characters would make 305; the result is cut to 255.
    EXPECT_EQ (joinPath ("/REC", std::string (300, 'n')).size(), 255u);
}

TEST (TapeTransport, TheTitleIsTheNameWithoutFolderAndExtension)
{
    EXPECT_EQ (titleOf ("/REC/TAKE01.WAV"), "TAKE01");
    EXPECT_EQ (titleOf ("/REC/LIVE/set 2.wav"), "set 2");
    // The dot counts among the four: ".wav" is dropped, ".flac" has five characters and stays.
    // "SONG" below is itself four characters long but has no dot, so it stays whole.
    EXPECT_EQ (titleOf ("/REC/notes.flac"), "notes.flac") << "only a four-character extension goes";
    EXPECT_EQ (titleOf ("SONG"), "SONG");
    EXPECT_EQ (titleOf (""), "");
}

} // namespace orva
