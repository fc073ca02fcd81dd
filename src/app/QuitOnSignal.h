#pragma once

namespace orva
{

/** Ends the editor the clean way when the system asks it to: SIGTERM (a
    logout, a shutdown) and SIGHUP (the terminal closed) take the way of
    Ctrl+Q, which keeps the open windows and writes the init file. Without
    this either signal ended the program on the spot.

    The handler only writes a byte into a pipe, which the message loop
    watches; a second signal while the first is still being handled ends
    the program at once, as before. */
class QuitOnSignal
{
public:
    /** Installs the handlers; quit runs on the message thread. */
    static void install (void (*quit)());
    /** Restores the default handlers and stops watching. */
    static void remove();

private:
    static void handler (int signal);
    static void pipeReadable (int fd);
};

} // namespace orva
