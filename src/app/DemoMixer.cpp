/*
 * Runs the simulator as a child process: start finds the executable, forks and replaces the child
 * with it, and stop ends it again. The process id links the two, with -1 meaning that no child is
 * held. Destroying the object also stops the child.
 */
#include "DemoMixer.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orva
{

namespace
{
    constexpr const char* simulatorName = "orva-mixer-sim";
}

DemoMixer::~DemoMixer()
{
    stop();
}

juce::File DemoMixer::findSimulator()
{
    const auto exe = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    const auto dir = exe.getParentDirectory();

    // Installed side by side, or in the build tree (src/app next to src/sim).
    for (const auto& candidate : { dir.getChildFile (simulatorName),
                                   dir.getSiblingFile ("sim").getChildFile (simulatorName) })
        if (candidate.existsAsFile())
            return candidate;

   #ifdef ORVA_SIM_PATH
    if (juce::File (ORVA_SIM_PATH).existsAsFile())
        return juce::File (ORVA_SIM_PATH);
   #endif
    return {};
}

bool DemoMixer::start (juce::String& error)
{
    if (isRunning())
        return true;

    const auto simulator = findSimulator();
    if (simulator == juce::File())
    {
        error = juce::String (simulatorName) + " was not found beside the editor.";
        return false;
    }

    // Built before the fork, because a child forked from a program with several threads must not
    // allocate memory before exec.
    const auto path = simulator.getFullPathName().toStdString();
    const pid_t parent = getpid();
    // Linux ties the death signal set below to the thread that forks, so start belongs on a thread
    // that lives as long as the editor.
    const pid_t child = fork();

    if (child < 0)
    {
        error = "The simulator could not be started.";
        return false;
    }

    if (child == 0)
    {
        // The simulator ends with the editor, even when the editor is killed.
        prctl (PR_SET_PDEATHSIG, SIGTERM);
        // If the editor died before prctl took effect, no signal will come; a changed parent id
        // reveals that and the child leaves at once.
        if (getppid() != parent)
            _exit (0);
        execl (path.c_str(), path.c_str(), "--bind", address, "--name", name, "--demo", (char*) nullptr);
        // Reached only when execl fails. _exit skips the exit handlers and static destructors
        // copied from the editor.
        _exit (127);
    }

    pid = child;
    return true;
}

void DemoMixer::stop()
{
    // Must come before kill, where 0 or -1 would address whole groups of processes instead of one
    // child.
    if (pid <= 0)
        return;

    kill (pid, SIGTERM);
    // Polls 100 times at 10 ms, so the child has about one second to end by itself before SIGKILL,
    // and the caller waits that long at most before it.
    for (int i = 0; i < 100; ++i)
    {
        if (waitpid (pid, nullptr, WNOHANG) == pid)
        {
            pid = -1;
            return;
        }
        juce::Thread::sleep (10);
    }
    kill (pid, SIGKILL);
    waitpid (pid, nullptr, 0);
    pid = -1;
}

bool DemoMixer::isRunning() const
{
    return pid > 0 && waitpid (pid, nullptr, WNOHANG) == 0;
}

} // namespace orva
