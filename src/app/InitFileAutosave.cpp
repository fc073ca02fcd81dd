#include "InitFileAutosave.h"

#include "scenes/InitFile.h"
#include "scenes/SceneFiles.h"

namespace orva
{

InitFileAutosave::InitFileAutosave (InitFile& f) : file (f)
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

    // The records of the file read at start come here as edits too: what is
    // on disk already is not written again.
    const auto text = file.text();
    std::string onDisk;
    if (! SceneFiles::readFile (file.getFile(), onDisk) || onDisk != text)
        file.writeInitFile();
}

} // namespace orva
