#pragma once

namespace orva
{

class TreeNode;
class Parameter;

/** Builds the OSC messages that carry parameter values and writes received
    ones into a tree. Shared by the editor and the simulator, so both sides
    agree on the wire form of every parameter kind. */
class OscMessages
{
public:
    /** How received values are stored: as values that came from the mixer
        (never sent back) or as local edits (announced for sending). */
    enum class Origin { mixer, local };

    /** Each build returns the message size, or 0 when nothing was built. */
    static int buildParameter (const Parameter& param, char* buffer, int capacity) noexcept;
    /** A parameter, or an inner node with one argument per leading parameter child. */
    static int buildNode (const TreeNode& node, char* buffer, int capacity) noexcept;
    static int buildCommand (const char* address, char* buffer, int capacity) noexcept;
    /** A message with string arguments only. */
    static int buildStrings (const char* address, const char* const* strings, int count,
                             char* buffer, int capacity) noexcept;

    /** Decides value by value whether a received value is stored. */
    class ValueFilter
    {
    public:
        virtual ~ValueFilter() = default;
        /** index is the index the value would be stored as (clamped); text
            the text for a Text parameter, otherwise null. */
        virtual bool accept (Parameter& param, int index, const char* text) noexcept = 0;
    };

    /** Looks the message's address up below root and assigns its arguments in
        order, each one only if filter (when given) accepts it. Returns the
        node found, or null when the address is unknown or the datagram is not
        a message to apply. Never throws. */
    static TreeNode* apply (TreeNode& root, const char* data, int size, Origin origin,
                         ValueFilter* filter = nullptr) noexcept;

    /** True when every argument of the message lies inside the datagram.
        oscpack notices a blob that claims more bytes than there are, but
        does not refuse it, and then reads past the end: every received
        datagram passes this before oscpack parses it. Bundles are refused. */
    static bool isWellFormed (const char* data, int size) noexcept;

    /** The normalised value 0..1 as an index of param, clamped. */
    static int indexForNormalized (const Parameter& param, float normalized) noexcept;

    /** Length of the address at the start of data (up to a blank or NUL). */
    static int addressLength (const char* data, int size) noexcept;
};

} // namespace orva
