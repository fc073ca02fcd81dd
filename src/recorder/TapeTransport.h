#pragma once

#include <string>

namespace orva
{

class MixerStatus;

/** What the transport buttons of the USB recorder ask of it, and the file
    names it shows, without a display: the main section's recorder row and
    the keyboard's transport commands share it.

    The recorder's state lives in /-stat/tape/state; a button press works out
    the state to ask for from the one the mixer last reported, and a
    recording is protected: once recording (or paused while recording) only
    stop and the record button itself are taken.
*/
namespace TapeTransport
{
    enum State
    {
        stopped = 0,
        playPaused = 1,
        playing = 2,
        recordPaused = 3,
        recording = 4,
        fastForward = 5,
        rewinding = 6
    };

    /** The transport buttons, left to right. */
    enum class Button
    {
        stop,
        play,
        rewind,
        fastForward,
        record
    };
    constexpr int buttonCount = 5;

    /** A press: the state to ask for, and, for rewind and fast forward
        while nothing plays, the step to the previous (-1) or next (+1) file
        instead (the state then stays). */
    struct Press
    {
        int state;
        int fileStep = 0;
    };

    Press press (Button button, int state) noexcept;

    bool isRecordingState (int state) noexcept;

    /** The recorder window's compact strip of six zones (stop, play, pause,
        rewind, fast forward, record): the state a click on a zone asks for.
        Pause also pauses and resumes a recording; a recording is protected
        as with the buttons. */
    int stripPress (int zone, int state) noexcept;

    /** The window's running indicator: its phase (0..2) for one recorder
        meter frame, moving counter on by the state. */
    int indicatorPhase (int& counter, int state) noexcept;

    //==============================================================================
    /** "  mm:ss" below an hour, " h:mm:ss" from then on. */
    std::string timeText (int seconds);
    /** The remaining time: a dropout count "  DR:n" when negative, "**:**:**"
        from ten hours on. */
    std::string remainingText (int remaining);
    /** The dropouts a negative remaining time carries (at most 999), else 0. */
    int dropoutsOf (int remaining) noexcept;

    //==============================================================================
    /** The row of the USB listing that holds the recorder's file; -1 when the
        file is not in the folder listed. */
    int currentEntry (const MixerStatus& stat);

    /** The full path of the file `step` files away from the current one in
        the listing, folders skipped; without a current file, +1 is the first
        file and -1 the last. Empty when there is none that way. */
    std::string steppedFile (const MixerStatus& stat, int step);

    /** A folder and a name joined by one '/', at most 255 characters. */
    std::string joinPath (const std::string& folder, const std::string& name);

    /** What the recorder's file box shows: the name after the last '/',
        without a final four-character extension such as ".wav", on one
        line (control characters such as line breaks become blanks). */
    std::string titleOf (const std::string& path);
}

} // namespace orva
