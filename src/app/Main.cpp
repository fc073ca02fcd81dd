#include "CommandLine.h"
#include "EditorApplication.h"

#include <cstdio>

namespace
{
    juce::JUCEApplicationBase* createApplication()
    {
        return new orva::EditorApplication();
    }
}

int main (int argc, char* argv[])
{
    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    auto& options = orva::CommandLine::current();
    juce::String error;

    if (! options.parse (arguments, error))
    {
        std::fprintf (stderr, "ORVA-Edit: %s\n\n%s", error.toRawUTF8(), orva::CommandLine::usage().toRawUTF8());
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

    juce::JUCEApplicationBase::createInstance = &createApplication;
    return juce::JUCEApplicationBase::main (argc, (const char**) argv);
}
