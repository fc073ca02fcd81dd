#pragma once

#include "SimOptions.h"
#include "SimSocket.h"

#include <juce_core/juce_core.h>

namespace orva
{

/** The update port: accepts "us**", the "sW**" pieces and "sUpd" with 'Y'
    (or refuses them all on request) and "reboots" on "ur**". */
class FirmwarePort : private juce::Thread
{
public:
    explicit FirmwarePort (const SimOptions& options);
    ~FirmwarePort() override;

    bool open (std::string& error);
    /** The update port bound (the system's choice for port 0). */
    int boundPort() const { return socket.boundPort(); }

private:
    void run() override;
    void answer (const SimSocket::Datagram& d);

    SimOptions options;
    SimSocket socket;
    juce::int64 bytesReceived = 0;
};

} // namespace orva
