/*
 * Checks the recorder's transport rules as plain functions: a button or strip zone and a state
 * give the next state, a folder listing gives the neighbouring file, and numbers or paths give
 * display texts. No recorder runs. The file tests fill a real mixer tree by hand, and the
 * indicator and the press guard get their counter or times from the test, so every result depends
 * on the values written here.
 */
#include "recorder/TapeTransport.h"

#include "model/RecorderFileEntry.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/TapeStatus.h"
#include "model/MixerTree.h"
#include "recorder/TransportGuard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace orva
{

namespace
{
    using namespace TapeTransport;

    // Shares the expected field with the states, so it must differ from every one of them, or a
    // file step could pass for a state change.
    constexpr int step = -100; // marks a press that steps files instead

    struct Case
    {
        // The button pressed, the state it is pressed in, and the state that must follow, or step.
        Button button;
        int state, expected;
    };
}

TEST (TapeTransport, EveryButtonInEveryState)
{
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
        // A press yields a state and a file step; a nonzero step wins here, so one number can be
        // compared with the table.
        const auto p = press (c.button, c.state);
        const int got = p.fileStep != 0 ? step : p.state;
        EXPECT_EQ (got, c.expected) << "button " << (int) c.button << " in state " << c.state;
        if (p.fileStep != 0)
        {
            // Stepping leaves the state alone: rewind during fastForward gives a fileStep of -1
            // and stays in fastForward.
            EXPECT_EQ (p.state, c.state);
            EXPECT_EQ (p.fileStep, c.button == Button::rewind ? -1 : 1);
        }
    }
}

TEST (TapeTransport, FilesStepThroughTheListingPastFolders)
{
    auto root = buildMixerTree();
    auto& stat = *root->stat;
    // The first number is the entry's type, 1 for a folder (".." included) and 0 for a file.
    // Folders keep their place in the count, so B.wav is entry 3.
    const std::pair<int, const char*> listing[] = { { 1, ".." }, { 0, "A.wav" }, { 1, "LIVE" }, { 0, "B.wav" },
                                                    { 0, "C.wav" }, { 1, "ZZ" } };
    stat.usbPath->setText ("/REC", 4);
    stat.usbCount->setIndex (6);
    for (int i = 0; i < 6; ++i)
    {
        stat.usbEntries[i]->type->setIndex (listing[i].first);
        stat.usbEntries[i]->name->setText (listing[i].second, (int) std::strlen (listing[i].second));
    }
    // Sets the path of the tape's current file and nothing else; the functions below find the
    // entry from it.
    auto play = [&] (const std::string& f) { stat.tape->file->setText (f.c_str(), (int) f.size()); };

    play ("/REC/B.wav");
    EXPECT_EQ (currentEntry (stat), 3);
    EXPECT_EQ (steppedFile (stat, -1), "/REC/A.wav") << "the folder between is skipped";
    EXPECT_EQ (steppedFile (stat, 1), "/REC/C.wav");

    play ("/REC/C.wav");
    EXPECT_EQ (steppedFile (stat, 1), "") << "nothing after the last file";
    play ("/REC/A.wav");
    EXPECT_EQ (steppedFile (stat, -1), "") << "nothing before the first file";

    // The name A.wav is in the listing too, but the folder differs, so no entry matches. Stepping
    // then enters from the ends: forward gives the first file, past "..", and backward the last
    // one, before "ZZ".
    play ("/OTHER/A.wav");
    EXPECT_EQ (currentEntry (stat), -1);
    EXPECT_EQ (steppedFile (stat, 1), "/REC/A.wav");
    EXPECT_EQ (steppedFile (stat, -1), "/REC/C.wav");

    // The root already ends in a slash, so joining must not add a second one.
    stat.usbPath->setText ("/", 1);
    stat.usbEntries[1]->name->setText ("TOP.wav", 7);
    play ("/TOP.wav");
    EXPECT_EQ (currentEntry (stat), 1) << "a file right below the root";
    EXPECT_EQ (joinPath ("/", "X.wav"), "/X.wav");
    EXPECT_EQ (joinPath ("", "X.wav"), "X.wav");
    // "/REC/" and 300 characters would make 305; the joined path is cut to 255.
    EXPECT_EQ (joinPath ("/REC", std::string (300, 'n')).size(), 255u);
}

TEST (TapeTransport, TheTitleIsTheNameWithoutFolderAndExtension)
{
    EXPECT_EQ (titleOf ("/REC/TAKE01.WAV"), "TAKE01");
    EXPECT_EQ (titleOf ("/REC/LIVE/set 2.wav"), "set 2");
    // ".wav" counts as four characters with its dot, ".flac" as five. "SONG" below has four
    // characters but no dot, so it stays whole.
    EXPECT_EQ (titleOf ("/REC/notes.flac"), "notes.flac") << "only a four-character extension goes";
    EXPECT_EQ (titleOf ("SONG"), "SONG");
    EXPECT_EQ (titleOf (""), "");
    // The box has one line: a line break or tab in a name shows as a blank.
    EXPECT_EQ (titleOf ("/REC/Encore\nTake 2.wav"), "Encore Take 2");
    // Each control character becomes a blank of its own: "\r\n" gives two, the tab one.
    EXPECT_EQ (titleOf ("A\r\nB\tC.wav"), "A  B C");
}

TEST (TapeTransport, TheCompactStripsZones)
{
    // Going by the cases, zones 0 to 5 are stop, play, pause, rewind, fast forward and record. The
    // strip returns a state and no file step, so rewind while stopped changes nothing, unlike the
    // full button.
    struct StripCase { int zone, state, expected; };
    const StripCase cases[] = {
        { 2, playing, playPaused }, { 2, playPaused, playing },          // pause, and again resume
        { 2, recording, recordPaused }, { 2, recordPaused, recording },
        { 3, stopped, stopped }, { 3, playing, rewinding }, { 4, playPaused, fastForward },
        { 5, stopped, recording }, { 5, recordPaused, recording }, { 5, playing, playing },
        { 1, recording, recording }, { 1, recordPaused, recordPaused }, // a take is protected
        { 0, recording, stopped }, { 1, stopped, playing }, { 2, stopped, stopped },
    };
    for (const auto& c : cases)
        EXPECT_EQ (stripPress (c.zone, c.state), c.expected) << "zone " << c.zone << " in state " << c.state;
}

TEST (TapeTransport, TimesAndDropouts)
{
    EXPECT_EQ (timeText (0), "  00:00");
    EXPECT_EQ (timeText (3599), "  59:59");
    // 3725 s is 3600 + 2 * 60 + 5; the hours appear only once there are some.
    EXPECT_EQ (timeText (3725), " 1:02:05");
    // A negative remaining time carries the dropout count, shifted by one: -4 means 3 and -1000
    // means 999.
    EXPECT_EQ (remainingText (-4), "  DR:3");
    EXPECT_EQ (dropoutsOf (-4), 3);
    EXPECT_EQ (remainingText (-1000), "  DR:999");
    // 40000 s is over eleven hours and is shown as asterisks.
    EXPECT_EQ (remainingText (40000), "**:**:**");
    EXPECT_EQ (remainingText (61), "  01:01");
    EXPECT_EQ (dropoutsOf (61), 0);
}

TEST (TapeTransport, TheRunningIndicatorsPhases)
{
    // Passed by reference: indicatorPhase moves the counter on at each call, so it has to outlive
    // the frames.
    int c = 0;
    std::vector<int> phases;
    for (int frame = 0; frame < 9; ++frame)
        phases.push_back (indicatorPhase (c, playing));
    EXPECT_EQ (phases, (std::vector<int> { 0, 0, 1, 1, 1, 2, 2, 0, 0 }));

    c = 0;
    EXPECT_EQ (indicatorPhase (c, rewinding), 0);
    EXPECT_EQ (c, 7) << "rewinding wraps upwards";
    // Rewinding takes two off the counter, from 7 to 5, as the last check of this test confirms.
    EXPECT_EQ (indicatorPhase (c, rewinding), 2);
    EXPECT_EQ (indicatorPhase (c, stopped), 0);
    EXPECT_EQ (c, 5) << "a stopped recorder keeps the counter";
}

// A double click or a held key is one press; another button always counts.
TEST (TransportGuard, RepeatsOfOneButtonCountOnce)
{
    TransportGuard guard;
    const int record = (int) Button::record, stop = (int) Button::stop;
    EXPECT_TRUE (guard.accept (record, 1000));
    EXPECT_FALSE (guard.accept (record, 1250)) << "the second click of a double click";
    // The last repeat comes at 2996, when the accepted press is 1996 ms old but the previous
    // repeat only 33 ms, and it is still refused.
    for (uint32_t t = 1280; t < 3000; t += 33)
        EXPECT_FALSE (guard.accept (record, t)) << "a held key's repeat at " << t;
    EXPECT_TRUE (guard.accept (stop, 3010));
    // Only 24 ms after the last refused repeat of record, yet accepted, because stop came between.
    EXPECT_TRUE (guard.accept (record, 3020)) << "after another button";
    // Exactly repeatMs after the accepted press already counts, so the limit itself is outside the
    // blocked span.
    EXPECT_TRUE (guard.accept (record, 3020 + TransportGuard::repeatMs)) << "a deliberate second press";
}

} // namespace orva
