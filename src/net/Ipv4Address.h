#pragma once

#include <juce_core/juce_core.h>

namespace orva
{

/** An IPv4 address as a person types it: four decimal numbers from 0 to 255
    joined by dots.

    The system's resolver reads more than that ("010" as octal, "1.2.3" as
    1.2.0.3, anything else as a host name to look up), so typed text is
    checked here and handed on in its plain form, never as typed.
*/
struct Ipv4Address
{
    /** "192.168.1.20" for "192.168.001.020"; empty for text that is not an address. */
    static juce::String canonical (const juce::String& text);
};

} // namespace orva
