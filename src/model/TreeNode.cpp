/*
 * Links nodes into a tree, resolves addresses in it and converts its values to and from lines of
 * text. Nodes are appended first and buildPaths then runs on the root, because the writer takes
 * its line starts from the stored paths. Text comes in through applyText and applyLine, which find
 * a node and let readValues hand the values out in tree order; it goes out through toText,
 * writeText and writeOwnText, which call each other down the subtree. A changed value is reported
 * by climbing the parents to the node that decides the message.
 */
#include "TreeNode.h"

#include "Parameter.h"
#include "TextFormat.h"
#include "TextReader.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace orva
{

TreeNode::TreeNode (const char* nodeName, int nodeKind, int nodeId) noexcept
    : next (this), firstChild (this), kind (nodeKind), id (nodeId), name (nodeName)
{
}

// The name points into this node's own numberName, so the formatted text must fit seven characters
// and the terminator; anything longer is cut.
TreeNode::TreeNode (int number, const char* numberFormat, int nodeKind, int nodeId) noexcept
    : next (this), firstChild (this), kind (nodeKind), id (nodeId), name (numberName)
{
    TextFormat::format (numberName, numberFormat, number);
}

TreeNode::~TreeNode()
{
    for (TreeNode* child = firstChildOrNull(); child != nullptr;)
    {
        // The successor is read first because childAfter looks into the child that is about to be
        // deleted.
        TreeNode* following = childAfter (child);
        delete child;
        child = following;
    }
}

void TreeNode::childChanged (int) {}
void TreeNode::changed() {}

//==============================================================================
void TreeNode::appendNode (TreeNode* child) noexcept
{
    if (firstChild == this)
    {
        firstChild = child;
    }
    else
    {
        TreeNode* last = firstChild;
        // The last child is the one whose next leads back to this parent, so appending walks the
        // whole list.
        while (last->next != this)
            last = last->next;
        last->next = child;
    }

    child->next = this;
    child->parent = this;
}

int TreeNode::childCount() const noexcept
{
    int count = 0;
    for (auto* c = firstChildOrNull(); c != nullptr; c = childAfter (c))
        ++count;
    return count;
}

const TreeNode* TreeNode::root() const noexcept
{
    const TreeNode* node = this;
    while (node->parent != nullptr)
        node = node->parent;
    return node;
}

TreeNode* TreeNode::root() noexcept
{
    TreeNode* node = this;
    while (node->parent != nullptr)
        node = node->parent;
    return node;
}

void TreeNode::buildPaths()
{
    if (parent == nullptr)
    {
        // Only a root sets its own path. Any other node relies on its parent having filled in path
        // and pathLength before the recursion reaches it.
        pathLength = TextFormat::format (path, "%s", name);
    }

    for (auto* child = firstChildOrNull(); child != nullptr; child = childAfter (child))
    {
        // A root named "/" gives its child "ch" the path "/ch" without a second slash, and the
        // next level becomes "/ch/01".
        const bool needsSlash = pathLength == 0 || path[pathLength - 1] != '/';
        char buffer[maxPathLength * 2];
        const int length = TextFormat::format (buffer, needsSlash ? "%s/%s" : "%s%s", path, child->name);

        // A path of 64 characters or more would not fit the fixed buffers that
        // messages are built in: a programming error in the tree's builder.
        if (length >= maxPathLength)
            std::abort();

        std::memcpy (child->path, buffer, (size_t) length + 1);
        child->pathLength = length;
        // The flag is inherited: when two siblings have the same name, everything below them is
        // ambiguous too. The equally named "channel" parameters of a UserStripSet all get it.
        child->sharedAddress = sharedAddress || child->namedLikeASibling();
        child->buildPaths();
    }
}

bool TreeNode::namedLikeASibling() const noexcept
{
    if (parent == nullptr)
        return false;
    for (auto* other = parent->firstChildOrNull(); other != nullptr; other = parent->childAfter (other))
        if (other != this && std::strcmp (other->name, name) == 0)
            return true;
    return false;
}

//==============================================================================
TreeNode* TreeNode::find (const char* text, int length) const noexcept
{
    const TreeNode* node = this;
    int pos = 0;

    for (;;)
    {
        // Each '.' climbs one level and swallows a slash after it, so from /ch/01/mix both "..02"
        // and "../02" lead to /ch/02. At the root a '.' is no longer special and is read as part
        // of a name.
        while (pos < length && text[pos] == '.' && node->parent != nullptr)
        {
            node = node->parent;
            ++pos;
            if (pos < length && text[pos] == '/')
                ++pos;
        }

        const int start = pos;
        while (pos < length && text[pos] != 0 && text[pos] != '/' && text[pos] != ' ')
            ++pos;

        const int segmentLength = pos - start;
        // An empty segment ends the search at the node reached so far: empty text gives the node
        // itself and "ch/" gives ch.
        if (segmentLength == 0)
            return const_cast<TreeNode*> (node);

        const TreeNode* match = nullptr;
        for (auto* child = node->firstChildOrNull(); child != nullptr; child = node->childAfter (child))
        {
            // The comparison alone would let "mi" match "mix"; the check for the terminator
            // demands equal length. Among children with the same name the first one wins.
            if (std::strncmp (child->name, text + start, (size_t) segmentLength) == 0
                && child->name[segmentLength] == 0)
            {
                match = child;
                break;
            }
        }

        if (match == nullptr)
            return nullptr;

        if (pos < length && text[pos] == '/')
        {
            ++pos;
            node = match;
            continue;
        }

        return const_cast<TreeNode*> (match);
    }
}

TreeNode* TreeNode::find (const char* text) const noexcept
{
    return find (text, (int) std::strlen (text));
}

TreeNode* TreeNode::findAddress (const char* address) const noexcept
{
    if (*address == '/')
        ++address;
    return find (address);
}

//==============================================================================
namespace
{
    /** Bounded appends into a caller buffer; once something does not fit, the
        buffer counts as full. */
    struct TextOutput
    {
        char* buffer;
        int position;
        int limit;
        bool overflow = false;

        void put (char c) noexcept
        {
            // One byte stays reserved, so the terminator fits whenever nothing overflowed.
            if (position + 1 >= limit)
                overflow = true;
            else
                buffer[position++] = c;
        }

        void put (const char* s, int length) noexcept
        {
            for (int k = 0; k < length && ! overflow; ++k)
                put (s[k]);
        }

        char last() const noexcept { return buffer[position - 1]; }
    };

    /** Text values go in double quotes; a quote or backslash inside is escaped
        with a backslash so that every text reads back as it was written.
        A control character would end the line for every reader, and the
        format has no escape for one: it is written as a blank (the text
        setters never let one in). */
    void putQuoted (TextOutput& out, const char* text) noexcept
    {
        out.put ('"');
        for (const char* c = text; *c != 0 && ! out.overflow; ++c)
        {
            if ((unsigned char) *c < 32)
            {
                out.put (' ');
                continue;
            }
            if (*c == '"' || *c == '\\')
                out.put ('\\');
            out.put (*c);
        }
        out.put ('"');
    }
}

int TreeNode::writeOwnText (char* buffer, int position, int skip, int limit) const noexcept
{
    TextOutput out { buffer, position, limit };
    bool atLineStart = true;
    // With part of the path left after skip, the node's parameters share one line, as in
    // "/ch/01/mix" followed by its values. If skip covers the whole path, each parameter gets a
    // line of its own that starts with its name; atLineStart then stays true on purpose.
    const bool linePerValue = skip >= pathLength;

    auto writeParameter = [&] (const Parameter& p)
    {
        if (atLineStart)
        {
            if (skip < pathLength)
            {
                out.put (path + skip, pathLength - skip);
                atLineStart = false;
            }
            else
            {
                out.put (p.name, (int) std::strlen (p.name));
            }
        }

        out.put (' ');

        if (p.isTextKind())
        {
            char text[Parameter::displayCapacity];
            p.copyText (text, (int) sizeof (text));
            putQuoted (out, text);
        }
        else
        {
            char value[Parameter::displayCapacity];
            out.put (value, p.formatForFile (value));
        }

        if (linePerValue)
            out.put ('\n');
    };

    auto endLine = [&]
    {
        // The position check keeps last() from reading before this node's output, and a line that
        // is already closed gets no second line break.
        if (out.position > position && out.last() != '\n')
            out.put ('\n');
    };

    if (isParameter())
    {
        writeParameter (static_cast<const Parameter&> (*this));
    }
    else
    {
        for (auto* child = firstChildOrNull(); child != nullptr && ! out.overflow; child = childAfter (child))
        {
            if (child->isParameter())
            {
                writeParameter (static_cast<const Parameter&> (*child));
                continue;
            }

            // A limit of 512 passes writeText only from position 0 and yields this node's own
            // parameters without those of its child nodes.
            if (limit <= 512)
                continue;

            endLine();
            // Child nodes whose name starts with '-' are left out of their parent's text; they are
            // written only when writing starts at them or below.
            if (child->name[0] != '-')
            {
                const int reached = child->writeText (buffer, out.position, skip, limit);
                if (reached >= limit)
                    return limit;
                out.position = reached;
            }
            // A child node's lines came in between, so a parameter that follows needs a new line
            // with the address again.
            atLineStart = true;
        }
    }

    endLine();

    // A full buffer is reported by returning limit and is left without a terminator, so its
    // content must not be used as a string.
    if (out.overflow)
        return limit;

    buffer[out.position] = 0;
    return out.position;
}

int TreeNode::writeText (char* buffer, int position, int skip, int limit) const noexcept
{
    // Every node wants 512 free characters before it starts, even if it needs fewer: at position
    // 65100 of 65536 the buffer already counts as full.
    if (position + 512 > limit)
        return limit;

    return writeOwnText (buffer, position, skip, limit);
}

std::string TreeNode::toText (int skip) const
{
    // Starts at 65536 characters and doubles. A result equal to the capacity means full, and the
    // whole text is then written again from the beginning.
    for (size_t capacity = 1 << 16;; capacity *= 2)
    {
        std::vector<char> buffer (capacity);
        const int end = writeText (buffer.data(), 0, skip, (int) capacity);
        if (end < (int) capacity)
            return std::string (buffer.data(), (size_t) end);
    }
}

//==============================================================================
bool TreeNode::readValues (const char* text, int length, int& position, bool fromMixer) noexcept
{
    // Running out of text is no error: a line with fewer values than parameters leaves the
    // remaining ones as they are.
    if (position >= length)
        return true;

    if (! isParameter())
    {
        // The position is shared by reference, so each child continues where the one before it
        // stopped, down through nested nodes as well.
        for (auto* child = firstChildOrNull(); child != nullptr; child = childAfter (child))
            if (! child->readValues (text, length, position, fromMixer))
                return false;
        return true;
    }

    while (position < length && TextReader::isBlank (text[position]))
        ++position;

    if (position >= length || text[position] == 0)
        return true;

    auto& param = static_cast<Parameter&> (*this);
    const auto parse = [&param, fromMixer] (const char* t, int n) {
        return fromMixer ? param.parseValueFromMixer (t, n) : param.parseValue (t, n);
    };

    if (text[position] != '"')
    {
        const int start = position;
        while (position < length && text[position] != 0 && ! TextReader::isBlank (text[position]))
            ++position;
        return parse (text + start, position - start);
    }

    // A quoted value: a backslash escapes the next quote or backslash. A
    // leading backslash that escapes nothing is the keep-current placeholder.
    ++position;
    const int start = position;
    // A text that really starts with a backslash is written with two of them by putQuoted, so it
    // is not taken for the placeholder. The parser receives the backslash along with the rest.
    if (position + 1 < length && text[position] == '\\' && text[position + 1] != '"' && text[position + 1] != '\\')
    {
        while (position < length && text[position] != '"' && text[position] != 0)
            ++position;
        const bool accepted = parse (text + start, position - start);
        if (position < length && text[position] == '"')
            ++position;
        return accepted;
    }

    char value[TreeNode::lineCapacity + 1];
    int valueLength = 0;
    while (position < length && text[position] != '"' && text[position] != 0)
    {
        // Stepping over the backslash stores the escaped character without testing it as the end:
        // a\"b is read as a"b.
        if (text[position] == '\\' && position + 1 < length
            && (text[position + 1] == '"' || text[position + 1] == '\\'))
            ++position;
        // Characters beyond the capacity are dropped, but the scan goes on to the closing quote so
        // that the next value starts at the right place.
        if (valueLength < TreeNode::lineCapacity)
            value[valueLength++] = text[position];
        ++position;
    }
    if (position < length && text[position] == '"')
        ++position;

    value[valueLength] = 0;
    // Quotes do not decide the type: a quoted number for a numeric parameter still goes through
    // the parser.
    if (param.isTextKind())
        return fromMixer ? param.setTextFromMixer (value) : param.setText (value, valueLength);
    return parse (value, valueLength);
}

bool TreeNode::applyLine (const char* line, int length, TreeNode* start, TreeNode*& current, bool fromMixer) noexcept
{
    int pos = 0;
    while (pos < length && TextReader::isBlank (line[pos]))
        ++pos;

    // Blank lines and lines starting with '#' count as accepted and leave current alone.
    if (pos >= length || line[pos] == 0 || line[pos] == '#')
        return true;

    const int addressStart = pos;
    while (pos < length && line[pos] != 0 && ! TextReader::isBlank (line[pos]))
        ++pos;

    // A leading slash resolves from start, which need not be the root; other addresses resolve
    // from current.
    TreeNode* found = line[addressStart] == '/'
                       ? start->find (line + addressStart + 1, pos - addressStart - 1)
                       : current->find (line + addressStart, pos - addressStart);
    if (found == nullptr)
        return false;

    while (pos < length && TextReader::isBlank (line[pos]))
        ++pos;

    if (pos >= length || line[pos] == 0)
    {
        // After a line "/ch/01/mix" alone, "fader" and a value on the next line reach
        // /ch/01/mix/fader. Lines that carry values do not move current.
        current = found;
        return true;
    }

    return found->readValues (line, length, pos, fromMixer);
}

bool TreeNode::applyText (const char* text, int length) noexcept
{
    // One mutex serves all trees and is not recursive, so code that already holds textLock() must
    // not call this. applyLine takes no lock itself.
    std::lock_guard<std::mutex> lock (textLock());

    TreeNode* current = this;
    bool allAccepted = true;
    int pos = 0;

    while (pos < length)
    {
        while (pos < length && (unsigned char) text[pos] < 32)
            ++pos;
        if (pos >= length)
            break;

        const int start = pos;
        while (pos < length && (unsigned char) text[pos] >= 32)
            ++pos;

        const int lineLength = std::min (pos - start, (int) lineCapacity);
        // A refused line only clears the result; the lines after it are still applied.
        if (! applyLine (text + start, lineLength, this, current))
            allAccepted = false;
    }

    return allAccepted;
}

std::mutex& TreeNode::textLock() noexcept
{
    static std::mutex lock;
    return lock;
}

//==============================================================================
void TreeNode::announceChange (Parameter& changedParam, bool fromMixer) const noexcept
{
    // Without a sink at the root, changes go unannounced.
    ChangeSink* sink = root()->changeSink();
    if (sink == nullptr)
        return;

    for (const TreeNode* node = this; node != nullptr; node = node->parent)
    {
        if (node->messageCode != 0 && node->messageCode != skipMessageCode)
        {
            // Undoes makeMessageCode: kind 5 and id 3 are packed as 0x00030500 plus the type. The
            // unsigned cast keeps ids from 0x8000 on from turning negative in the shift.
            const auto code = (uint32_t) node->messageCode;
            auto type = (ChangeType) (char) (code & 0xff);
            // Only a local change is relabelled; a code of another type keeps it even when the
            // value came from the mixer.
            if (fromMixer && type == ChangeType::localChange)
                type = ChangeType::mixerChange;
            sink->post ({ type, (int) ((code >> 8) & 0xff), (int) (code >> 16), node->messageParam }, true);
            return;
        }

        // Parameters without a code and nodes with skipMessageCode pass the decision up. The first
        // inner node with code 0 announces its own kind and id together with the parameter.
        if (! node->isParameter() && node->messageCode == 0)
        {
            const auto type = fromMixer ? ChangeType::mixerChange : ChangeType::localChange;
            sink->post ({ type, node->kind, node->id, &changedParam }, true);
            return;
        }
    }
}

} // namespace orva
