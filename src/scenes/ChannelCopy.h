#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace orva
{

class Strip;

/** What the main section's "Copy" took of a channel, and the lines of it
    that a paste of chosen scopes writes into another channel.

    The copy is the channel's whole text below its own path, in a buffer
    that grows with it, so that the longest names and widest values are
    never cut short.
*/
class ChannelCopy
{
public:
    static constexpr int scopeCount = 6;

    /** The paste scope (0 config .. 5 sends/out) of a copied line by its
        first word; -1 for lines that are never pasted. */
    static int scopeOfLine (const std::string& line);

    /** The strip's default label: "Chan 01", "Aux", "FX 1 Return", "Bus 01",
        "FX 1 Send", "Main LR". */
    static juce::String stripLabel (int stripIndex);
    /** The channel's name, or its label when it has none. */
    static juce::String nameOf (const Strip& channel);

    /** Takes the channel; its input and return sources stay behind. */
    void copy (const Strip& source);

    bool hasCopy() const noexcept { return sourceIndex >= 0; }
    int getSource() const noexcept { return sourceIndex; }
    const std::string& getText() const noexcept { return text; }

    /** What a paste writes, or why it writes nothing. */
    struct Paste
    {
        /** The lines for the target, each landing on it. */
        std::string lines;
        /** Bands 2 and 5 of a six-band target take their defaults first. */
        bool sixBandInitFirst = false;
        /** Empty unless the paste is refused as a whole. */
        juce::String refusal;
    };

    /** The lines of the chosen scopes made to fit target. A scope that
        finds no section of its own on the target, or a value the target
        would refuse, refuses the whole paste, so that nothing lands half. */
    Paste prepare (const bool (&scopes)[scopeCount], const Strip& target) const;

    /** Writes a prepared paste into target through its setters; false when
        the target refused anything. */
    static bool apply (const Paste& paste, Strip& target);

private:
    std::string text;
    int sourceIndex = -1;
};

} // namespace orva
