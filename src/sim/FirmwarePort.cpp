/*
 * Plays the receiving end of a firmware update on a UDP port of its own: it counts the data and
 * answers, but stores nothing. open() binds the socket and then starts the thread, whose loop
 * passes datagrams to answer().
 */
#include "FirmwarePort.h"

#include <cstdio>

namespace orva
{

FirmwarePort::FirmwarePort (const SimOptions& o)
    : juce::Thread ("firmware port"), options (o), socket (o.lossPercent, o.delayMs)
{
}

FirmwarePort::~FirmwarePort()
{
    stopThread (2000);
}

bool FirmwarePort::open (std::string& error)
{
    if (! socket.bind (options.firmwarePort, options.bindAddress))
    {
        error = "cannot bind UDP port " + std::to_string (options.firmwarePort);
        return false;
    }
    startThread();
    return true;
}

void FirmwarePort::run()
{
    while (! threadShouldExit())
    {
        SimSocket::Datagram d;
        // The short wait lets the loop reach flush() and the exit check even when nothing arrives.
        if (socket.receive (d, 20))
            answer (d);
        socket.flush();
    }
}

void FirmwarePort::answer (const SimSocket::Datagram& d)
{
    const std::string head = d.bytes.substr (0, 4);
    // The reply is one letter padded with zeros to four bytes.
    const char accepted[4] = { options.refuseFirmware ? 'N' : 'Y', 0, 0, 0 };

    // The first four bytes select the step. A data piece counts 1024 bytes, and one that is not
    // 1032 bytes long gets no answer.
    if (head == "us**")
    {
        bytesReceived = 0;
        std::fprintf (stderr, "orva-mixer-sim: firmware update started\n");
    }
    else if (head == "sW**" && d.bytes.size() == 1032)
        bytesReceived += 1024;
    else if (head == "sUpd")
        std::fprintf (stderr, "orva-mixer-sim: programming %lld bytes\n", (long long) bytesReceived);
    else if (head == "ur**")
    {
        std::fprintf (stderr, "orva-mixer-sim: rebooting (simulated)\n");
        return;
    }
    else
        return;

    socket.send (d.host, d.port, accepted, 4);
}

} // namespace orva
