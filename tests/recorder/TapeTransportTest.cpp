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

    constexpr int step = -100; // marks a press that steps files instead

    struct Case
    {
        int button, state, expected;
    };
}

TEST (TapeTransport, EveryButtonInEveryState)
{
    const Case cases[] = {
        // Stop always stops.
        { stopButton, stopped, stopped }, { stopButton, playing, stopped }, { stopButton, recording, stopped },
        { stopButton, recordPaused, stopped }, { stopButton, rewinding, stopped },
        // Play toggles pause, and starts from anywhere but a recording.
        { playButton, stopped, playing }, { playButton, playing, playPaused }, { playButton, playPaused, playing },
        { playButton, fastForward, playing }, { playButton, recording, recording },
        { playButton, recordPaused, recordPaused },
        // Rewind and fast forward wind while a file rolls, else step files.
        { rewindButton, playing, rewinding }, { rewindButton, playPaused, rewinding },
        { fastForwardButton, playing, fastForward }, { fastForwardButton, playPaused, fastForward },
        { rewindButton, stopped, step }, { fastForwardButton, stopped, step },
        { rewindButton, fastForward, step }, { fastForwardButton, rewinding, step },
        // A recording keeps its file and its state.
        { rewindButton, recording, recording }, { fastForwardButton, recordPaused, recordPaused },
        // Record starts, pauses and resumes; it does nothing while a file plays.
        { recordButton, stopped, recording }, { recordButton, recording, recordPaused },
        { recordButton, recordPaused, recording }, { recordButton, playing, playing },
        { recordButton, playPaused, playPaused }, { recordButton, fastForward, fastForward },
    };

    for (const auto& c : cases)
    {
        const auto p = press (c.button, c.state);
        const int got = p.fileStep != 0 ? step : p.state;
        EXPECT_EQ (got, c.expected) << "button " << c.button << " in state " << c.state;
        if (p.fileStep != 0)
        {
            EXPECT_EQ (p.state, c.state);
            EXPECT_EQ (p.fileStep, c.button == rewindButton ? -1 : 1);
        }
    }
}

TEST (TapeTransport, FilesStepThroughTheListingPastFolders)
{
    auto root = buildMixerTree();
    auto& stat = *root->stat;
    const std::pair<int, const char*> listing[] = { { 1, ".." }, { 0, "A.wav" }, { 1, "LIVE" }, { 0, "B.wav" },
                                                    { 0, "C.wav" }, { 1, "ZZ" } };
    stat.usbPath->setText ("/REC", 4);
    stat.usbCount->setIndex (6);
    for (int i = 0; i < 6; ++i)
    {
        stat.usbEntries[i]->type->setIndex (listing[i].first);
        stat.usbEntries[i]->name->setText (listing[i].second, (int) std::strlen (listing[i].second));
    }
    auto play = [&] (const std::string& f) { stat.tape->file->setText (f.c_str(), (int) f.size()); };

    play ("/REC/B.wav");
    EXPECT_EQ (currentEntry (stat), 3);
    EXPECT_EQ (steppedFile (stat, -1), "/REC/A.wav") << "the folder between is skipped";
    EXPECT_EQ (steppedFile (stat, 1), "/REC/C.wav");

    play ("/REC/C.wav");
    EXPECT_EQ (steppedFile (stat, 1), "") << "nothing after the last file";
    play ("/REC/A.wav");
    EXPECT_EQ (steppedFile (stat, -1), "") << "nothing before the first file";

    play ("/OTHER/A.wav");
    EXPECT_EQ (currentEntry (stat), -1);
    EXPECT_EQ (steppedFile (stat, 1), "/REC/A.wav");
    EXPECT_EQ (steppedFile (stat, -1), "/REC/C.wav");

    stat.usbPath->setText ("/", 1);
    stat.usbEntries[1]->name->setText ("TOP.wav", 7);
    play ("/TOP.wav");
    EXPECT_EQ (currentEntry (stat), 1) << "a file right below the root";
    EXPECT_EQ (joinPath ("/", "X.wav"), "/X.wav");
    EXPECT_EQ (joinPath ("", "X.wav"), "X.wav");
    EXPECT_EQ (joinPath ("/REC", std::string (300, 'n')).size(), 255u);
}

TEST (TapeTransport, TheTitleIsTheNameWithoutFolderAndExtension)
{
    EXPECT_EQ (titleOf ("/REC/TAKE01.WAV"), "TAKE01");
    EXPECT_EQ (titleOf ("/REC/LIVE/set 2.wav"), "set 2");
    EXPECT_EQ (titleOf ("/REC/notes.flac"), "notes.flac") << "only a four-character extension goes";
    EXPECT_EQ (titleOf ("SONG"), "SONG");
    EXPECT_EQ (titleOf (""), "");
}

} // namespace orva
