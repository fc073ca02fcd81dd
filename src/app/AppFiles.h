#pragma once

#include <juce_core/juce_core.h>

namespace orva
{

struct CommandLine;

/** Where the editor keeps its own files: the init file and the keys file. */
struct AppFiles
{
    static constexpr const char* folderName = "ORVA-Edit";
    static constexpr const char* initFileName = "ORVAEdit.init";
    static constexpr const char* keysFileName = "ORVAEdit.keys";
    static constexpr const char* demoFolderName = "Demo";

    /** The folder given on the command line (or by its environment variable),
        else "ORVA-Edit" in the user's application-data directory; with
        --demo its subfolder "Demo", so that the demo leaves the user's own
        settings alone. */
    static juce::File directory (const CommandLine& options);
    static juce::File initFile (const juce::File& dir) { return dir.getChildFile (initFileName); }
    static juce::File keysFile (const juce::File& dir) { return dir.getChildFile (keysFileName); }

    /** Whether the files can be written to dir: it exists (or could be made)
        and takes new files. */
    static bool isWritable (const juce::File& dir);
};

} // namespace orva
