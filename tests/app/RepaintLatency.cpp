/*
 * Times how fast a fader move sent to the mixer over UDP shows up on the screen. measure first
 * learns what the value box looks like at two fader positions, then sends moves and captures the
 * box until its pixels equal the learned picture. The place of the box is worked out once, so the
 * window must not move meanwhile.
 */
#include "RepaintLatency.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cmath>
#include <cstring>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace orva::test
{

namespace
{
    using namespace std::chrono;

    // Strip 1's value box at scale 1, in the main window: the strips start
    // at (1, 342), the box at (2, 67) in the strip, 43 x 19.
    constexpr int boxX = 3, boxY = 342 + 67, boxWidth = 43, boxHeight = 19;

    /** An OSC message with one float, as any client of the mixer sends it. */
    std::string faderMessage (float value)
    {
        // OSC ends a string with at least one zero and pads it to a multiple of 4: the 16
        // characters of the address get 4 zeros, and with type tag and float the message has 28
        // bytes.
        std::string m = "/ch/01/mix/fader";
        m.append (4 - m.size() % 4, '\0');
        m.append (",f\0\0", 4);
        uint32_t bits;
        std::memcpy (&bits, &value, 4);
        bits = htonl (bits);
        m.append (reinterpret_cast<const char*> (&bits), 4);
        return m;
    }

    struct Client
    {
        explicit Client (int port)
        {
            fd = socket (AF_INET, SOCK_DGRAM, 0);
            to.sin_family = AF_INET;
            to.sin_port = htons ((uint16_t) port);
            to.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
        }
        ~Client() { close (fd); }

        void send (const std::string& m) const
        {
            sendto (fd, m.data(), m.size(), 0, reinterpret_cast<const sockaddr*> (&to), sizeof (to));
        }

        int fd;
        sockaddr_in to {};
    };

    // Nearest rank: of 10 values, 0.5 picks index 4 and 0.99 index 9, the largest. v must not be
    // empty.
    double percentile (std::vector<double> v, double p)
    {
        std::sort (v.begin(), v.end());
        const auto i = (size_t) std::min ((double) v.size() - 1, std::ceil (p * (double) v.size()) - 1);
        return v[i];
    }
}

RepaintLatency RepaintLatency::measure (XSession& x, XWindowId mainWindow, float scale, int mixerPort, int samples)
{
    const auto g = x.geometry (mainWindow);
    // Rounds to whole pixels: at scale 1.5, boxY (409) becomes 614.
    auto scaled = [scale] (int v) { return (int) std::lround ((float) v * scale); };
    const XSession::Rect box { g.x + scaled (boxX), g.y + scaled (boxY), scaled (boxWidth), scaled (boxHeight) };

    // About 0 dB and -10 dB: two texts of the value box, remembered as pixels.
    const std::string moves[2] = { faderMessage (0.75f), faderMessage (0.4995f) };
    Client client (mixerPort);
    std::vector<unsigned> shown[2];
    // Each position is captured twice and the second picture kept; the pause gives the editor time
    // to repaint first.
    for (int i : { 0, 1, 0, 1 })
    {
        client.send (moves[i]);
        std::this_thread::sleep_for (milliseconds (400));
        shown[i] = x.capture (box);
    }

    RepaintLatency result;
    // Without two different pictures a match would prove nothing, so the result stays all zeros,
    // missed included.
    if (shown[0].empty() || shown[0] == shown[1])
        return result;

    std::mt19937 random (1);
    std::vector<double> times;
    for (int n = 0; n < samples; ++n)
    {
        const int target = (n + 1) % 2;
        const auto start = steady_clock::now();
        client.send (moves[target]);

        bool seen = false;
        while (steady_clock::now() - start < seconds (1))
            if ((seen = x.capture (box) == shown[target]))
                break;

        if (seen)
            times.push_back (duration<double, std::milli> (steady_clock::now() - start).count());
        else
            ++result.missed;

        // Moves at an irregular pace, as a hand on another desk makes them.
        std::this_thread::sleep_for (milliseconds (20 + (int) (random() % 40)));
    }

    // Counts only the moves that were seen; together with missed they make up the number asked
    // for.
    result.samples = (int) times.size();
    if (! times.empty())
    {
        result.medianMs = percentile (times, 0.5);
        result.p99Ms = percentile (times, 0.99);
        result.maxMs = *std::max_element (times.begin(), times.end());
    }
    return result;
}

} // namespace orva::test
