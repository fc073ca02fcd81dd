/*
 * Turns the command line into one CliSession run, whose result becomes the exit code; help and bad
 * options end before a session exists.
 */
#include "CliOptions.h"
#include "CliSession.h"

#include <csignal>
#include <cstdio>

namespace
{
    extern "C" void onSignal (int)
    {
        orva::CliSession::interrupt();
    }
}

int main (int argc, char** argv)
{
    orva::CliOptions options;
    std::string error;

    if (! options.parse (argc, argv, error))
    {
        std::fprintf (stderr, "orva-cli: %s\n%s", error.c_str(), orva::CliOptions::usage());
        return orva::CliSession::badUsage;
    }

    if (options.help)
    {
        std::fputs (orva::CliOptions::usage(), stdout);
        return 0;
    }

    // Installed before the session is built, so an early interrupt already sets the flag.
    std::signal (SIGINT, onSignal);
    std::signal (SIGTERM, onSignal);

    orva::CliSession session (options, stdout, stderr);
    return session.run();
}
