#pragma once

#include <juce_core/juce_core.h>

namespace orva
{

class MixerConnection;

/** Where the discovery probes go: the mixers' factory address, the directed
    broadcast address of every adapter but loopback, and the limited broadcast
    address, which some systems do not route to every adapter. */
class DiscoveryScan
{
public:
    static constexpr const char* fixedAddress = "192.168.1.1";
    static constexpr const char* limitedBroadcast = "255.255.255.255";

    /** The probe targets in the order they are probed. */
    static juce::StringArray targets();
    /** The directed broadcast address of every IPv4 adapter except 127.0.0.1. */
    static juce::StringArray directedBroadcasts();
    /** address OR NOT mask, dotted. */
    static juce::String directedBroadcast (juce::uint32 hostOrderAddress, juce::uint32 hostOrderMask);

    /** Sends the raw probe to every target, 20 ms apart. */
    static void scan (MixerConnection& com);

    /** The addresses this computer's own name resolves to, for display. */
    static juce::StringArray ownAddresses (int maximum = 5);
};

} // namespace orva
