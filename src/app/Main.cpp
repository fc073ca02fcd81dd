/*
 * Parses the command line before any JUCE application exists, so that a bad option, help or
 * version ends the process with plain text and no window. Otherwise it registers the function that
 * makes the application and gives control to JUCE's main, whose result becomes the exit code.
 */
#include "CommandLine.h"
#include "EditorApplication.h"

#include <cstdio>

namespace
{
    struct StartOptions
    {
        orva::CommandLine options;
        juce::String error;
        bool valid = false;
    };

    StartOptions readCommandLine (int argc, char* argv[])
    {
        juce::StringArray arguments;
        // Starts at 1 because argv[0] is the program itself.
        for (int i = 1; i < argc; ++i)
            arguments.add (juce::String::fromUTF8 (argv[i]));

        StartOptions start;
        start.valid = start.options.parse (arguments, start.error);
        return start;
    }
}

int main (int argc, char* argv[])
{
    // Read once and never changed: JUCE makes the application through a
    // plain function, which can reach only what outlives main's locals.
    static const StartOptions start = readCommandLine (argc, argv);
    const auto& options = start.options;

    // Tested before help and version, so options from a failed parse are not acted on; the exit
    // code 2 tells scripts this from success.
    if (! start.valid)
    {
        std::fprintf (stderr, "ORVA-Edit: %s\n\n%s", start.error.toRawUTF8(), orva::CommandLine::usage().toRawUTF8());
        return 2;
    }

    if (options.help)
    {
        std::fputs (orva::CommandLine::usage().toRawUTF8(), stdout);
        return 0;
    }

    if (options.version)
    {
        std::printf ("%s %s\n", orva::EditorApplication::name, orva::EditorApplication::versionText);
        return 0;
    }

    // Must be set before JUCE's main runs, which calls it to make the application.
    juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* {
        return new orva::EditorApplication (start.options);
    };
    return juce::JUCEApplicationBase::main (argc, (const char**) argv);
}
