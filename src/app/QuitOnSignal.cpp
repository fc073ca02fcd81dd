/*
 * Splits a signal into two halves joined by a pipe: the handler leaves a byte, and the message
 * loop later runs the stored quit function. The pipe ends also mark the state, -1 meaning not
 * installed, so a repeated install() or remove() does nothing.
 */
#include "QuitOnSignal.h"

#include <juce_events/juce_events.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace orva
{

namespace
{
    int pipeEnds[2] = { -1, -1 };
    void (*quitAction)() = nullptr;
    volatile std::sig_atomic_t signalled = 0;
    constexpr int handledSignals[] = { SIGTERM, SIGHUP };

    void setHandler (int signal, void (*handler) (int))
    {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset (&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction (signal, &action, nullptr);
    }
}

void QuitOnSignal::install (void (*quit)())
{
    // Non-blocking ends let the read loop stop at an empty pipe and keep the handler from waiting
    // on a full one.
    if (pipeEnds[0] >= 0 || pipe2 (pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;

    quitAction = quit;
    signalled = 0;
    juce::LinuxEventLoop::registerFdCallback (pipeEnds[0], pipeReadable);

    // Handlers come last, so the first signal finds the action and the watched pipe ready.
    for (int s : handledSignals)
        setHandler (s, handler);
}

void QuitOnSignal::remove()
{
    if (pipeEnds[0] < 0)
        return;

    // Handlers go first, so no signal writes to a closed descriptor.
    for (int s : handledSignals)
        setHandler (s, SIG_DFL);

    juce::LinuxEventLoop::unregisterFdCallback (pipeEnds[0]);
    close (pipeEnds[0]);
    close (pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
    quitAction = nullptr;
}

void QuitOnSignal::handler (int signal)
{
    // Only what is safe inside a signal handler: a hung message loop never
    // reads the pipe, so the second signal ends the program as it used to.
    if (signalled != 0)
    {
        std::signal (signal, SIG_DFL);
        std::raise (signal);
        return;
    }

    signalled = 1;
    // The interrupted code may still be about to read errno, which write() can change.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = write (pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

void QuitOnSignal::pipeReadable (int fd)
{
    char bytes[16];
    while (read (fd, bytes, sizeof (bytes)) > 0)
    {
    }

    if (quitAction != nullptr)
        quitAction();
}

} // namespace orva
