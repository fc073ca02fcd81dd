/*
 * Turns parameters and tree nodes into OSC messages and writes the arguments of received datagrams
 * back into the tree. The builders write into the caller's buffer through an oscpack stream and
 * share one rule for a parameter's wire type. On the way in, apply finds the node by its address,
 * checks the extent of the arguments and only then lets oscpack parse, after which values go
 * through the optional filter to a setter. No state is kept between calls.
 */
#include "OscMessages.h"

#include "model/Parameter.h"

#include <osc/OscOutboundPacketStream.h>
#include <osc/OscReceivedElements.h>

#include <cmath>
#include <cstring>

namespace orva
{

namespace
{
    // The kind of the parameter picks the wire type: integer and enum kinds go out as an int32
    // index, text as a string, everything else as the normalised float.
    void appendValue (osc::OutboundPacketStream& stream, const Parameter& param)
    {
        if (param.isIntegerKind() || param.isEnumKind())
            stream << (osc::int32) param.getIndex();
        else if (param.isTextKind())
        {
            char text[Parameter::displayCapacity];
            param.copyText (text, (int) sizeof (text));
            stream << text;
        }
        else
            stream << param.normalizedValue();
    }

    // Follows the tag that arrived, not the parameter's kind, so an int sent to a float parameter
    // still goes to the index setter. The caller must have passed the tag through isValueTag,
    // because the int and float reads here are the unchecked ones.
    void assign (Parameter& param, const osc::ReceivedMessageArgument& argument, OscMessages::Origin origin,
                 OscMessages::ValueFilter* filter)
    {
        const bool fromMixer = origin == OscMessages::Origin::mixer;

        switch (argument.TypeTag())
        {
            case osc::INT32_TYPE_TAG:
            {
                const int index = argument.AsInt32Unchecked();
                if (filter != nullptr && ! filter->accept (param, param.law().clamp (index), nullptr))
                    break;
                if (fromMixer) param.setIndexFromMixer (index);
                else           param.setIndex (index);
                break;
            }

            case osc::FLOAT_TYPE_TAG:
            {
                const float normalized = argument.AsFloatUnchecked();
                if (filter != nullptr && ! filter->accept (param, OscMessages::indexForNormalized (param, normalized), nullptr))
                    break;
                if (fromMixer) param.setNormalizedFromMixer (normalized);
                else           param.setIndex (OscMessages::indexForNormalized (param, normalized));
                break;
            }

            default: // 's'; the caller stops at every other tag
            {
                const char* text = argument.AsString();
                if (filter != nullptr && param.isTextKind() && ! filter->accept (param, 0, text))
                    break;
                if (fromMixer) param.setTextFromMixer (text);
                else           param.setText (text, (int) std::strlen (text));
                break;
            }
        }
    }

    /** Where oscpack takes the string at position to end, or -1 when that
        is not inside size. It looks for the terminator only in the last byte
        of each 4-byte word, so that is where this looks too. */
    int stringEnd (const char* data, int position, int size) noexcept
    {
        if (position >= size)
            return -1;
        // An empty string still occupies one whole word: at position 8 it ends at 12.
        if (data[position] == 0)
            return position + 4 <= size ? position + 4 : -1;

        // Looks at position + 3, then at every fourth byte. From position 0, "/ch" has its NUL at
        // 3 and ends at 4, while "/mix" fills the first word and ends at 8.
        int last = position + 3;
        while (last < size && data[last] != 0)
            last += 4;

        return last < size ? last + 1 : -1;
    }

    /** The position after the argument with tag at position, or -1. */
    int argumentEnd (const char* data, char tag, int position, int size) noexcept
    {
        const auto fits = [&] (int bytes) { return bytes <= size - position ? position + bytes : -1; };

        switch (tag)
        {
            case 'i': case 'f': case 'c': case 'r': case 'm':
                return fits (4);
            case 'h': case 't': case 'd':
                return fits (8);
            case 's': case 'S':
                return stringEnd (data, position, size);
            case 'b':
            {
                if (fits (4) < 0)
                    return -1;
                const auto* p = reinterpret_cast<const unsigned char*> (data + position);
                const auto length = (int32_t) (((uint32_t) p[0] << 24) | ((uint32_t) p[1] << 16)
                                               | ((uint32_t) p[2] << 8) | (uint32_t) p[3]);
                // Has to come before the rounding below: it keeps a negative or huge length away
                // from length + 3.
                if (length < 0 || length > size - position - 4)
                    return -1;
                // The padding has to fit too: a blob of 5 bytes takes 4 + 8 = 12.
                return fits (4 + ((length + 3) & ~3));
            }
            // These tags have no bytes in the argument data, so the next argument starts at the
            // same position.
            case 'T': case 'F': case 'N': case 'I': case '[': case ']':
                return position;
            default:
                return -1;
        }
    }

    bool isValueTag (char tag) noexcept
    {
        return tag == osc::INT32_TYPE_TAG || tag == osc::FLOAT_TYPE_TAG || tag == osc::STRING_TYPE_TAG;
    }

    // Pairs arguments with the leading parameter children in order, the same run of children
    // buildNode writes, so a message built there lands on the same parameters. Missing arguments
    // leave the remaining children as they are, and surplus ones are ignored.
    void assignArguments (TreeNode& target, const osc::ReceivedMessage& message, OscMessages::Origin origin,
                          OscMessages::ValueFilter* filter)
    {
        auto argument = message.ArgumentsBegin();
        const auto end = message.ArgumentsEnd();

        if (target.isParameter())
        {
            if (argument != end && isValueTag (argument->TypeTag()))
                assign (static_cast<Parameter&> (target), *argument, origin, filter);
            return;
        }

        for (auto* child = target.firstChildOrNull();
             child != nullptr && child->isParameter() && argument != end;
             child = target.childAfter (child), ++argument)
        {
            // An unsupported tag ends the assignment; the children already served keep their new
            // values.
            if (! isValueTag (argument->TypeTag()))
                return;

            assign (static_cast<Parameter&> (*child), *argument, origin, filter);
        }
    }
}

//==============================================================================
int OscMessages::buildParameter (const Parameter& param, char* buffer, int capacity) noexcept
{
    // oscpack throws when the message does not fit into capacity. Catching it here keeps noexcept
    // from ending the program, and 0 tells the caller that the partly written buffer holds no
    // message.
    try
    {
        osc::OutboundPacketStream stream (buffer, (std::size_t) capacity);
        stream << osc::BeginMessage (param.path);
        appendValue (stream, param);
        stream << osc::EndMessage;
        return (int) stream.Size();
    }
    catch (const osc::Exception&)
    {
        return 0;
    }
}

int OscMessages::buildNode (const TreeNode& node, char* buffer, int capacity) noexcept
{
    if (node.isParameter())
        return buildParameter (static_cast<const Parameter&> (node), buffer, capacity);

    try
    {
        osc::OutboundPacketStream stream (buffer, (std::size_t) capacity);
        stream << osc::BeginMessage (node.path);

        // The run ends at the first child that is not a parameter; a node without leading
        // parameters yields a message with no arguments.
        for (auto* child = node.firstChildOrNull(); child != nullptr && child->isParameter();
             child = node.childAfter (child))
            appendValue (stream, static_cast<const Parameter&> (*child));

        stream << osc::EndMessage;
        return (int) stream.Size();
    }
    catch (const osc::Exception&)
    {
        return 0;
    }
}

int OscMessages::buildCommand (const char* address, char* buffer, int capacity) noexcept
{
    return buildStrings (address, nullptr, 0, buffer, capacity);
}

int OscMessages::buildStrings (const char* address, const char* const* strings, int count,
                               char* buffer, int capacity) noexcept
{
    try
    {
        osc::OutboundPacketStream stream (buffer, (std::size_t) capacity);
        stream << osc::BeginMessage (address);
        for (int i = 0; i < count; ++i)
            stream << strings[i];
        stream << osc::EndMessage;
        return (int) stream.Size();
    }
    catch (const osc::Exception&)
    {
        return 0;
    }
}

//==============================================================================
bool OscMessages::isWellFormed (const char* data, int size) noexcept
{
    if (size <= 0 || size % 4 != 0 || data[0] == '#')
        return false;

    const int tags = stringEnd (data, 0, size);
    if (tags < 0)
        return false;

    // An address alone, or empty type tags: oscpack reads no arguments.
    if (tags == size)
        return true;
    if (data[tags] != ',')
        return false;
    if (data[tags + 1] == 0)
        return true;

    int position = stringEnd (data, tags, size);
    // Each tag moves position across its argument data: ",if" needs 8 bytes after the tag string.
    // Ending exactly at size is fine, as nothing is read there.
    for (int t = tags + 1; position >= 0 && data[t] != 0; ++t)
        position = argumentEnd (data, data[t], position, size);

    return position >= 0;
}

//==============================================================================
int OscMessages::addressLength (const char* data, int size) noexcept
{
    int n = 0;
    while (n < size && data[n] != 0 && data[n] != ' ')
        ++n;
    return n;
}

TreeNode* OscMessages::apply (TreeNode& root, const char* data, int size, Origin origin, ValueFilter* filter) noexcept
{
    int start = 0;
    while (start < size && data[start] == ' ')
        ++start;

    if (start >= size || data[start] == '#' || data[start] == 0)
        return nullptr;

    const int length = addressLength (data + start, size - start);
    const char* address = data + start;
    // The lookup takes the path without its leading slash: "/ch/01/mix" has length 10 and is
    // searched as the 9 characters "ch/01/mix".
    const int skip = address[0] == '/' ? 1 : 0;

    // An address without its terminator inside the datagram is never a message.
    if (start + length >= size)
        return nullptr;

    // The first node at a shared address is not always the one meant.
    TreeNode* target = root.find (address + skip, length - skip);
    if (target == nullptr || target->hasSharedAddress())
        return nullptr;

    if (! isWellFormed (data, size))
        return nullptr;

    try
    {
        const osc::ReceivedPacket packet (data, (osc::osc_bundle_element_size_t) size);
        if (! packet.IsMessage())
            return nullptr;

        const osc::ReceivedMessage message (packet);
        assignArguments (*target, message, origin, filter);
    }
    catch (const osc::Exception&)
    {
        // A malformed packet ends where it broke; values already set stay set.
    }

    // The node is returned even when the filter refused everything or no argument came, so a
    // non-null result does not prove that a value changed.
    return target;
}

int OscMessages::indexForNormalized (const Parameter& param, float normalized) noexcept
{
    // The extra half step lets truncation recover whole steps despite float rounding. With
    // minIndex 0 and maxIndex 3, one third gives about 1.17 and so 1, and 1.0 gives 3.5, which the
    // test below caps at 3.
    const float x = normalized * ((float) param.maxIndex + 0.5f);

    // NaN has to be caught here: it fails both comparisons, and converting it to int is undefined.
    // Infinities end at one of the limits.
    if (std::isnan (x) || x <= (float) param.minIndex)
        return param.minIndex;
    if (x >= (float) param.maxIndex)
        return param.maxIndex;
    return (int) x;
}

} // namespace orva
