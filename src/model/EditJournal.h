#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orva
{

class Parameter;

/** The user's own edits, kept so that they can be taken back and done again.

    The page that sets a parameter for the user reports the edit with record():
    values that arrive from the mixer never pass through there, so they are
    never mistaken for the user's. Edits are grouped into steps, one per
    gesture (a drag, a wheel burst, a typed value, a load of many values).

    Values are kept as the parameter's index, which restores it exactly; Text
    parameters (names) have no index and are not kept.
    Recording allocates nothing: steps live in a ring and their edits in one
    pooled ring; the oldest steps give way when either is full. Used on one
    thread (the message thread) only.
*/
class EditJournal
{
public:
    static constexpr int stepCapacity = 1000;
    static constexpr int editCapacity = 1 << 16;
    static constexpr int nameCapacity = 160;
    static constexpr int passedCapacity = 96;

    EditJournal();

    /** Opens a step; edits until the matching endStep() belong to it. Nested
        steps join the outermost one. name is the gesture's label, e.g.
        "Ch 01 fader" or "Load preset". */
    void beginStep (const char* name) noexcept;
    /** Closes the step; a step that changed nothing in the end is dropped. */
    void endStep() noexcept;

    /** Records one edit the user made. Outside an open step it is a step of
        its own. Ignored while the journal applies a step itself. A shaped
        parameter (an effect's value, whose meaning its slot's type decides)
        is set after the step's other edits, in either direction, since a
        type set by the step resets it. */
    void record (Parameter& param, int before, int after, bool shaped = false) noexcept;
    /** Records a shaped parameter that must be set after the step's type
        change in either direction, changed or not: the type resets it. */
    void recordKept (Parameter& param, int before, int after) noexcept;

    /** Takes back the last step through the parameters' setters (nothing
        while a step is open). Parameters
        that no longer hold the step's value (changed by someone else since)
        are left as they are; their paths are returned. */
    std::vector<std::string> undo();
    /** Does the last undone step again, with the same rule for parameters
        that no longer hold the value the undo left. */
    std::vector<std::string> redo();

    /** The user did something here that undo cannot take back, such as "a
        snapshot recall": undo and redo from here say that they pass over
        it, until one of them has. */
    void passOver (const char* what) noexcept;

    /** How the user reads a parameter's path: "/ch/03/mix/fader" is
        "Ch 03 fader", "/bus/02/eq/1/g" is "Bus 02 eq 1 g". */
    static std::string label (const char* path);

    /** Forgets every step (the editor shows another show). */
    void clear() noexcept;

    bool canUndo() const noexcept { return done > 0; }
    bool canRedo() const noexcept { return done < stored; }
    int undoCount() const noexcept { return done; }
    int redoCount() const noexcept { return stored - done; }
    /** The display names of the steps undo() and redo() would apply; empty
        when there is none. */
    const char* undoName() const noexcept;
    const char* redoName() const noexcept;
    /** What undo() and redo() would pass over, such as "a snapshot recall
        and a GUI scale change"; empty when nothing. */
    const char* undoPasses() const noexcept { return passedAt (done); }
    const char* redoPasses() const noexcept { return canRedo() ? passedAt (done) : ""; }
    bool isApplying() const noexcept { return applying; }

private:
    struct Edit
    {
        Parameter* param = nullptr;
        int before = 0;
        int after = 0;
        bool shaped = false; // set after the step's other edits
        bool kept = false;   // stays in its step though unchanged
    };

    struct Step
    {
        int64_t firstEdit = 0; // sequence number of its first edit in the pool
        int editCount = 0;
        char name[nameCapacity] {};
        char passedAfter[passedCapacity] {}; // what the user did after it that undo cannot take back
    };

    struct Slot
    {
        Parameter* param = nullptr;
        int64_t edit = 0;
        uint32_t generation = 0;
    };

    Step& stepAt (int i) noexcept { return steps[(size_t) ((first + i) % stepCapacity)]; }
    const Step& stepAt (int i) const noexcept { return steps[(size_t) ((first + i) % stepCapacity)]; }
    Edit& editAt (int64_t sequence) noexcept { return edits[(size_t) (sequence % editCapacity)]; }

    void openStep (const char* name) noexcept;
    void closeStep() noexcept;
    bool makeRoomForEdit() noexcept;
    void dropOldestStep() noexcept;
    void add (const Edit& edit) noexcept;
    Edit* findInOpenStep (Parameter& param) noexcept;
    void remember (Parameter& param, int64_t sequence) noexcept;
    int dropUnchangedEdits() noexcept;
    void nameStep (Step& step) noexcept;
    /** The note of what undo cannot take back at a position between steps
        (0: before the first one kept). */
    char* passedAt (int position) noexcept { return position == 0 ? passedFirst : stepAt (position - 1).passedAfter; }
    const char* passedAt (int position) const noexcept { return position == 0 ? passedFirst : stepAt (position - 1).passedAfter; }
    std::vector<std::string> apply (const Step& step, bool backwards);

    std::vector<Step> steps;
    std::vector<Edit> edits;
    std::vector<Slot> openEdits; // finds a parameter already edited in the open step
    uint32_t generation = 0;

    int first = 0;   // ring position of the oldest step
    int stored = 0;  // steps kept, done and undone
    int done = 0;    // of those, the ones undo can take back
    int64_t nextEdit = 0;

    Step open;
    char passedFirst[passedCapacity] {};
    int depth = 0;
    bool applying = false;
};

} // namespace orva
