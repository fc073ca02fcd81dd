/*
 * Plays the part of the USB recorder by writing to the mixer's status parameters. entriesOf()
 * supplies a folder's contents, either from a real directory or from the built-in stick plus the
 * takes recorded in memory, and both list() and lengthOf() draw on it. stateChanged() sets up the
 * counters when the transport changes state, and tick() then moves them once a second and ends or
 * continues playback. A new take is added to the stick before the listing is refreshed, so that it
 * shows up there.
 */
#include "SimRecorder.h"

#include "model/MixerPreferences.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/Parameter.h"
#include "model/RecorderFileEntry.h"
#include "model/TapeStatus.h"
#include "recorder/TapeTransport.h"

#include <algorithm>

namespace orva
{

namespace
{
    using namespace TapeTransport;

    // Used to estimate a length from a file's size: 1,920,000 bytes count as 10 seconds.
    constexpr int bytesPerSecond = 48000 * 4;
    constexpr int capacitySeconds = 35999;

    bool isTop (const std::string& folder) { return folder.empty() || folder == "/"; }

    // Brings "/REC" and "REC" to the one form used as key for the built-in and recorded folders.
    std::string trimmed (std::string folder)
    {
        while (! folder.empty() && folder.front() == '/')
            folder.erase (0, 1);
        return folder;
    }

    /** The built-in stick. The names are data a client must show and send
        back unchanged, whatever they hold. */
    const std::map<std::string, std::vector<SimRecorder::Entry>>& builtIn()
    {
        // Keyed by folder path without a leading slash, the top folder being the empty key. Being
        // static, the map is built once and the returned reference stays valid.
        static const std::map<std::string, std::vector<SimRecorder::Entry>> stick {
            { "", { { true, "REC", 0 },
                    { true, "Sets \"Live\" 'Spring'", 0 },
                    { false, "Intro.wav", 185 },
                    { false, "Jingle.wav", 3 },
                    { false, "Soundcheck.wav", 240 },
                    { false, "Walk-in.wav", 210 },
                    { false, "\"Quoted\" take.wav", 95 },
                    { false, "AC/DC cover.wav", 250 },
                    { false, "100% live %s %n %d.wav", 120 },
                    { false, std::string (60, 'L') + " a very long name that goes on and on beyond any column "
                                 + std::string (60, 'g') + ".wav", 60 },
                    { false, "Gr\xc3\xbc\xc3\x9f" "e aus K\xc3\xb6ln.wav", 200 },
                    { false, "\xe6\x9d\xb1\xe4\xba\xac\xe3\x83\xa9\xe3\x82\xa4\xe3\x83\x96.wav", 180 },
                    { false, "\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac.wav", 170 } } },
            { "REC", { { false, "TAKE01.WAV", 240 }, { false, "TAKE02.WAV", 240 } } },
            { "Sets \"Live\" 'Spring'", { { false, "Set 1.wav", 1800 }, { false, "Set 2 (50%).wav", 1500 } } },
        };
        return stick;
    }
}

SimRecorder::SimRecorder (MixerRoot& mixer, std::string stickFolder)
    : root (mixer), stick (std::move (stickFolder))
{
}

juce::File SimRecorder::folderFile (const std::string& folder) const
{
    // JUCE's getChildFile() takes an absolute path as it stands, so the leading slash has to go
    // for "/REC" to mean a folder of the stick.
    return juce::File (stick).getChildFile (juce::String::fromUTF8 (trimmed (folder).c_str()));
}

std::vector<SimRecorder::Entry> SimRecorder::entriesOf (const std::string& folder) const
{
    std::vector<Entry> entries;

    if (! stick.empty())
    {
        // Looks at this folder alone, not below it. The sort gives a stable order, which the
        // listing's indices depend on; the size estimate is raised to at least 2 seconds for short
        // files.
        auto children = folderFile (folder).findChildFiles (juce::File::findFilesAndDirectories, false);
        children.sort();
        for (const auto& f : children)
            if (! f.isHidden())
                entries.push_back ({ f.isDirectory(), f.getFileName().toStdString(),
                                     std::max (2, (int) (f.getSize() / bytesPerSecond)) });
        return entries;
    }

    // The recorded takes follow the built-in entries of the same folder. A folder known to neither
    // gives an empty list.
    const auto key = isTop (folder) ? std::string() : trimmed (folder);
    if (auto found = builtIn().find (key); found != builtIn().end())
        entries = found->second;
    if (auto found = recorded.find (key); found != recorded.end())
        entries.insert (entries.end(), found->second.begin(), found->second.end());
    return entries;
}

void SimRecorder::list()
{
    auto& stat = *root.stat;
    const auto entries = entriesOf (stat.usbPath->textCopy());
    // Limits the listing to the entry parameters that exist; further files are left out. The count
    // is written after the entries, so it never announces one that is not filled in yet.
    const int count = (int) std::min<size_t> (entries.size(), RecorderFileEntry::count);

    for (int i = 0; i < count; ++i)
    {
        const auto& e = entries[(size_t) i];
        stat.usbEntries[i]->type->setIndex (e.folder ? 1 : 0);
        stat.usbEntries[i]->name->setText (e.name.data(), (int) e.name.size());
    }
    stat.usbCount->setIndex (count);
}

int SimRecorder::lengthOf (const std::string& path) const
{
    // Splits at the last slash: "REC/TAKE01.WAV" is looked up in REC and gives 240. "AC/DC
    // cover.wav" finds nothing in a folder AC, and the second search then finds the whole name at
    // the top, with 250. An unknown file counts as 240 seconds.
    const auto slash = path.find_last_of ('/');
    const auto folder = slash == std::string::npos ? std::string() : path.substr (0, slash);
    const auto name = slash == std::string::npos ? path : path.substr (slash + 1);

    for (const auto& e : entriesOf (folder))
        if (! e.folder && e.name == name)
            return e.seconds;
    // A name with a slash of its own: look for it whole in the top folder.
    for (const auto& e : entriesOf ({}))
        if (! e.folder && e.name == trimmed (path))
            return e.seconds;
    return 240;
}

//==============================================================================
void SimRecorder::stateChanged (int state)
{
    auto& tape = *root.stat->tape;
    // The state left behind decides whether playing means a fresh start or a resumption. Coming
    // from pause, fast forward or rewind the counters must go on from where they are; otherwise
    // they restart with the file's length. Likewise, recording opens a new take only when it
    // starts from stopped.
    const int before = previousState;
    previousState = state;

    if (state == stopped)
        tape.etime->setIndex (0);
    else if (state == playing && before != playPaused && before != fastForward && before != rewinding)
    {
        tape.etime->setIndex (0);
        tape.rtime->setIndex (lengthOf (tape.file->textCopy()));
    }
    else if (state == recording && before == stopped)
        startRecording();
}

void SimRecorder::startRecording()
{
    auto& tape = *root.stat->tape;
    const auto folder = root.stat->usbPath->textCopy();
    const auto existing = entriesOf (folder);

    std::string name;
    // Tries numbers until one is free in the current folder: in the built-in REC, which has takes
    // 01 and 02, the first recording becomes TAKE03.WAV.
    for (int n = 1; name.empty(); ++n)
    {
        char candidate[32];
        std::snprintf (candidate, sizeof (candidate), "TAKE%02d.WAV", n);
        if (std::none_of (existing.begin(), existing.end(), [&] (const Entry& e) { return e.name == candidate; }))
            name = candidate;
    }

    // The new name must exist on the stick before list() runs below. In memory the take begins at
    // 0 seconds and grows in tick().
    if (! stick.empty())
        folderFile (folder).getChildFile (name).create();
    else
        recorded[isTop (folder) ? std::string() : trimmed (folder)].push_back ({ false, name, 0 });

    const auto path = joinPath (folder, name);
    tape.file->setText (path.data(), (int) path.size());
    tape.etime->setIndex (0);
    tape.rtime->setIndex (capacitySeconds);
    list();
}

// Moves to the following file without leaving the playing state, so the counters are reset here
// and not through a state change. With no file left, the transport stops.
void SimRecorder::playNext()
{
    auto& stat = *root.stat;
    const auto next = steppedFile (stat, 1);
    if (next.empty())
    {
        stat.tape->state->setIndex (stopped);
        return;
    }

    stat.tape->file->setText (next.data(), (int) next.size());
    stat.tape->etime->setIndex (0);
    stat.tape->rtime->setIndex (lengthOf (next));
}

void SimRecorder::tick (juce::uint32 now)
{
    if (now - lastTick < 1000)
        return;
    // Advancing by a full second and not to now keeps the remainder, so uneven calls do not make
    // the clock drift. After a long gap, each call makes up one second.
    lastTick += 1000;

    auto& tape = *root.stat->tape;
    const int state = tape.state->getIndex();
    const int elapsed = tape.etime->getIndex();
    const int remaining = tape.rtime->getIndex();
    const int step = state == playing || state == recording ? 1 : state == fastForward ? 5 : state == rewinding ? -5 : 0;
    if (step == 0)
        return;

    // Keeps the position between the start and the end of the file. Rewinding from 3 gives 0, not
    // -2; fast forward from 10 with 2 left gives 12. The remaining time changes by the distance
    // really moved, so the two still add up to the same length.
    const int moved = std::min (std::max (0, elapsed + step), elapsed + std::max (0, remaining));
    tape.etime->setIndex (moved);
    tape.rtime->setIndex (std::max (0, remaining - (moved - elapsed)));

    // Returns before the end-of-file handling, which is meant for playback. With a real directory
    // no takes are held in memory, and the loop has nothing to update.
    if (state == recording)
    {
        // The take grows on the built-in stick as it would on a real one.
        for (auto& [folder, takes] : recorded)
            for (auto& take : takes)
                if (joinPath (folder, take.name) == trimmed (tape.file->textCopy()))
                    take.seconds = moved;
        return;
    }

    // Only playing can continue with the next file; fast forward stops at the end even when
    // playnext is on. Rewinding to the start leaves the transport paused, ready to play from 0.
    const bool ended = remaining - (moved - elapsed) <= 0;
    if (state == playing && ended && isOn (root.prefs->playnext))
        playNext();
    else if ((state == playing || state == fastForward) && ended)
        tape.state->setIndex (stopped);
    else if (state == rewinding && moved == 0)
        tape.state->setIndex (playPaused);
}

} // namespace orva
