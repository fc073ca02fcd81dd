#pragma once

#include <string>
#include <vector>

namespace orva
{

/** The command line of orva-cli. */
struct CliOptions
{
    std::string mixer;              // empty: the first mixer discovery finds
    double timeoutSeconds = 3.0;
    int port = 10024;
    int firmwarePort = 10018;
    bool help = false;
    bool oneAtATime = false;        // --slow-sync: one request at a time
    bool showSecrets = false;       // --show-secrets: WLAN keys in clear
    std::string command;
    std::vector<std::string> arguments;

    /** False with a message for a bad command line. */
    bool parse (int argc, const char* const* argv, std::string& error);

    int timeoutMs() const noexcept { return (int) (timeoutSeconds * 1000.0); }

    static const char* usage() noexcept;
};

} // namespace orva
