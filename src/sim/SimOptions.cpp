/*
 * Turns the command line into option fields and holds the help text. parse() handles the switches
 * that stand alone first, then takes the next word as the value of the option and checks it with
 * toNumber(), toInt() or isModelWord(). It stops at the first problem and leaves one message for
 * the caller.
 */
#include "SimOptions.h"

#include <cstdlib>
#include <cstring>

namespace orva
{

namespace
{
    // Accepts a number only when it fills the whole text: "12x" fails at the x and an empty text
    // at its start. out is left alone on failure, so the field keeps its earlier value.
    bool toNumber (const char* text, double low, double high, double& out)
    {
        char* end = nullptr;
        const double value = std::strtod (text, &end);
        if (end == text || *end != 0 || value < low || value > high)
            return false;
        out = value;
        return true;
    }

    // Goes through toNumber() and then refuses fractions: 7.5 turns into 7 and no longer compares
    // equal. Whole numbers in other notations pass, so "1e3" is 1000.
    bool toInt (const char* text, int low, int high, int& out)
    {
        double value = 0;
        if (! toNumber (text, low, high, value) || value != (double) (int) value)
            return false;
        out = (int) value;
        return true;
    }
}

const char* SimOptions::usage() noexcept
{
    return "usage: orva-mixer-sim [options]\n"
           "  --port N               OSC port (default 10024; 0: one the system chooses)\n"
           "  --firmware-port N      firmware update port (default 10018; 0: one the system chooses)\n"
           "  --bind ADDRESS         local address to bind (default: any)\n"
           "  --name NAME            mixer name (default ORVA-SIM)\n"
           "  --model WORD           Merlin, Osprey, Plover, Finch, Heron or Kestrel (default Kestrel)\n"
           "  --firmware VERSION     firmware version reported (default 1.10)\n"
           "  --usb-dir DIR          directory shown as the USB stick (default: built-in listing)\n"
           "  --state FILE           keep the mixer's state in FILE between runs\n"
           "  --demo                 start with a small show: channels named, faders up, EQ and compressor at work\n"
           "  --loss PERCENT         drop this share of datagrams in both directions\n"
           "  --loss-seed N          which datagrams the loss takes: the same seed drops the same ones (default 12345)\n"
           "  --delay MS             delay every datagram sent by MS milliseconds\n"
           "  --meters-stop-after S  stop sending meter data S seconds after start\n"
           "  --refuse-firmware      answer every firmware step with a refusal\n"
           "  --trace FILE           append a line per received message: ms since start, address, first string\n"
           "  --help                 show this text\n";
}

// The word must match exactly, capital included: "kestrel" is refused.
bool SimOptions::isModelWord (const std::string& word) noexcept
{
    for (const char* known : { "Merlin", "Osprey", "Plover", "Finch", "Heron", "Kestrel" })
        if (word == known)
            return true;
    return false;
}

// Starts at 1 to skip the program name. When an option is repeated the last one wins, and --help
// does not end the parsing, so a bad option after it still fails. The text fields are assigned
// before they are checked; after a false return they may hold the rejected value.
bool SimOptions::parse (int argc, const char* const* argv, std::string& error)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];

        // These have to come before the test for a following word, or a switch at the end of the
        // line would be refused for lack of a value.
        if (option == "--help" || option == "-h") { help = true; continue; }
        if (option == "--refuse-firmware") { refuseFirmware = true; continue; }
        if (option == "--demo") { demo = true; continue; }

        if (i + 1 >= argc)
        {
            error = (option.rfind ("--", 0) == 0 ? "missing value for " : "unknown option ") + option;
            return false;
        }

        // The next word is taken as the value whatever it looks like: "--name --demo" names the
        // mixer "--demo" and does not start the demo.
        const char* value = argv[++i];
        bool ok = true;

        if (option == "--port")                   ok = toInt (value, 0, 65535, port);
        else if (option == "--firmware-port")     ok = toInt (value, 0, 65535, firmwarePort);
        else if (option == "--bind")              bindAddress = value;
        else if (option == "--name")              ok = (name = value).size() <= 24 && ! name.empty();
        else if (option == "--model")             ok = isModelWord (model = value);
        else if (option == "--firmware")          ok = (firmware = value).size() <= 16 && ! firmware.empty();
        else if (option == "--usb-dir")           usbDir = value;
        else if (option == "--state")             stateFile = value;
        else if (option == "--trace")             traceFile = value;
        else if (option == "--loss")              ok = toNumber (value, 0, 100, lossPercent);
        else if (option == "--loss-seed")
        {
            // toInt() writes an int, so the seed passes through one, which is why the range ends
            // at the largest int.
            int seed = 0;
            ok = toInt (value, 0, 2147483647, seed);
            lossSeed = (unsigned) seed;
        }
        else if (option == "--delay")             ok = toInt (value, 0, 60000, delayMs);
        else if (option == "--meters-stop-after") ok = toNumber (value, 0, 1.0e6, metersStopAfter);
        else
        {
            error = "unknown option " + option;
            return false;
        }

        if (! ok)
        {
            error = "bad value '" + std::string (value) + "' for " + option;
            return false;
        }
    }

    return true;
}

} // namespace orva
