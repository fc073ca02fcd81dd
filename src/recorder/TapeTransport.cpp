/*
 * Turns a recorder state and a press into the next state, and turns the mixer's status into the
 * texts and file paths shown for it. The functions keep nothing between calls: they read their
 * arguments and the MixerStatus handed in, and the single thing they change is the caller's
 * indicator counter. A caller reads the reported state, passes it to press or stripPress and
 * writes the answer back itself. For stepping between files, steppedFile finds the present row
 * with currentEntry and builds the new path with joinPath.
 */
#include "TapeTransport.h"

#include "model/RecorderFileEntry.h"
#include "model/Parameter.h"
#include "model/MixerStatus.h"
#include "model/TapeStatus.h"

#include <algorithm>
#include <cstdio>

namespace orva
{

namespace
{
    // Counted in bytes of the std::string, so a name with multi-byte characters reaches it sooner.
    constexpr std::size_t pathCapacity = 255;
    constexpr int fileType = 0;

    // The state a button leads to before the protection of a running take is applied. Getting s
    // back means the button has no effect in that state; press relies on this and adds the file
    // steps and the protection around it.
    int asked (TapeTransport::Button button, int s) noexcept
    {
        const bool rolling = s == TapeTransport::playing || s == TapeTransport::playPaused;

        switch (button)
        {
            case TapeTransport::Button::stop:        return TapeTransport::stopped;
            case TapeTransport::Button::play:        return s == TapeTransport::playing ? TapeTransport::playPaused
                                                                                      : TapeTransport::playing;
            case TapeTransport::Button::rewind:      return rolling ? TapeTransport::rewinding : s;
            case TapeTransport::Button::fastForward: return rolling ? TapeTransport::fastForward : s;
            case TapeTransport::Button::record:
                if (s == TapeTransport::stopped || s == TapeTransport::recordPaused)
                    return TapeTransport::recording;
                return s == TapeTransport::recording ? TapeTransport::recordPaused : s;
        }
        return s;
    }

    // Row must lie below entryCount: the array is indexed without a check.
    bool isFile (const MixerStatus& stat, int row)
    {
        return stat.usbEntries[row]->type->getIndex() == fileType;
    }

    // The count is whatever was last reported, so it is clamped to keep row loops inside
    // usbEntries.
    int entryCount (const MixerStatus& stat)
    {
        return std::clamp (stat.usbCount->getIndex(), 0, RecorderFileEntry::count);
    }
}

TapeTransport::Press TapeTransport::press (Button button, int state) noexcept
{
    // Winding needs a file that plays or is paused. In the other states outside a take the two
    // buttons step files instead, and that includes winding itself: rewind pressed during
    // fastForward (5) gives { 5, -1 }.
    const bool rolling = state == playing || state == playPaused;
    if (! rolling && ! isRecordingState (state) && (button == Button::rewind || button == Button::fastForward))
        return { state, button == Button::rewind ? -1 : 1 };

    // Worked case: play during recording (4) asks for playing (2), which is no recording state, so
    // the press returns 4 unchanged. Record asks for recordPaused (3), which passes.
    const int next = asked (button, state);

    // A take is never lost to a slip of the hand: while it records, only
    // stop and the record button itself get through.
    if (isRecordingState (state) && next != stopped && ! isRecordingState (next))
        return { state };

    return { next };
}

bool TapeTransport::isRecordingState (int state) noexcept
{
    return state == recordPaused || state == recording;
}

// Unlike the buttons, play here does not toggle to pause and record does not pause a running take:
// zone 2 does both. A zone outside 0 to 5 leaves the state as it is.
int TapeTransport::stripPress (int zone, int s) noexcept
{
    const bool rolling = s == playing || s == playPaused;
    int next = s;

    switch (zone)
    {
        case 0: next = stopped; break;
        case 1: next = playing; break;
        case 2:
            next = s == playing ? playPaused : s == playPaused ? playing
                 : s == recording ? recordPaused : s == recordPaused ? recording : s;
            break;
        case 3: next = rolling ? rewinding : s; break;
        case 4: next = rolling ? fastForward : s; break;
        case 5: next = s == stopped || s == recordPaused ? recording : s; break;
        default: break;
    }

    // The two tests below let a take go on, pause or stop and nothing else. Play (zone 1) while
    // recording gives next = 2 and is turned back into 4.
    if (s == recordPaused && next != recording && next != stopped)
        return s;
    if (s == recording && next != recordPaused && next != stopped)
        return s;
    return next;
}

// The counter is shared by the states, so a change of state goes on from where the last one left
// it, and a value out of range resets soon after. Other states leave it alone and show phase 0.
int TapeTransport::indicatorPhase (int& c, int state) noexcept
{
    auto phaseOf = [] (int counter, int high, int low) { return counter > high ? 2 : counter > low ? 1 : 0; };

    switch (state)
    {
        case playing:
        case recording:
            // From 0 the counter runs 2, 4 (phase 0), 6, 8, 10 (phase 1), 12, 14 (phase 2) and
            // resets at 16: a round takes eight frames.
            c += 2;
            if (c > 15)
                return c = 0, 0;
            return phaseOf (c, 10, 5);
        case fastForward:
            // The same steps over a shorter range: 2, 4, 6 give phases 0, 1, 2 and 8 resets, so a
            // round takes four frames.
            c += 2;
            if (c > 6)
                return c = 0, 0;
            return phaseOf (c, 4, 2);
        case rewinding:
            // Counts down, so the phases run backwards: from 7 the values 5, 3, 1 give 2, 1, 0,
            // and -1 starts again at 7.
            c -= 2;
            if (c <= 0)
                return c = 7, 0;
            return phaseOf (c, 4, 2);
        default:
            return 0;
    }
}

//==============================================================================
std::string TapeTransport::timeText (int seconds)
{
    char text[32];
    if (seconds < 3600)
        std::snprintf (text, sizeof (text), "  %02d:%02d", seconds / 60, seconds % 60);
    else
        std::snprintf (text, sizeof (text), " %d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string TapeTransport::remainingText (int remaining)
{
    if (remaining < 0)
        return "  DR:" + std::to_string (dropoutsOf (remaining));
    if (remaining >= 36000)
        return "**:**:**";
    return timeText (remaining);
}

int TapeTransport::dropoutsOf (int remaining) noexcept
{
    // Negative times are offset by one, so that -1 can stand for no dropouts: -1 gives 0, -6 gives
    // 5, and -1000 and below give 999.
    return remaining < 0 ? std::min (-remaining - 1, 999) : 0;
}

//==============================================================================
std::string TapeTransport::joinPath (const std::string& folder, const std::string& name)
{
    auto path = folder;
    if (! path.empty() && path.back() != '/')
        path += '/';
    path += name;
    return path.substr (0, pathCapacity);
}

// Compares the recorder's full path with the folder listed, then the rest of it with each file's
// name. A file in a subfolder leaves a rest such as "sub/a.wav", which still holds a '/' and so
// matches no plain name.
int TapeTransport::currentEntry (const MixerStatus& stat)
{
    const auto file = stat.tape->file->textCopy();
    const auto folder = stat.usbPath->textCopy();
    if (file.compare (0, folder.size(), folder) != 0)
        return -1;

    // The name follows the folder and its '/', or directly a root of one character.
    auto rest = file.substr (folder.size());
    // Folder "/songs" with "/songs/a.wav" leaves "/a.wav", whose '/' has to go. Folder "/" already
    // took it, leaving "a.wav".
    if (folder.size() > 1 && ! rest.empty() && rest.front() == '/')
        rest.erase (0, 1);

    for (int row = 0; row < entryCount (stat); ++row)
        if (isFile (stat, row) && stat.usbEntries[row]->name->textCopy() == rest)
            return row;
    return -1;
}

std::string TapeTransport::steppedFile (const MixerStatus& stat, int step)
{
    const int count = entryCount (stat);
    const int current = currentEntry (stat);
    // Stepping does not wrap around: past either end the loop stops and the result is empty. An
    // empty listing starts at row 0 or -1 and ends the same way.
    int row = current >= 0 ? current + step : (step > 0 ? 0 : count - 1);

    for (; row >= 0 && row < count; row += step > 0 ? 1 : -1)
        if (isFile (stat, row))
            return joinPath (stat.usbPath->textCopy(), stat.usbEntries[row]->name->textCopy());
    return {};
}

std::string TapeTransport::titleOf (const std::string& path)
{
    const auto slash = path.find_last_of ('/');
    auto name = slash == std::string::npos ? path : path.substr (slash + 1);
    // The size test comes first because the unsigned subtraction would wrap for shorter names.
    // "take.wav" becomes "take"; "take.flac" stays whole, as its fourth character from the end is
    // 'f'.
    if (name.size() >= 4 && name[name.size() - 4] == '.')
        name.resize (name.size() - 4);
    // The box has one line: a line break would push half of the name out of it.
    for (auto& c : name)
        if ((unsigned char) c < 0x20 || c == 0x7f)
            c = ' ';
    // UTF-8 bytes from 0x80 up have passed unchanged: the cast to unsigned char keeps them from
    // counting as negative and so below 0x20.
    return name;
}

} // namespace orva
