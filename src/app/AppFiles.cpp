#include "AppFiles.h"

#include "CommandLine.h"

namespace orva
{

juce::File AppFiles::directory (const CommandLine& options)
{
    const auto own = options.dataDir.isNotEmpty()
                         ? juce::File::getCurrentWorkingDirectory().getChildFile (options.dataDir)
                         : juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (folderName);

    // The demo reads the simulator's mixer into the editor and remembers it
    // at exit: in the user's own files, wherever they are kept, that would
    // replace a show prepared offline and the address of the real mixer.
    return options.demo ? own.getChildFile (demoFolderName) : own;
}

bool AppFiles::isWritable (const juce::File& dir)
{
    return dir.createDirectory().wasOk() && dir.isDirectory() && dir.hasWriteAccess();
}

} // namespace orva
