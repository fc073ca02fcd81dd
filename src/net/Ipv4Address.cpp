/*
 * Checks a typed address and rebuilds it from its parsed numbers, so "001" becomes "1".
 */
#include "Ipv4Address.h"

namespace orva
{

juce::String Ipv4Address::canonical (const juce::String& text)
{
    const auto parts = juce::StringArray::fromTokens (text, ".", "");
    if (parts.size() != 4)
        return {};

    juce::StringArray numbers;
    for (const auto& part : parts)
    {
        // The empty check refuses "1..2.3", whose second part has no digits.
        if (part.isEmpty() || part.length() > 3 || ! part.containsOnly ("0123456789") || part.getIntValue() > 255)
            return {};
        numbers.add (juce::String (part.getIntValue()));
    }
    return numbers.joinIntoString (".");
}

} // namespace orva
