// The mixer's replies during a firmware update, fed to the updater's side of
// the protocol without sockets, threads or clocks. The input is a script of
// replies: each starts with a byte whose low three bits give its length (up
// to 7 bytes, so empty, short, exact and long replies all occur) and whose
// high bit stands for no reply in time instead. Each datagram the exchange
// sends is answered with the next reply; when the script ends the update is
// cancelled, as the progress window's button would.
#include "net/FirmwareExchange.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > 256)
        return 0;

    // Just above the size below which a file cannot be firmware.
    constexpr juce::int64 imageSize = orva::FirmwareExchange::minimumSize + 1024;
    juce::int64 read = 0;
    orva::FirmwareExchange exchange (imageSize, [&read] (char* into, int capacity)
    {
        const int n = (int) juce::jmin ((juce::int64) capacity, imageSize - read);
        std::memset (into, 0x5a, (size_t) juce::jmax (0, n));
        read += juce::jmax (0, n);
        return n;
    });

    size_t position = 0;
    for (auto next = exchange.begin(); next.size > 0 && next.polls > 0;)
    {
        if (next.size != 4 && next.size != orva::FirmwareExchange::datagramSize)
            std::abort();

        if (position >= size)
        {
            exchange.cancel();
            break;
        }

        const uint8_t head = data[position++];
        const auto length = (size_t) juce::jmin ((size_t) (head & 7), size - position);
        next = (head & 0x80) != 0 ? exchange.timedOut() : exchange.received (data + position, (int) length);
        position += length;
    }

    // The outcome is decided and stays so whatever comes after it.
    if (exchange.outcome() == orva::FirmwareExchange::Outcome::running && position < size)
        std::abort();
    if (exchange.received ("Y", 1).size != 0 || exchange.timedOut().size != 0)
        std::abort();
    return 0;
}
