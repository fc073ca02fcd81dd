#include "AppFiles.h"

#include "CommandLine.h"

namespace orva
{

juce::File AppFiles::directory()
{
    const auto& given = CommandLine::current().dataDir;
    if (given.isNotEmpty())
        return juce::File::getCurrentWorkingDirectory().getChildFile (given);

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (folderName);
}

bool AppFiles::isWritable()
{
    const auto dir = directory();
    return dir.createDirectory().wasOk() && dir.isDirectory() && dir.hasWriteAccess();
}

} // namespace orva
