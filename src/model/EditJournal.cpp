#include "EditJournal.h"

#include "Parameter.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace orva
{

namespace
{
    // More than twice the parameters of a whole mixer, so that even a scene
    // load finds every parameter it already touched in a few probes.
    constexpr size_t slotCount = 1 << 14;

    size_t slotFor (const Parameter* p) noexcept
    {
        const auto bits = (uint64_t) reinterpret_cast<uintptr_t> (p);
        return (size_t) ((bits >> 4) * 0x9e3779b97f4a7c15ull >> 50) & (slotCount - 1);
    }

    /** Appends text to a name buffer, cut to its capacity. */
    int append (char* name, int length, const char* text, int capacity = EditJournal::nameCapacity) noexcept
    {
        while (*text != 0 && length < capacity - 1)
            name[length++] = *text++;
        name[length] = 0;
        return length;
    }

    /** The value as the user reads it: the display text without its
        alignment blanks, with its unit. */
    int appendValue (char* name, int length, const Parameter& p, int index) noexcept
    {
        char text[Parameter::displayCapacity];
        p.formatIndex (index, text);
        const char* start = text;
        while (*start == ' ')
            ++start;
        length = append (name, length, start);
        const char* unit = Parameter::unitSuffix (p.law().unit);
        return unit[0] == ' ' && unit[1] == 0 ? length : append (name, length, unit);
    }
}

EditJournal::EditJournal()
    : steps ((size_t) stepCapacity), edits ((size_t) editCapacity), openEdits (slotCount)
{
}

//==============================================================================
void EditJournal::beginStep (const char* name) noexcept
{
    if (applying)
        return;
    if (depth++ == 0)
        openStep (name);
}

void EditJournal::endStep() noexcept
{
    if (applying || depth == 0)
        return;
    if (--depth == 0)
        closeStep();
}

void EditJournal::record (Parameter& param, int before, int after, bool shaped) noexcept
{
    add ({ &param, before, after, shaped, false });
}

void EditJournal::recordKept (Parameter& param, int before, int after) noexcept
{
    add ({ &param, before, after, true, true });
}

void EditJournal::add (const Edit& edit) noexcept
{
    if (applying || edit.param->isTextKind())
        return;

    const bool ownStep = depth == 0;
    if (ownStep)
        openStep (nullptr);

    if (Edit* earlier = findInOpenStep (*edit.param))
    {
        earlier->after = edit.after;
        earlier->shaped = earlier->shaped || edit.shaped;
        earlier->kept = earlier->kept || edit.kept;
    }
    else if (makeRoomForEdit())
    {
        editAt (nextEdit) = edit;
        remember (*edit.param, nextEdit);
        ++nextEdit;
        ++open.editCount;
    }

    if (ownStep)
        closeStep();
}

//==============================================================================
void EditJournal::openStep (const char* name) noexcept
{
    open.firstEdit = nextEdit;
    open.editCount = 0;
    open.name[0] = 0;
    if (name != nullptr)
        append (open.name, 0, name);
    // A new generation empties the lookup of the open step's parameters
    // without touching its slots.
    if (++generation == 0)
    {
        std::fill (openEdits.begin(), openEdits.end(), Slot {});
        generation = 1;
    }
}

void EditJournal::closeStep() noexcept
{
    if (dropUnchangedEdits() == 0)
    {
        nextEdit = open.firstEdit;
        return;
    }

    stored = done; // a new step ends what could be redone
    if (stored == stepCapacity)
        dropOldestStep();

    Step& step = stepAt (stored);
    step.firstEdit = open.firstEdit;
    step.editCount = open.editCount;
    std::memcpy (step.name, open.name, sizeof (step.name));
    step.passedAfter[0] = 0;
    nameStep (step);
    ++stored;
    ++done;
}

bool EditJournal::makeRoomForEdit() noexcept
{
    while (stored > 0 && nextEdit + 1 - stepAt (0).firstEdit > editCapacity)
        dropOldestStep();
    // The open step alone fills the pool: more than the whole mixer has.
    return nextEdit + 1 - open.firstEdit <= editCapacity;
}

void EditJournal::dropOldestStep() noexcept
{
    std::memcpy (passedFirst, stepAt (0).passedAfter, sizeof (passedFirst));
    first = (first + 1) % stepCapacity;
    --stored;
    done = std::max (0, done - 1);
}

EditJournal::Edit* EditJournal::findInOpenStep (Parameter& param) noexcept
{
    for (size_t n = 0, i = slotFor (&param); n < slotCount; ++n, i = (i + 1) & (slotCount - 1))
    {
        const Slot& slot = openEdits[i];
        if (slot.generation != generation)
            return nullptr;
        if (slot.param == &param)
            return &editAt (slot.edit);
    }
    return nullptr;
}

void EditJournal::remember (Parameter& param, int64_t sequence) noexcept
{
    for (size_t n = 0, i = slotFor (&param); n < slotCount; ++n, i = (i + 1) & (slotCount - 1))
    {
        Slot& slot = openEdits[i];
        if (slot.generation != generation)
        {
            slot = { &param, sequence, generation };
            return;
        }
    }
}

int EditJournal::dropUnchangedEdits() noexcept
{
    int64_t kept = open.firstEdit;
    for (int64_t s = open.firstEdit; s < open.firstEdit + open.editCount; ++s)
    {
        const Edit e = editAt (s);
        if (e.before != e.after || e.kept)
            editAt (kept++) = e;
    }
    open.editCount = (int) (kept - open.firstEdit);
    nextEdit = kept;
    return open.editCount;
}

void EditJournal::nameStep (Step& step) noexcept
{
    if (step.editCount != 1)
    {
        if (step.name[0] == 0)
            append (step.name, 0, "Edit of several values");
        return;
    }

    const Edit& e = editAt (step.firstEdit);
    int length = (int) std::strlen (step.name);
    if (length == 0)
        length = append (step.name, 0, label (e.param->path).c_str());
    length = append (step.name, length, " ");
    length = appendValue (step.name, length, *e.param, e.before);
    length = append (step.name, length, " \xe2\x86\x92 ");
    appendValue (step.name, length, *e.param, e.after);
}

//==============================================================================
std::vector<std::string> EditJournal::undo()
{
    if (! canUndo() || depth > 0)
        return {};
    passedAt (done)[0] = 0; // the user has been told, and crosses it now
    --done;
    return apply (stepAt (done), true);
}

std::vector<std::string> EditJournal::redo()
{
    if (! canRedo() || depth > 0)
        return {};
    passedAt (done)[0] = 0;
    ++done;
    return apply (stepAt (done - 1), false);
}

void EditJournal::passOver (const char* what) noexcept
{
    if (canUndo() || canRedo())
    {
        char* note = passedAt (done);
        if (std::strstr (note, what) != nullptr)
            return;
        int length = (int) std::strlen (note);
        if (length > 0)
            length = append (note, length, " and ", passedCapacity);
        append (note, length, what, passedCapacity);
    }
}

std::vector<std::string> EditJournal::apply (const Step& step, bool backwards)
{
    // Undone in the reverse order of the edits, so that what an edit caused
    // is taken back before the edit itself; the shaped values last, once
    // their slot has the type they belong to.
    std::vector<const Edit*> order;
    order.reserve ((size_t) step.editCount);
    for (const bool shaped : { false, true })
        for (int n = 0; n < step.editCount; ++n)
            if (const Edit& e = editAt (step.firstEdit + (backwards ? step.editCount - 1 - n : n)); e.shaped == shaped)
                order.push_back (&e);

    // Whether a value is still the step's is asked before anything is set:
    // a type set back resets its slot's values.
    std::vector<const Edit*> held;
    std::vector<std::string> left;
    for (const Edit* e : order)
    {
        if (e->param->getIndex() == (backwards ? e->after : e->before))
            held.push_back (e);
        else
            left.emplace_back (e->param->path);
    }

    applying = true;
    for (const Edit* e : held)
        e->param->setIndex (backwards ? e->before : e->after);
    applying = false;
    return left;
}

std::string EditJournal::label (const char* path)
{
    // "mix" holds a strip's fader, pan and on switch: a word nobody says.
    std::string text;
    const char* segment = path;
    while (*segment != 0)
    {
        while (*segment == '/')
            ++segment;
        const char* end = segment;
        while (*end != 0 && *end != '/')
            ++end;
        const std::string word (segment, end);
        if (! word.empty() && (word != "mix" || text.empty()))
        {
            if (! text.empty())
                text += ' ';
            text += word;
        }
        segment = end;
    }
    if (! text.empty())
        text[0] = (char) std::toupper ((unsigned char) text[0]);
    return text;
}

void EditJournal::clear() noexcept
{
    first = stored = done = 0;
    passedFirst[0] = 0;
    // An open gesture goes on, but what it recorded belonged to the old show.
    nextEdit = open.firstEdit = 0;
    open.editCount = 0;
    ++generation;
}

const char* EditJournal::undoName() const noexcept
{
    return canUndo() ? stepAt (done - 1).name : "";
}

const char* EditJournal::redoName() const noexcept
{
    return canRedo() ? stepAt (done).name : "";
}

} // namespace orva
