#pragma once

#include <juce_core/juce_core.h>

namespace orva
{

/** What an interface's address, mask and gateway must be before the mixer
    is given them. The mixer takes whatever bytes it is sent, and a mixer
    set to an address it cannot be reached at must be fetched from the
    stage; so the editor refuses them first and says why. */
struct NetworkAddressCheck
{
    /** The three texts of one interface, as typed. */
    struct Texts
    {
        juce::String address, mask, gateway;
    };

    /** Empty when the texts may go to the mixer, else the reason in a few
        words. Each text must be four numbers 0..255 joined by dots. With a
        fixed address (staticMode) the mask must also be a run of ones
        followed by zeros, not 0.0.0.0, and the gateway inside the
        address's subnet; 0.0.0.0 as gateway means none. Neither the address
        nor the gateway may be the subnet's broadcast address, nor the
        address its network address. */
    static juce::String problem (const Texts& texts, bool staticMode);

    /** The four bytes of a dotted address as one number; false for text
        that is not four numbers 0..255. */
    static bool read (const juce::String& text, juce::uint32& value);
    static bool isContiguousMask (juce::uint32 mask) noexcept;

private:
    static juce::String hostProblem (juce::uint32 address, juce::uint32 mask, juce::uint32 gateway);
};

} // namespace orva
