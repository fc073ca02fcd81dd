/*
 * Turns the argument list into the option fields and holds the help text. parse walks the
 * arguments once from left to right, stops at the first one it cannot use and leaves the reason in
 * error; fields set before that keep their values. When an option is repeated, the later value
 * wins.
 */
#include "CommandLine.h"

#include "net/Ipv4Address.h"

namespace orva
{

bool CommandLine::parse (const juce::StringArray& arguments, juce::String& error)
{
    // Read before the arguments, so that --data-dir replaces it.
    dataDir = juce::SystemStats::getEnvironmentVariable (dataDirVariable, {});

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& arg = arguments[i];
        auto value = [&] (juce::String& into) {
            if (i + 1 >= arguments.size())
            {
                error = arg + " needs a value";
                return false;
            }
            into = arguments[++i];
            return true;
        };

        if (arg == "--help" || arg == "-h")
            help = true;
        else if (arg == "--version")
            version = true;
        else if (arg == "--demo")
            demo = true;
        else if (arg == "--mixer")
        {
            if (! value (mixerAddress))
                return false;
            const auto address = Ipv4Address::canonical (mixerAddress);
            // An empty result means the text is no address. mixerAddress still holds what was
            // typed, which the message quotes.
            if (address.isEmpty())
            {
                error = "--mixer needs an IPv4 address such as 192.168.1.20, not \"" + mixerAddress + "\"";
                return false;
            }
            mixerAddress = address;
        }
        else if (arg == "--data-dir")
        {
            if (! value (dataDir))
                return false;
        }
        else if (arg.startsWith ("-psn") || arg.isEmpty())
            continue;
        else
        {
            // Arguments starting with -psn, which macOS can add when it launches an application,
            // and empty ones were skipped above and never count as unknown.
            error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}

juce::String CommandLine::usage()
{
    return "Usage: ORVA-Edit [OPTIONS]\n"
           "Editor and remote control for ORVA network mixers.\n"
           "\n"
           "  --mixer IP        use IP as the manual mixer address at start\n"
           "  --demo            start the bundled mixer simulator on 127.0.0.1, connect to it\n"
           "                    and read its settings (ends with the editor); the demo keeps\n"
           "                    its settings apart from yours, in the subfolder Demo\n"
           "  --data-dir DIR    keep the init and keys files in DIR (also: environment\n"
           "                    variable " + juce::String (dataDirVariable) + "); default: ORVA-Edit in the\n"
           "                    user's application-data directory\n"
           "  --version         print the version and exit\n"
           "  --help            print this help and exit\n";
}

} // namespace orva
