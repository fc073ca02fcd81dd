#include "SimSocket.h"

namespace orva
{

SimSocket::SimSocket (double lossPercent, int delayMs, unsigned lossSeed)
    : loss (lossPercent), delay (delayMs), random (lossSeed)
{
}

bool SimSocket::bind (int port, const std::string& address)
{
    // Without address reuse a port another program holds is refused: a
    // second simulator on the same port would silently take the traffic.
    // JUCE turns reuse on for every datagram socket it makes.
    socket.setEnablePortReuse (false);
    return address.empty() ? socket.bindToPort (port) : socket.bindToPort (port, address);
}

bool SimSocket::lose()
{
    // A loss of 25 drops about one datagram in four. The generator's fixed seed repeats the same
    // sequence of draws in each run.
    return loss > 0 && std::uniform_real_distribution<double> (0, 100) (random) < loss;
}

bool SimSocket::receive (Datagram& out, int timeoutMs)
{
    // A held-back datagram must not wait for the next arrival or the whole
    // timeout: a delay of 1 ms is 1 ms, not up to the caller's timeout.
    const auto now = juce::Time::getMillisecondCounter();
    // The signed difference stays right when the millisecond counter wraps. Due in 5 ms cuts a
    // timeout of 50 to 5; overdue by 3 gives -3, raised to 0.
    for (const auto& d : delayed)
        timeoutMs = juce::jmax (0, juce::jmin (timeoutMs, (int) (d.due - now)));

    if (socket.waitUntilReady (true, timeoutMs) <= 0)
        return false;

    char buffer[65536];
    const int n = socket.read (buffer, sizeof (buffer), false, out.host, out.port);
    // A dropped datagram ends the call at once with false, just as a timeout does.
    if (n <= 0 || lose())
        return false;

    out.bytes.assign (buffer, (size_t) n);
    return true;
}

void SimSocket::send (const juce::String& host, int port, const void* data, int size)
{
    if (lose())
        return;

    if (delay <= 0)
    {
        socket.write (host, port, data, size);
        return;
    }

    // The bytes are copied, so the caller may reuse its buffer at once.
    delayed.push_back ({ juce::Time::getMillisecondCounter() + (juce::uint32) delay,
                         { std::string (static_cast<const char*> (data), (size_t) size), host, port } });
}

void SimSocket::flush()
{
    const auto now = juce::Time::getMillisecondCounter();
    size_t kept = 0;

    // Sends what is due and closes the gaps in one pass, keeping the order. With three entries and
    // only the first due, the second moves to slot 0, the third to slot 1, and kept ends at 2.
    for (size_t i = 0; i < delayed.size(); ++i)
    {
        auto& d = delayed[i];
        if ((int) (now - d.due) >= 0)
            socket.write (d.datagram.host, d.datagram.port, d.datagram.bytes.data(), (int) d.datagram.bytes.size());
        else if (kept++ != i)
            // Moving an entry onto itself would empty it.
            delayed[kept - 1] = std::move (d);
    }

    delayed.resize (kept);
}

} // namespace orva
