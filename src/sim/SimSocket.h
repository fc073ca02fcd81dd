#pragma once

#include <juce_core/juce_core.h>

#include <random>
#include <string>
#include <vector>

namespace orva
{

/** A UDP socket that can lose and delay datagrams on purpose, so that tests
    see the editor cope with a bad network. Used from one thread only. */
class SimSocket
{
public:
    SimSocket (double lossPercent, int delayMs, unsigned lossSeed = 12345);

    /** False when the port is taken (no address reuse); port 0 lets the
        system choose one. */
    bool bind (int port, const std::string& address);
    /** The port bound, or -1 before binding. */
    int boundPort() const { return socket.getBoundPort(); }

    struct Datagram
    {
        std::string bytes;
        juce::String host;
        int port = 0;
    };

    /** Waits up to timeoutMs for one datagram that survives the loss, and no
        longer than until the next held-back datagram is due. */
    bool receive (Datagram& out, int timeoutMs);
    void send (const juce::String& host, int port, const void* data, int size);
    /** Sends what the delay held back and is due now. */
    void flush();

private:
    bool lose();

    juce::DatagramSocket socket { false };
    double loss;
    int delay;
    std::mt19937 random { 12345 };

    struct Delayed { juce::uint32 due; Datagram datagram; };
    std::vector<Delayed> delayed;
};

} // namespace orva
