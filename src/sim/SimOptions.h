#pragma once

#include <string>

namespace orva
{

/** The simulator's command line. */
struct SimOptions
{
    int port = 10024;
    int firmwarePort = 10018;
    std::string bindAddress;          // empty: any address
    std::string name = "ORVA-SIM";
    std::string model = "Kestrel";
    std::string firmware = "1.10";
    std::string usbDir;               // empty: a small built-in listing
    std::string stateFile;            // empty: nothing kept between runs
    std::string traceFile;            // empty: no trace of received messages
    double lossPercent = 0;
    unsigned lossSeed = 12345;        // which datagrams the loss takes
    int delayMs = 0;
    double metersStopAfter = -1;      // seconds; negative: never
    bool refuseFirmware = false;
    bool demo = false;                // a small show on top of the defaults
    bool help = false;

    /** Fills the options from argv; false with a message for bad ones. */
    bool parse (int argc, const char* const* argv, std::string& error);

    static const char* usage() noexcept;
    static bool isModelWord (const std::string& word) noexcept;
};

} // namespace orva
