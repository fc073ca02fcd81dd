/*
 * Starts a child program with fork and execve, follows it by its pid and ends it with signals;
 * free functions beside it read and write files and make directories for the tests. isRunning is
 * where the child is reaped and its exit code stored, and waitForExit and stop both work through
 * it.
 */
#include "Process.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace orva::test
{

Process::~Process()
{
    stop();
}

bool Process::start (const std::string& program, const std::vector<std::string>& arguments,
                     const std::map<std::string, std::string>& env, const std::string& outputFile)
{
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e)
    {
        const std::string entry (*e);
        const auto key = entry.substr (0, entry.find ('='));
        // A variable named in env is left out here, and the loop below adds it back if it has a
        // value, so an empty value removes it.
        if (env.find (key) == env.end())
            environment.push_back (entry);
    }
    for (const auto& [key, value] : env)
        if (! value.empty())
            environment.push_back (key + "=" + value);

    // The old child must be gone before exitCode is cleared: stop may store its code, which would
    // make isRunning report the new child as ended.
    stop();
    exitCode.reset();

    std::vector<std::string> argv { program };
    argv.insert (argv.end(), arguments.begin(), arguments.end());

    childPid = fork();
    if (childPid < 0)
        return false;

    if (childPid == 0)
    {
        // The kernel kills the child when the thread that forked it ends, so a crashed test leaves
        // no program behind.
        prctl (PR_SET_PDEATHSIG, SIGKILL);
        const int out = open (outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0)
        {
            dup2 (out, 1);
            dup2 (out, 2);
        }

        std::vector<char*> a, e;
        for (auto& s : argv)
            a.push_back (s.data());
        a.push_back (nullptr);
        for (auto& s : environment)
            e.push_back (s.data());
        e.push_back (nullptr);

        execve (program.c_str(), a.data(), e.data());
        // Reached only when execve fails; start returns true all the same, so the failure shows as
        // exit code 127.
        _exit (127);
    }
    return true;
}

bool Process::isRunning()
{
    if (childPid <= 0 || exitCode)
        return false;

    int status = 0;
    if (waitpid (childPid, &status, WNOHANG) == childPid)
    {
        // A death by signal becomes 128 plus its number, so SIGKILL (9) gives 137.
        exitCode = WIFEXITED (status) ? WEXITSTATUS (status) : 128 + WTERMSIG (status);
        return false;
    }
    return true;
}

std::optional<int> Process::waitForExit (std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (isRunning() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
    return exitCode;
}

void Process::stop()
{
    if (! isRunning())
        return;

    kill (childPid, SIGTERM);
    if (! waitForExit (std::chrono::seconds (1)))
    {
        kill (childPid, SIGKILL);
        waitForExit (std::chrono::seconds (5));
    }
}

std::string readFile (const std::string& path)
{
    std::ifstream in (path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool writeFile (const std::string& path, const std::string& text)
{
    std::ofstream out (path, std::ios::binary | std::ios::trunc);
    out << text;
    return out.good();
}

std::string makeTempDirectory (const std::string& prefix)
{
    std::error_code error;
    const auto parent = std::filesystem::temp_directory_path (error);
    if (error)
        return {};
    // mkdtemp overwrites the six X in place, so it needs a string it may change.
    auto pattern = (parent / (prefix + "XXXXXX")).string();
    return mkdtemp (pattern.data()) != nullptr ? pattern : std::string();
}

} // namespace orva::test
