/*
 * Works out where the probes go and sends one to each target through com. targets puts the
 * directed broadcasts of the adapters between the fixed address and the limited broadcast. If the
 * adapters cannot be read, those two constants are still probed.
 */
#include "DiscoveryScan.h"

#include "MixerConnection.h"

#if ! JUCE_WINDOWS
 #include <arpa/inet.h>
 #include <ifaddrs.h>
 #include <netinet/in.h>
#endif

namespace orva
{

juce::StringArray DiscoveryScan::targets()
{
    juce::StringArray list { fixedAddress };
    list.addArray (directedBroadcasts());
    list.add (limitedBroadcast);
    return list;
}

juce::String DiscoveryScan::directedBroadcast (juce::uint32 address, juce::uint32 mask)
{
    const auto b = address | ~mask;
    return juce::String ((int) ((b >> 24) & 0xff)) + "." + juce::String ((int) ((b >> 16) & 0xff)) + "."
           + juce::String ((int) ((b >> 8) & 0xff)) + "." + juce::String ((int) (b & 0xff));
}

juce::StringArray DiscoveryScan::directedBroadcasts()
{
    juce::StringArray list;

   #if JUCE_WINDOWS
    for (const auto& a : juce::IPAddress::getAllAddresses (false))
        if (a.toString() != "127.0.0.1")
            if (auto b = juce::IPAddress::getInterfaceBroadcastAddress (a); ! b.isNull())
                list.add (b.toString());
   #else
    // The adapter's own broadcast field is empty when an address was added
    // without one, so the address is computed from the mask instead.
    ifaddrs* all = nullptr;
    if (getifaddrs (&all) != 0)
        return list;

    for (auto* i = all; i != nullptr; i = i->ifa_next)
    {
        // getifaddrs also lists adapters without an address, so the pointers are tested before the
        // family is read.
        if (i->ifa_addr == nullptr || i->ifa_netmask == nullptr || i->ifa_addr->sa_family != AF_INET)
            continue;

        // The system keeps these in network byte order; both the loopback test and the shifts in
        // directedBroadcast need host order.
        const auto address = ntohl (reinterpret_cast<sockaddr_in*> (i->ifa_addr)->sin_addr.s_addr);
        const auto mask = ntohl (reinterpret_cast<sockaddr_in*> (i->ifa_netmask)->sin_addr.s_addr);

        if (address != 0x7f000001u)
            list.add (directedBroadcast (address, mask));
    }

    // getifaddrs allocated this list; the addresses were turned into strings above, so nothing
    // points into it any more.
    freeifaddrs (all);
   #endif

    return list;
}

void DiscoveryScan::scan (MixerConnection& com)
{
    for (const auto& target : targets())
        com.sendProbe (target);
}

juce::StringArray DiscoveryScan::ownAddresses (int maximum)
{
    juce::StringArray list;
    for (const auto& a : juce::IPAddress::getAllAddresses (false))
        if (list.size() < maximum)
            list.add (a.toString());
    return list;
}

} // namespace orva
