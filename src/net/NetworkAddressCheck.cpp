#include "NetworkAddressCheck.h"

#include "Ipv4Address.h"

namespace orva
{

bool NetworkAddressCheck::read (const juce::String& text, juce::uint32& value)
{
    const auto plain = Ipv4Address::canonical (text.trim());
    if (plain.isEmpty())
        return false;

    value = 0;
    for (const auto& part : juce::StringArray::fromTokens (plain, ".", ""))
        value = (value << 8) | (juce::uint32) part.getIntValue();
    return true;
}

bool NetworkAddressCheck::isContiguousMask (juce::uint32 mask) noexcept
{
    // Ones from the top, then zeros: the inverse plus one is a power of two.
    const juce::uint32 hostPart = ~mask;
    return (hostPart & (hostPart + 1)) == 0;
}

juce::String NetworkAddressCheck::problem (const Texts& texts, bool staticMode)
{
    juce::uint32 address = 0, mask = 0, gateway = 0;
    if (! read (texts.address, address))
        return "IP Address is not four numbers 0..255";
    if (! read (texts.mask, mask))
        return "Subnet Mask is not four numbers 0..255";
    if (! read (texts.gateway, gateway))
        return "Gateway is not four numbers 0..255";

    if (! staticMode)
        return {};

    if (! isContiguousMask (mask))
        return "Subnet Mask is not contiguous";
    if (mask == 0)
        return "Subnet Mask 0.0.0.0 makes no subnet";
    if (gateway != 0 && (gateway & mask) != (address & mask))
        return "Gateway is outside the subnet";
    return hostProblem (address, mask, gateway);
}

juce::String NetworkAddressCheck::hostProblem (juce::uint32 address, juce::uint32 mask, juce::uint32 gateway)
{
    // A subnet of one or two addresses (a point-to-point link) has no
    // network and broadcast address of its own to keep free.
    const juce::uint32 hostPart = ~mask;
    if (hostPart < 3)
        return {};

    const juce::uint32 network = address & mask, broadcast = network | hostPart;
    if (address == network)
        return "IP Address is the subnet's network address";
    if (address == broadcast)
        return "IP Address is the subnet's broadcast address";
    if (gateway == broadcast)
        return "Gateway is the subnet's broadcast address";
    return {};
}

} // namespace orva
