#pragma once

#include <juce_core/juce_core.h>

namespace orva
{

/** The editor's command line, read before JUCE starts so that --help and
    --version work without a display. Read once in main and handed on as a
    value: a test builds the options it wants and hands them to the window
    or the session it makes. */
struct CommandLine
{
    /** Environment variable that moves the data directory like --data-dir. */
    static constexpr const char* dataDirVariable = "ORVA_EDIT_DATA_DIR";

    bool help = false;
    bool version = false;
    bool demo = false;
    juce::String mixerAddress;  // --mixer IP: the manual address at start
    juce::String dataDir;       // --data-dir DIR, else the environment variable

    /** False with a message in error for an unknown option or a missing value. */
    bool parse (const juce::StringArray& arguments, juce::String& error);

    static juce::String usage();
};

} // namespace orva
