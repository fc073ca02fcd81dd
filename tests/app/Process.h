#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orva::test
{

/** A child program with its own environment and its output in a file. */
class Process
{
public:
    Process() = default;
    ~Process();

    Process (const Process&) = delete;
    Process& operator= (const Process&) = delete;

    /** Starts program with arguments; env entries replace or add variables,
        an empty value removes one. */
    bool start (const std::string& program, const std::vector<std::string>& arguments,
                const std::map<std::string, std::string>& env, const std::string& outputFile);

    int pid() const noexcept { return childPid; }
    bool isRunning();
    /** The exit code, or nothing when it did not end in time. */
    std::optional<int> waitForExit (std::chrono::milliseconds timeout);
    /** SIGTERM, then SIGKILL after a second. */
    void stop();

private:
    int childPid = -1;
    std::optional<int> exitCode;
};

/** The text of a file; empty when missing. */
std::string readFile (const std::string& path);
bool writeFile (const std::string& path, const std::string& text);
/** A new directory of its own in the system's temporary directory (TMPDIR
    when set), named prefix and a random ending; empty when none was made. */
std::string makeTempDirectory (const std::string& prefix);

} // namespace orva::test
