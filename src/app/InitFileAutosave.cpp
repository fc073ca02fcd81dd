#include "InitFileAutosave.h"

#include "scenes/InitFile.h"
#include "scenes/SceneFiles.h"

namespace orva
{

InitFileAutosave::InitFileAutosave (InitFile& f, std::function<bool()> offline,
                                    std::function<void (const juce::Result&)> whenWritten)
    : file (f), isOffline (std::move (offline)), written (std::move (whenWritten))
{
}

InitFileAutosave::~InitFileAutosave()
{
    cancelPendingUpdate();
    stopTimer();
}

void InitFileAutosave::handleAsyncUpdate()
{
    // Every edit starts the wait afresh: a fader drag is written once, when
    // the hand has left it.
    startTimer (settleMs);
}

void InitFileAutosave::timerCallback()
{
    stopTimer();

    // A connection made during the wait is filling the tree from the mixer
    // (or from this file): half of that is no show to keep. The exit writes
    // the whole of it.
    if (! isOffline())
        return;

    // The records of the file read at start come here as edits too: what is
    // on disk already is not written again.
    const auto text = file.text();
    std::string onDisk;
    if (! SceneFiles::readFile (file.getFile(), onDisk) || onDisk != text)
        written (file.write());
}

} // namespace orva
