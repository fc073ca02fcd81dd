#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <string>
#include <vector>

namespace orva
{

class MixerRoot;

/** The simulator's USB recorder and its stick.

    The stick is a folder given on the command line, or else a built-in
    listing whose names are the awkward ones a real stick brings (quotes, a
    slash, percent signs, a very long name, other scripts), so that a client
    shows them as data. The recorder acts on /-stat/tape/state as a mixer
    does: the times run once a second, a file plays to its end and then
    stops, or with /-prefs/playnext on goes on with the next file of its
    folder, and a recording starts a new file in the folder shown.

    A file's length: the built-in listing gives its own; a file of the folder
    counts as 16-bit stereo at 48 kHz, at least two seconds.
*/
class SimRecorder
{
public:
    struct Entry
    {
        bool folder = false;
        std::string name;
        int seconds = 0;
    };

    SimRecorder (MixerRoot& mixer, std::string stickFolder);

    /** The listing of a folder ("" or "/" for the top). */
    std::vector<Entry> entriesOf (const std::string& folder) const;
    /** Fills /-stat/usb with the listing of /-stat/usb/path. */
    void list();
    /** /-stat/tape/state was set. */
    void stateChanged (int state);
    /** Runs the times; called often, acts once a second. */
    void tick (juce::uint32 now);
    void start (juce::uint32 now) noexcept { lastTick = now; }

private:
    int lengthOf (const std::string& path) const;
    void playNext();
    void startRecording();
    juce::File folderFile (const std::string& folder) const;

    MixerRoot& root;
    std::string stick;
    juce::uint32 lastTick = 0;
    int previousState = 0;
    std::map<std::string, std::vector<Entry>> recorded; // built-in stick: takes by folder
};

} // namespace orva
