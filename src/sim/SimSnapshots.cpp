/*
 * Keeps each snapshot as text: a save writes the live tree out as one string for the slot. A
 * recall reads that string into a second tree, walks it and copies to the live tree the parameters
 * whose paths the slot's scope string admits. inScope makes that choice by turning a path into
 * positions of the scope string, where '+' means on. The state file carries the same strings, each
 * behind a marker line with its slot number, and readState splits them again.
 */
#include "SimSnapshots.h"

#include "model/MixerTree.h"
#include "model/Parameter.h"
#include "model/SnapshotEntry.h"
#include "model/SnapshotStore.h"

#include <cstdlib>
#include <cstring>

namespace orva
{

namespace
{
    // Scope positions (see the snapshot window's scope switches).
    enum Position
    {
        firstDca = 32, firstEffectSlot = 36, source = 40, input = 41, config = 42, eq = 43, dyn = 44,
        firstSend = 45, faderPan = 55, mute = 56, inOut = 57, globalConfig = 58
    };

    const char* const marker = "#snapshot ";

    bool starts (const char* s, const char* prefix, const char*& rest)
    {
        const size_t n = std::strlen (prefix);
        if (std::strncmp (s, prefix, n) != 0)
            return false;
        rest = s + n;
        return true;
    }

    /** The numbered node at the start of rest ("3/..."), moving rest past it. */
    int number (const char*& rest)
    {
        char* end = nullptr;
        // Base 10 is fixed so that "08/mix/on" reads as 8 and not as octal; rest then points at
        // "mix/on". Without digits the result is 0.
        const long n = std::strtol (rest, &end, 10);
        rest = *end == '/' ? end + 1 : end;
        return (int) n;
    }

    /** The strip's scope position (0..31) of a strip path; -1 for others. */
    int stripOf (const char* path, const char*& rest)
    {
        if (starts (path, "/ch/", rest))     return number (rest) - 1;
        // Has to come before "/rtn/": there "/rtn/aux/mix/on" would also give 16, but leave
        // "aux/mix/on" as the rest, which groupOf takes for config instead of mute.
        if (starts (path, "/rtn/aux/", rest)) return 16;
        if (starts (path, "/rtn/", rest))    return 16 + number (rest);
        if (starts (path, "/bus/", rest))    return 20 + number (rest);
        if (starts (path, "/fxsend/", rest)) return 26 + number (rest);
        if (starts (path, "/lr/", rest))     return 31;
        return -1;
    }

    /** The parameter group of a path below a strip. */
    int groupOf (const char* rest)
    {
        const char* after = nullptr;
        if (std::strcmp (rest, "config/insrc") == 0 || std::strcmp (rest, "config/rtnsrc") == 0)
            return source;
        if (starts (rest, "preamp", after) || starts (rest, "insert", after))
            return input;
        if (starts (rest, "gate", after) || starts (rest, "dyn", after))
            return dyn;
        if (starts (rest, "eq", after) || starts (rest, "geq", after))
            return eq;
        if (starts (rest, "mix/", after))
        {
            // A digit means a send: "mix/07/level" gives 45 + 7 - 1 = 51, the seventh send
            // position.
            if (after[0] >= '0' && after[0] <= '9')
                return firstSend + std::atoi (after) - 1;
            return std::strcmp (after, "on") == 0 ? mute : faderPan;
        }
        return config; // name, colour, groups, automix
    }

    bool on (const std::string& scope, int position)
    {
        // A scope string that is too short, or empty, counts as off for the positions it lacks.
        return position >= 0 && (size_t) position < scope.size() && scope[(size_t) position] == '+';
    }

    void copyInScope (const TreeNode& from, MixerRoot& to, const std::string& scope)
    {
        for (auto* child = from.firstChildOrNull(); child != nullptr; child = from.childAfter (child))
        {
            if (! child->isParameter())
            {
                copyInScope (*child, to, scope);
                continue;
            }

            auto* stored = static_cast<const Parameter*> (child);
            if (! stored->isValid() || ! SimSnapshots::inScope (stored->path, scope))
                continue;

            // The live parameter is looked up by path, so the walk follows the stored tree alone
            // and skips what the live tree does not have.
            auto* target = to.findAddress (stored->path);
            if (target == nullptr || ! target->isParameter())
                continue;

            auto* live = static_cast<Parameter*> (target);
            if (stored->isTextKind())
            {
                const auto text = stored->textCopy();
                live->setText (text.data(), (int) text.size());
            }
            else
                live->setIndex (stored->getIndex());
        }
    }
}

SimSnapshots::SimSnapshots (MixerRoot& r) : root (r)
{
}

bool SimSnapshots::inScope (const char* path, const std::string& scope)
{
    // Refusing "/-" paths keeps a recall from changing the slots' own names and scopes under
    // /-snap. path[1] is read only after a leading slash, so it is at worst the terminator.
    if (path == nullptr || path[0] != '/' || path[1] == '-')
        return false;

    const char* rest = nullptr;
    const int strip = stripOf (path, rest);
    // "/ch/03/eq/1/g" needs both position 2 for the strip and position 43 for the group.
    if (strip >= 0)
        return on (scope, strip) && on (scope, groupOf (rest));

    if (starts (path, "/dca/", rest))
        return on (scope, firstDca + number (rest) - 1);
    if (starts (path, "/fx/", rest))
        return on (scope, firstEffectSlot + number (rest) - 1);
    if (starts (path, "/routing/", rest) || starts (path, "/headamp/", rest))
        return on (scope, inOut);
    if (starts (path, "/config/", rest))
        return on (scope, globalConfig);
    return false;
}

void SimSnapshots::save (int slot)
{
    if (slot < 1 || slot > SnapshotEntry::count)
        return;

    slots[slot] = root.toText (0);
    const auto name = root.snap->name->textCopy();
    root.snap->items[slot - 1]->name->setText (name.data(), (int) name.size());
    root.snap->index->setIndex (slot);
}

void SimSnapshots::recall (int slot)
{
    // Slot numbers enter the map only after a range check, in save and readState, so a slot found
    // here is also a valid index into items.
    const auto found = slots.find (slot);
    if (found == slots.end())
        return;

    // The stored state is read whole into a tree of its own, so that a
    // parameter outside the scope is never touched, not even for a moment.
    auto stored = buildMixerTree();
    stored->modelClass = root.modelClass.load();
    stored->applyText (found->second);

    // The scope is read now, not at the time of saving, so a scope written since then governs this
    // recall.
    copyInScope (*stored, root, root.snap->items[slot - 1]->scope->textCopy());
    root.snap->index->setIndex (slot);
}

void SimSnapshots::remove (int slot)
{
    if (slot < 1 || slot > SnapshotEntry::count)
        return;

    slots.erase (slot);
    root.snap->items[slot - 1]->name->setText ("", 0);
}

std::string SimSnapshots::stateText() const
{
    std::string text;
    for (const auto& [slot, body] : slots)
        text += marker + std::to_string (slot) + "\n" + body;
    return text;
}

std::string SimSnapshots::readState (const std::string& text)
{
    const std::string mark = marker;
    size_t at = text.find (mark);
    const std::string tree = text.substr (0, at);

    while (at != std::string::npos)
    {
        const size_t lineEnd = text.find ('\n', at);
        if (lineEnd == std::string::npos)
            break;
        const int slot = std::atoi (text.c_str() + at + mark.size());
        // The search starts at the line break itself, so that a slot with an empty body still
        // finds the marker right behind it.
        const size_t next = text.find ("\n" + mark, lineEnd);
        // The body keeps its final line break: with lineEnd 11 and next 40 it is the 29 characters
        // from 12 to 40. If a number occurs twice, the later body wins.
        if (slot >= 1 && slot <= SnapshotEntry::count)
            slots[slot] = text.substr (lineEnd + 1, next == std::string::npos ? std::string::npos : next + 1 - (lineEnd + 1));
        at = next == std::string::npos ? next : next + 1;
    }
    return tree;
}

} // namespace orva
