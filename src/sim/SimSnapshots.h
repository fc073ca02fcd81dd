#pragma once

#include <map>
#include <string>

namespace orva
{

class MixerRoot;

/** The mixer's 64 snapshot slots: saving the mixing state into a slot,
    recalling a slot as far as its recall scope reaches, deleting one, and
    the slots' part of the state file. The names and scopes themselves live
    in the tree (/-snap/NN), as the clients see them. */
class SimSnapshots
{
public:
    static constexpr int scopeLength = 59;

    explicit SimSnapshots (MixerRoot& root);

    /** Stores the mixing state with the name of /-snap/name; the slot's
        scope stays what the client wrote before. */
    void save (int slot);
    /** Sets every parameter the slot's scope takes to the stored value; an
        empty slot or an empty scope changes nothing. */
    void recall (int slot);
    void remove (int slot);
    bool holds (int slot) const { return slots.count (slot) > 0; }

    /** Whether a recall with that scope string changes the parameter at
        path: a strip's parameter needs its strip and its parameter group,
        the global ones their own position. */
    static bool inScope (const char* path, const std::string& scope);

    /** The slots as the state file keeps them, after the tree's text. */
    std::string stateText() const;
    /** Reads the slots back from a state file's text; the part before the
        first slot is returned, for the tree. */
    std::string readState (const std::string& text);

private:
    MixerRoot& root;
    std::map<int, std::string> slots;
};

} // namespace orva
