// Times the editor as a user meets it: from the process start to the first
// painted main window, then its CPU share and resident memory while it is
// connected to the demo mixer with the main window open. Run it inside a
// private network namespace (the demo mixer is on loopback).

#include "Process.h"
#include "XSession.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{
    using namespace std::chrono;
    using orva::test::XSession;

    /** utime + stime of a process, in clock ticks. */
    long cpuTicks (int pid)
    {
        std::ifstream in ("/proc/" + std::to_string (pid) + "/stat");
        std::string text ((std::istreambuf_iterator<char> (in)), std::istreambuf_iterator<char>());
        const auto close = text.rfind (')');
        if (close == std::string::npos)
            return -1;
        std::istringstream fields (text.substr (close + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; fields >> field; ++i)
        {
            if (i == 14) utime = std::stol (field);
            if (i == 15) { stime = std::stol (field); break; }
        }
        return utime + stime;
    }

    long residentKiB (int pid)
    {
        std::ifstream in ("/proc/" + std::to_string (pid) + "/status");
        for (std::string line; std::getline (in, line);)
            if (line.rfind ("VmRSS:", 0) == 0)
                return std::stol (line.substr (6));
        return -1;
    }
}

int main (int argc, char** argv)
{
    const int sampleSeconds = argc > 1 ? std::atoi (argv[1]) : 10;

    XSession x;
    if (! x.isOpen())
    {
        std::fprintf (stderr, "editor_timing: no Xvfb\n");
        return 1;
    }

    const std::filesystem::path home = orva::test::makeTempDirectory ("orva-timing-");
    const auto log = (home / "editor.log").string();

    orva::test::Process editor;
    const auto start = steady_clock::now();
    editor.start (ORVA_EDIT_PATH, { "--demo" },
                  { { "HOME", home.string() }, { "DISPLAY", x.displayName() }, { "XDG_CONFIG_HOME", "" },
                    { "ORVA_EDIT_TIMING", "1" } },
                  log);

    const bool painted = XSession::waitUntil ([&] {
        return orva::test::readFile (log).find ("first paint") != std::string::npos;
    }, seconds (30), milliseconds (1));
    const auto firstPaint = duration_cast<milliseconds> (steady_clock::now() - start).count();

    const bool connected = XSession::waitUntil ([&] {
        return x.findWindowStartingWith ("ORVA Edit [ORVA-Demo, IP:").has_value();
    }, seconds (30));
    const auto connectedAfter = duration_cast<milliseconds> (steady_clock::now() - start).count();

    if (! painted || ! connected)
    {
        std::fprintf (stderr, "editor_timing: the editor did not %s\n%s", painted ? "connect" : "paint",
                      orva::test::readFile (log).c_str());
        return 1;
    }

    // Let the transfer finish before measuring the steady state.
    std::this_thread::sleep_for (seconds (3));
    const long ticks0 = cpuTicks (editor.pid());
    const auto t0 = steady_clock::now();
    std::this_thread::sleep_for (seconds (sampleSeconds));
    const long ticks1 = cpuTicks (editor.pid());
    const double wall = duration<double> (steady_clock::now() - t0).count();
    const double cpu = (double) (ticks1 - ticks0) / (double) sysconf (_SC_CLK_TCK);

    std::printf ("start to first painted main window: %lld ms\n", (long long) firstPaint);
    std::printf ("start to connected to the demo mixer: %lld ms\n", (long long) connectedAfter);
    std::printf ("CPU share while connected (%d s): %.1f %% of one core\n", sampleSeconds, 100.0 * cpu / wall);
    std::printf ("resident memory while connected: %.1f MiB\n", (double) residentKiB (editor.pid()) / 1024.0);

    editor.stop();
    std::error_code ignored;
    std::filesystem::remove_all (home, ignored);
    return 0;
}
