#pragma once

#include <cstdint>

namespace orva
{

/** The mixer's ten meter streams. The values are the stream numbers of the
    subscriptions and of the datagrams' aliases ("meters/N"). */
enum class MeterStream : uint8_t
{
    selectedStrip = 0,  // the selected channel's levels, reductions and keys
    mixLevels = 1,      // every strip's level
    inputs = 2,         // analog, aux and USB inputs
    effects = 3,        // fourteen values per effect slot
    analyser = 4,       // the spectrum in band order
    outputs = 5,        // the outputs, among them the personal-monitor sends
    gainReductions = 6, // gates and dynamics of channels, buses and main
    automixGains = 7,   // one value per input channel
    dcaLevels = 8,
    recorder = 9
};

constexpr int meterStreamCount = 10;

constexpr int streamNumber (MeterStream stream) noexcept { return (int) stream; }

} // namespace orva
