#include "EditRecorder.h"

#include "EffectParameter.h"
#include "EffectSlot.h"
#include "MixerRoot.h"
#include "NodeKind.h"
#include "Parameter.h"

#include <algorithm>
#include <cstring>

namespace orva
{

namespace
{
    /** Every parameter below node with an index (names have none). */
    void collectValues (TreeNode& node, std::vector<std::pair<Parameter*, int>>& values)
    {
        if (node.isParameter())
        {
            auto& p = static_cast<Parameter&> (node);
            if (! p.isTextKind())
                values.emplace_back (&p, p.getIndex());
            return;
        }
        for (auto* child = node.firstChildOrNull(); child != nullptr; child = node.childAfter (child))
            collectValues (*child, values);
    }

    /** Every name below node, the "/-" nodes aside. */
    void collectNames (TreeNode& node, std::vector<std::pair<Parameter*, std::string>>& names)
    {
        if (node.isParameter())
        {
            auto& p = static_cast<Parameter&> (node);
            if (p.isTextKind())
                names.emplace_back (&p, p.textCopy());
            return;
        }
        for (auto* child = node.firstChildOrNull(); child != nullptr; child = node.childAfter (child))
            if (child->name[0] != '-')
                collectNames (*child, names);
    }

    /** The user's settings outside the mix that change what the mix is or
        how it shows, so that an undo after them would take back an edit the
        user no longer has in mind: the top node, the parameter, the words. */
    struct PassedOver
    {
        const char* top;
        const char* name;
        const char* what;
    };
    constexpr PassedOver passedOverTable[] = {
        { "-snap", "load", "a snapshot recall" },
        { "-snap", "scope", "a recall scope change" },
        { "-localprefs", "guiscale", "a GUI scale change" },
    };

    const TreeNode& topNode (const Parameter& param) noexcept
    {
        const TreeNode* top = &param;
        while (top->parent != nullptr && top->parent->parent != nullptr)
            top = top->parent;
        return *top;
    }

    /** The slot of an effect's value, whose type decides what it means;
        null for any other parameter. */
    EffectSlot* slotShaping (const Parameter& param) noexcept
    {
        if (param.parent == nullptr || param.parent->kind != NodeKind::effectParameters)
            return nullptr;
        return static_cast<EffectSlot*> (param.parent->parent);
    }
}

EditRecorder::EditRecorder (EditJournal& j, MixerRoot& m) noexcept
    : journal (j), mixer (m)
{
}

EditRecorder::~EditRecorder()
{
    mixer.setEditObserver (nullptr);
    stopTimer();
}

void EditRecorder::start (std::function<bool()> pressTest)
{
    isPressed = std::move (pressTest);
    self = this;
    mixer.setEditObserver (this);
}

bool EditRecorder::isUsersChange() const noexcept
{
    // The thread first: what the other members say belongs to this one.
    return juce::MessageManager::existsAndIsCurrentThread() && ! ignoring && ! journal.isApplying();
}

void EditRecorder::notePassedOver (const Parameter& param) noexcept
{
    if (explicitSteps > 0)
        return;
    const char* top = topNode (param).name;
    for (const auto& entry : passedOverTable)
    {
        if (std::strcmp (top, entry.top) == 0 && std::strcmp (param.name, entry.name) == 0)
        {
            closeOpen(); // an edit still open came before it
            journal.passOver (entry.what);
            return;
        }
    }
}

void EditRecorder::textEdited (Parameter& param) noexcept
{
    if (isUsersChange())
        notePassedOver (param);
}

void EditRecorder::edited (Parameter& param, int before, int after) noexcept
{
    if (! isUsersChange())
        return;
    if (topNode (param).name[0] == '-')
    {
        notePassedOver (param);
        return;
    }

    auto* slot = slotShaping (param);
    if (explicitSteps > 0)
    {
        journal.record (param, before, after, slot != nullptr);
        recordTypeReset (param);
        return;
    }

    // The component hears its press before anyone else does, so the button
    // state tells of a press whose first edit comes ahead of mouseWentDown.
    const bool pressed = mouseHeld || (isPressed && isPressed());
    // A new effect type resets its slot before the type's own edit is heard:
    // the reset belongs to the type's step.
    const Parameter* gesture = slot != nullptr && slot->isResetting() ? slot->type : &param;
    if (open == Open::burst && (pressed || gesture != burstParameter))
        closeOpen();
    if (open == Open::press && ! pressed)
        closeOpen();

    if (open == Open::none)
    {
        journal.beginStep ("");
        open = pressed ? Open::press : Open::burst;
        burstParameter = gesture;
    }

    journal.record (param, before, after, slot != nullptr);
    recordTypeReset (param);
    if (open == Open::burst)
        startTimer (burstMs);
}

void EditRecorder::recordTypeReset (const Parameter& param) noexcept
{
    if (param.parent == nullptr || param.parent->kind != NodeKind::effectUnit)
        return;
    auto& unit = static_cast<EffectSlot&> (*param.parent);
    if (&param != unit.type)
        return;

    // A new type resets its slot, offline here and online on the mixer, which
    // reports its values later. Every value of the slot is part of the type's
    // step: undo brings back the old type's, redo the new type's defaults.
    const int shape = unit.type->getIndex();
    const int count = EffectTypes::effectParameterCount (shape);
    for (int i = 0; i < EffectSlot::parameterCount; ++i)
    {
        auto& p = *unit.pars[i];
        const int reset = i < count ? p.law().clamp (p.indexForReal (EffectTypes::effectDefault (shape, i))) : 0;
        journal.recordKept (p, p.getIndex(), reset);
    }
}

void EditRecorder::loadStarting (TreeNode& node)
{
    if (! juce::MessageManager::existsAndIsCurrentThread() || ignoring || node.root() != &mixer)
        return;

    Load load { &node, {}, {} };
    collectValues (node, load.before);
    collectNames (node, load.namesBefore);
    loads.push_back (std::move (load));
}

void EditRecorder::loadFinished (TreeNode& node)
{
    // Told on the queue thread; the journal belongs to the message thread.
    juce::MessageManager::callAsync ([recorder = self, &node] {
        if (recorder != nullptr)
            recorder.get()->recordLoad (node);
    });
}

void EditRecorder::recordLoad (TreeNode& node)
{
    if (loads.empty() || loads.front().node != &node)
        return;

    const auto load = std::move (loads.front());
    loads.pop_front();
    auto name = node.parent == nullptr ? std::string ("Load scene") : "Load " + EditJournal::label (node.path);
    const bool namesChanged = std::any_of (load.namesBefore.begin(), load.namesBefore.end(),
                                           [] (const auto& n) { return n.first->textCopy() != n.second; });
    if (namesChanged)
        name += " (undo leaves the names as loaded)";
    beginStep (name.c_str());
    for (const auto& [param, before] : load.before)
        if (param->getIndex() != before)
            journal.record (*param, before, param->getIndex(), slotShaping (*param) != nullptr);
    recordReshapedSlots (load);
    endStep();
}

void EditRecorder::recordReshapedSlots (const Load& load)
{
    // A slot whose type the load changed was reset by it: the values the
    // load set equal to the old type's must be set again after the type too.
    for (auto* slot : mixer.fxUnits)
    {
        const auto typeBefore = std::find_if (load.before.begin(), load.before.end(),
                                              [slot] (const auto& value) { return value.first == slot->type; });
        if (typeBefore == load.before.end() || typeBefore->second == slot->type->getIndex())
            continue;
        for (const auto& [param, before] : load.before)
            if (param->getIndex() == before && slotShaping (*param) == slot)
                journal.recordKept (*param, before, before);
    }
}

void EditRecorder::mouseWentDown() noexcept
{
    mouseHeld = true;
}

void EditRecorder::mouseWentUp() noexcept
{
    mouseHeld = false;
    if (open == Open::press)
        closeOpen();
}

void EditRecorder::closeOpen() noexcept
{
    if (open == Open::none)
        return;
    open = Open::none;
    burstParameter = nullptr;
    stopTimer();
    journal.endStep();
}

void EditRecorder::settle() noexcept
{
    if (open == Open::burst)
        closeOpen();
}

void EditRecorder::timerCallback()
{
    if (open == Open::burst)
        closeOpen();
}

void EditRecorder::beginStep (const char* name) noexcept
{
    closeOpen();
    ++explicitSteps;
    journal.beginStep (name);
}

void EditRecorder::endStep() noexcept
{
    if (explicitSteps == 0)
        return;
    --explicitSteps;
    journal.endStep();
}

std::vector<std::string> EditRecorder::undo()
{
    closeOpen();
    auto left = journal.undo();
    for (auto& path : left)
        path = EditJournal::label (path.c_str());
    return left;
}

std::vector<std::string> EditRecorder::redo()
{
    closeOpen();
    auto left = journal.redo();
    for (auto& path : left)
        path = EditJournal::label (path.c_str());
    return left;
}

void EditRecorder::clear() noexcept
{
    closeOpen();
    while (explicitSteps > 0)
        endStep();
    loads.clear();
    journal.clear();
}

} // namespace orva
