// Times the editor as a user meets it: from the process start to the first
// painted surface, then, connected to the demo mixer with the whole surface
// showing and its meters streaming, at GUI scale 1 and 2: its CPU share (in
// all and per thread), its resident memory, and how long a fader that
// another client moves on the mixer takes until the strip shows it; then the
// CPU share of an editor that runs alone with no mixer to talk to, and that
// of an empty JUCE window beside it (what any JUCE program costs). At GUI
// scale 1 the fader move is timed again under a flood of 150,000 datagrams a
// second from another port of the mixer's host, with the editor's memory
// before and after. Run it
// inside a private network namespace (the demo mixer is on loopback, and the
// lone editor probes broadcast addresses).

#include "Process.h"
#include "RepaintLatency.h"
#include "XSession.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <netinet/in.h>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
    using namespace std::chrono;
    using orva::test::XSession;

    std::string firstLine (const std::string& path)
    {
        std::ifstream in (path);
        std::string line;
        std::getline (in, line);
        return line;
    }

    /** utime + stime from a stat file of /proc, in seconds. */
    double statSeconds (const std::string& path)
    {
        const auto text = firstLine (path);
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
        return (double) (utime + stime) / (double) sysconf (_SC_CLK_TCK);
    }

    /** CPU time of one thread: nanoseconds from schedstat where the kernel
        keeps them (a thread that wakes briefly rarely shows in clock ticks),
        else the ticks of its stat file. */
    double threadSeconds (const std::string& taskDir)
    {
        std::istringstream schedstat (firstLine (taskDir + "/schedstat"));
        unsigned long long ns = 0;
        if (schedstat >> ns)
            return (double) ns / 1.0e9;
        return statSeconds (taskDir + "/stat");
    }

    struct ThreadTime { std::string name; double seconds; };

    std::map<int, ThreadTime> threadTimes (int pid)
    {
        std::map<int, ThreadTime> times;
        std::error_code ignored;
        for (const auto& task : std::filesystem::directory_iterator ("/proc/" + std::to_string (pid) + "/task", ignored))
        {
            const auto dir = task.path().string();
            times[std::atoi (task.path().filename().c_str())] = { firstLine (dir + "/comm"), threadSeconds (dir) };
        }
        return times;
    }

    constexpr int mixerPort = 10024, latencySamples = 200;

    /** "Resize" in the main section, then "Ultra" in the selector it opens,
        as a user sets GUI scale 2; true once the window has grown. */
    bool chooseUltraScale (XSession& x, XWindowId window)
    {
        // The main section is the last 166 pixels of the 1154 wide design;
        // "Resize" is at (125, 36) in it, 36 square.
        const auto g = x.geometry (window);
        x.click (g.x + 1154 - 166 + 125 + 18, g.y + 36 + 18);

        // The selector (72 x 204) opens in a call-out box 20 pixels wider on
        // each side; "Ultra" is its fourth button, at (2, 93, 68, 26).
        std::optional<XWindowId> box;
        XSession::waitUntil ([&] {
            for (auto w : x.windows ([] (const std::string&) { return true; }))
                if (const auto b = x.geometry (w); b.width == 112 && b.height == 244)
                    box = w;
            return box.has_value();
        }, seconds (5));
        if (! box)
            return false;

        const auto b = x.geometry (*box);
        x.click (b.x + 20 + 36, b.y + 20 + 106);
        return XSession::waitUntil ([&] {
            const auto now = x.geometry (window);
            return now.width == 2308 && now.height == 1458;
        }, seconds (5));
    }

    void reportLatency (XSession& x, XWindowId window, float scale)
    {
        const auto l = orva::test::RepaintLatency::measure (x, window, scale, mixerPort, latencySamples);
        std::printf ("another client's fader move until the strip shows it (%d moves, %d missed): "
                     "median %.1f ms, 99th percentile %.1f ms, longest %.1f ms\n",
                     l.samples, l.missed, l.medianMs, l.p99Ms, l.maxMs);
    }

    long residentKiB (int pid)
    {
        std::ifstream in ("/proc/" + std::to_string (pid) + "/status");
        for (std::string line; std::getline (in, line);)
            if (line.rfind ("VmRSS:", 0) == 0)
                return std::stol (line.substr (6));
        return -1;
    }

    /** Samples the editor for a while and prints its share of one core, in
        all and per thread (threads below 0.01 % are counted, not listed). */
    void reportCpu (int pid, int sampleSeconds, const char* phase)
    {
        const auto process = "/proc/" + std::to_string (pid) + "/stat";
        const double total0 = statSeconds (process);
        const auto threads0 = threadTimes (pid);
        const auto t0 = steady_clock::now();
        std::this_thread::sleep_for (seconds (sampleSeconds));
        const double total1 = statSeconds (process);
        const auto threads1 = threadTimes (pid);
        const double wall = duration<double> (steady_clock::now() - t0).count();

        std::vector<std::pair<double, std::string>> shares;
        int quiet = 0;
        for (const auto& [tid, t] : threads1)
        {
            const auto before = threads0.find (tid);
            const double share = 100.0 * (t.seconds - (before != threads0.end() ? before->second.seconds : 0)) / wall;
            if (share < 0.01)
                ++quiet;
            else
                shares.push_back ({ share, t.name + " (" + std::to_string (tid) + ")" });
        }
        std::sort (shares.rbegin(), shares.rend());

        std::printf ("CPU share %s (%d s): %.2f %% of one core\n", phase, sampleSeconds, 100.0 * (total1 - total0) / wall);
        for (const auto& [share, name] : shares)
            std::printf ("  %6.2f %%  %s\n", share, name.c_str());
        std::printf ("  (%d more threads below 0.01 %%)\n", quiet);
        std::printf ("resident memory %s: %.1f MiB\n", phase, (double) residentKiB (pid) / 1024.0);
    }

    /** The local ports of a process's UDP sockets: its descriptors' socket
        inodes looked up in the kernel's table of its namespace. */
    std::vector<int> udpPortsOf (int pid)
    {
        const auto dir = "/proc/" + std::to_string (pid);
        std::set<std::string> inodes;
        std::error_code ec;
        for (const auto& fd : std::filesystem::directory_iterator (dir + "/fd", ec))
        {
            const auto target = std::filesystem::read_symlink (fd.path(), ec).string();
            if (target.rfind ("socket:[", 0) == 0)
                inodes.insert (target.substr (8, target.size() - 9));
        }

        std::vector<int> ports;
        std::ifstream table (dir + "/net/udp");
        std::string line;
        std::getline (table, line); // the heading
        while (std::getline (table, line))
        {
            std::istringstream fields (line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
            if (inodes.count (inode) > 0 && local.find (':') != std::string::npos)
                ports.push_back (std::stoi (local.substr (local.find (':') + 1), nullptr, 16));
        }
        return ports;
    }

    /** Sends a fader message to port on loopback from a socket of its own,
        perSecond datagrams a second, until it is deleted. */
    struct Flood
    {
        Flood (int port, int perSecond) : thread ([this, port, perSecond] { run (port, perSecond); }) {}
        ~Flood() { stop = true; thread.join(); }

        void run (int port, int perSecond)
        {
            const int s = socket (AF_INET, SOCK_DGRAM, 0);
            sockaddr_in to {};
            to.sin_family = AF_INET;
            to.sin_port = htons ((uint16_t) port);
            to.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
            // "/ch/01/mix/fader" ",f" 0.5
            static const char message[] = "/ch/01/mix/fader\0\0\0\0,f\0\0\x3f\0\0\0";
            const auto start = steady_clock::now();
            while (! stop)
            {
                const auto due = (long) (duration<double> (steady_clock::now() - start).count() * perSecond);
                for (; sent < due; ++sent)
                    sendto (s, message, sizeof (message) - 1, 0, reinterpret_cast<const sockaddr*> (&to), sizeof (to));
                std::this_thread::sleep_for (microseconds (200));
            }
            close (s);
        }

        std::atomic<bool> stop { false };
        std::atomic<long> sent { 0 };
        std::thread thread;
    };

    /** The fader move timed again while another port of the mixer's host
        floods the editor, and what its memory did meanwhile. */
    void reportUnderFlood (XSession& x, XWindowId window, int pid)
    {
        const auto ports = udpPortsOf (pid);
        if (ports.size() != 1)
        {
            std::fprintf (stderr, "editor_timing: the editor has %zu UDP sockets, not one\n", ports.size());
            return;
        }

        constexpr int perSecond = 150000;
        const long before = residentKiB (pid);
        long sent = 0;
        const auto t0 = steady_clock::now();
        {
            Flood flood (ports[0], perSecond);
            std::printf ("under a flood of %d datagrams a second from another port of the mixer's host: ", perSecond);
            reportLatency (x, window, 1.0f);
            sent = flood.sent;
        }
        const double wall = duration<double> (steady_clock::now() - t0).count();
        std::printf ("  %ld datagrams in %.1f s; resident memory %.1f MiB before, %.1f MiB after\n", sent, wall,
                     (double) before / 1024.0, (double) residentKiB (pid) / 1024.0);
    }

    struct Editor
    {
        Editor (XSession& x, const std::vector<std::string>& arguments, const char* program = ORVA_EDIT_PATH)
        {
            char pattern[] = "/tmp/orva-timing-XXXXXX";
            home = mkdtemp (pattern);
            log = (home / "editor.log").string();
            process.start (program, arguments,
                           { { "HOME", home.string() }, { "DISPLAY", x.displayName() }, { "XDG_CONFIG_HOME", "" },
                             { "ORVA_EDIT_TIMING", "1" } },
                           log);
        }

        ~Editor()
        {
            process.stop();
            std::error_code ignored;
            std::filesystem::remove_all (home, ignored);
        }

        bool waitForFirstPaint()
        {
            return XSession::waitUntil ([&] {
                return orva::test::readFile (log).find ("first paint") != std::string::npos;
            }, seconds (30), milliseconds (1));
        }

        std::filesystem::path home;
        std::string log;
        orva::test::Process process;
    };
}

int main (int argc, char** argv)
{
    const int sampleSeconds = argc > 1 ? std::atoi (argv[1]) : 10;

    // Room for the main window at GUI scale 2.
    XSession x (2600, 1700);
    if (! x.isOpen())
    {
        std::fprintf (stderr, "editor_timing: no Xvfb\n");
        return 1;
    }

    {
        const auto start = steady_clock::now();
        Editor editor (x, { "--demo" });

        const bool painted = editor.waitForFirstPaint();
        const auto firstPaint = duration_cast<milliseconds> (steady_clock::now() - start).count();

        const bool connected = XSession::waitUntil ([&] {
            return x.findWindowStartingWith ("ORVA Edit [ORVA-Demo, IP:").has_value();
        }, seconds (30));
        const auto connectedAfter = duration_cast<milliseconds> (steady_clock::now() - start).count();

        if (! painted || ! connected)
        {
            std::fprintf (stderr, "editor_timing: the editor did not %s\n%s", painted ? "connect" : "paint",
                          orva::test::readFile (editor.log).c_str());
            return 1;
        }

        std::printf ("start to first painted surface: %lld ms\n", (long long) firstPaint);
        std::printf ("start to connected to the demo mixer: %lld ms\n", (long long) connectedAfter);

        // Let the transfer finish before measuring the steady state.
        std::this_thread::sleep_for (seconds (3));
        const auto window = *x.findWindowStartingWith ("ORVA Edit [ORVA-Demo, IP:");
        reportCpu (editor.process.pid(), sampleSeconds, "while connected at GUI scale 1");
        reportLatency (x, window, 1.0f);
        reportUnderFlood (x, window, editor.process.pid());

        // The analyser's window streams 20 spectra a second beside the
        // surface: the surface must show another client's change as fast.
        x.focus (window);
        x.key ("F6", { "Shift_L" });
        if (const auto rta = x.waitForWindow ("RTA", seconds (5)))
        {
            std::this_thread::sleep_for (seconds (1));
            reportCpu (editor.process.pid(), sampleSeconds, "with the RTA window open at GUI scale 1");
            std::printf ("with the RTA window open: ");
            reportLatency (x, window, 1.0f);
            x.focus (window);
            x.key ("F6", { "Shift_L" });
            XSession::waitUntil ([&] { return ! x.isViewable (*rta); }, seconds (5));
        }
        else
        {
            std::fprintf (stderr, "editor_timing: the RTA window did not open\n");
        }

        if (! chooseUltraScale (x, window))
        {
            std::fprintf (stderr, "editor_timing: the GUI scale did not change to 2\n");
            return 1;
        }
        reportCpu (editor.process.pid(), sampleSeconds, "while connected at GUI scale 2");
        reportLatency (x, window, 2.0f);
    }

    {
        Editor editor (x, {});
        if (! editor.waitForFirstPaint())
        {
            std::fprintf (stderr, "editor_timing: the editor alone did not paint\n%s",
                          orva::test::readFile (editor.log).c_str());
            return 1;
        }

        std::this_thread::sleep_for (seconds (3));
        reportCpu (editor.process.pid(), sampleSeconds, "not connected");
    }

    {
        // The floor under both: JUCE's own frame timer and message loop.
        Editor empty (x, {}, EMPTY_WINDOW_PATH);
        if (! empty.waitForFirstPaint())
        {
            std::fprintf (stderr, "editor_timing: the empty window did not paint\n");
            return 1;
        }

        std::this_thread::sleep_for (seconds (3));
        reportCpu (empty.process.pid(), sampleSeconds, "of an empty JUCE window, for comparison");
    }

    return 0;
}
