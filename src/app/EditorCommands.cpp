/*
 * Carries out a keyboard command, given by its id, on the mixer model, the editor's local state or
 * the windows. perform() offers the id to the window commands, then to the channel commands, then
 * to its own switch, and passes what is left to the pages' callback. Undo and redo are built from
 * functions that take the recorder and the question box as arguments: undoOrRedo() decides whether
 * to ask first, and applyStep() does the step and reports what it left alone.
 */
#include "EditorCommands.h"

#include "CommandTable.h"
#include "model/EditRecorder.h"
#include "PageTable.h"
#include "WindowSet.h"
#include "model/MixerActions.h"
#include "model/StripCompressor.h"
#include "model/StripGate.h"
#include "model/StripMix.h"
#include "model/StripEq.h"
#include "model/StripSend.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/QuestionBox.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"

namespace orva
{

namespace
{
    using namespace CommandTable;

    constexpr int lastStrip = Strip::mainLR;
    constexpr int lastSendLayer = 9;

    // Accepts null, so a channel command on a strip that lacks the section does nothing, yet still
    // counts as handled and is not passed on to the pages.
    void toggle (Parameter* p)
    {
        if (p != nullptr)
            p->toggle();
    }
}

EditorCommands::EditorCommands (MixerRoot& m, EditorState& l, WindowSet& w, PageCommands p, EditRecorder& e,
                                QuestionBox& q)
    : mixer (m), local (l), windows (w), pages (std::move (p)), edits (e), questions (q)
{
}

bool EditorCommands::perform (juce::CommandID id)
{
    // The order matters: a window command whose window has no content returns false here and so
    // still reaches the pages through the default case below.
    if (windowCommand (id) || channelCommand (id))
        return true;

    switch (id)
    {
        case nextSnapshot:
        case previousSnapshot:
            local.scenes->number->stepValue (id == nextSnapshot ? 1 : -1);
            return true;
        case standardSize:
            mixer.localPrefs->guiscale->setReal (1.0f);
            return true;
        case editName:
            mixer.action->editname->setIndex (1);
            return true;
        case undo:
        case redo:
            undoOrRedo (edits, questions, id == undo);
            return true;
        default:
            // Tabs, save and load, the snapshot row, the recorder transport
            // and the effect windows act on the pages that show them.
            return pages != nullptr && pages (id);
    }
}

std::string EditorCommands::stepText (EditRecorder& edits, bool undoing)
{
    // Closes an edit burst that is still open, so that the text names the step an undo would
    // really take.
    edits.settle();
    const auto& journal = edits.getJournal();
    std::string text = undoing ? journal.undoName() : journal.redoName();
    const std::string passes = undoing ? journal.undoPasses() : journal.redoPasses();
    // With a step "A" and passes "B" the text reads "A (B since cannot be undone)". It stays empty
    // when there is no step, whatever the passes hold.
    if (! text.empty() && ! passes.empty())
        text += " (" + passes + " since cannot be undone)";
    return text;
}

void EditorCommands::undoOrRedo (EditRecorder& edits, QuestionBox& questions, bool undoing)
{
    edits.settle(); // a burst still open is the step undo takes back
    const auto& journal = edits.getJournal();
    const std::string passes = undoing ? journal.undoPasses() : journal.redoPasses();
    // The question needs both something passed over and a step to take. In the other cases the
    // step is applied at once.
    if (! passes.empty() && (undoing ? journal.canUndo() : journal.canRedo()))
    {
        // The step is older than what the user did last: a key pressed in
        // the belief that it takes that back must not change the mix unasked.
        const std::string title = undoing ? "Undo" : "Redo";
        // The step is taken in the callback, not here. The callback holds references, so the
        // recorder and the question box must both still exist when the answer comes.
        questions.ask (QuestionBox::Icon::question, title, title + ": " + stepText (edits, undoing),
                       { title, "Cancel" }, [&edits, &questions, undoing] (int answer) {
                           // Answer 0 is the first button, the one named after the action; any
                           // other answer leaves the mix as it is.
                           if (answer == 0)
                               applyStep (edits, questions, undoing);
                       });
        return;
    }
    applyStep (edits, questions, undoing);
}

void EditorCommands::applyStep (EditRecorder& edits, QuestionBox& questions, bool undoing)
{
    // The step is applied even when some names come back: they list only the parameters that were
    // left out of it.
    const auto left = undoing ? edits.undo() : edits.redo();
    if (left.empty())
        return;

    // Someone else set these since: the user's step must not overwrite them.
    std::string names;
    for (const auto& name : left)
        names += (names.empty() ? "" : ", ") + name;
    questions.warn (QuestionBox::Icon::info, undoing ? "Undo" : "Redo",
                    "Left as another client set them since: " + names);
}

bool EditorCommands::windowCommand (juce::CommandID id)
{
    // Setup, In/Out, Snapshots and the recorder open from the main section's
    // buttons as well; a key that opens them is the shortest way there.
    const auto* row = PageTable::forCommand (id);
    // Commands without a page row or without a window are left to the later handlers.
    if (row == nullptr || ! row->hasWindow())
        return false;

    const int entry = row->window.entry;
    // The open state is tested first, so the same key closes what it opened. A window without
    // content is not opened, and false lets another handler try.
    if (windows.isOpen (entry))
        windows.close (entry);
    else if (windows.hasContent (entry))
        windows.open (entry);
    else
        return false;
    return true;
}

bool EditorCommands::channelCommand (juce::CommandID id)
{
    auto* selidx = local.chan->selidx;
    // The stored index is limited before it is used to reach into the channel array. The next and
    // previous commands start from the limited value and stop at the ends instead of wrapping
    // round.
    const int n = juce::jlimit (0, lastStrip, selidx->getIndex());
    auto* strip = mixer.channels[n];

    switch (id)
    {
        case nextChannel:     selidx->setIndex (juce::jmin (lastStrip, n + 1)); return true;
        case previousChannel: selidx->setIndex (juce::jmax (0, n - 1)); return true;
        case firstChannel:    selidx->setIndex (0); return true;
        case lastChannel:     selidx->setIndex (lastStrip); return true;
        case toggleMute:      toggle (strip->mix != nullptr ? strip->mix->on : nullptr); return true;
        case toggleSolo:      soloStrip (n); return true;
        case toggleEq:        toggle (strip->eq != nullptr ? strip->eq->on : nullptr); return true;
        case toggleGate:      toggle (strip->gate != nullptr ? strip->gate->on : nullptr); return true;
        case toggleDyn:       toggle (strip->dyn != nullptr ? strip->dyn->on : nullptr); return true;
        case faderUp:         stepFader (n, 1); return true;
        case faderDown:       stepFader (n, -1); return true;
        default:              return false;
    }
}

void EditorCommands::soloStrip (int strip)
{
    // The solo switch is looked up in the mixer's status rather than in the strip; if there is
    // none, toggle ignores the null.
    toggle (mixer.stat->soloSwitchOf (strip));
}

void EditorCommands::stepFader (int n, int direction)
{
    const bool fine = mixer.localPrefs->fdrfine->getIndex() != 0;
    const int layer = local.busmaster->getIndex();
    auto* strip = mixer.channels[n];

    // Strips 0 to 20 follow the selected bus layer: on layer 3 the key moves the strip's level
    // into sends[3]. The layer is checked before it is used as an index. Higher strips, layers
    // above 9 and strips without that send fall through to the strip's own fader.
    if (n <= 20 && layer <= lastSendLayer && strip->mix != nullptr && strip->mix->sends[layer] != nullptr)
    {
        // A send moves by 2 steps, or 1 in fine mode; the fader below moves by 12, or 6. Fader
        // down on a send in normal mode is thus stepValue (-2).
        strip->mix->sends[layer]->level->stepValue (direction * (fine ? 1 : 2));
        return;
    }

    if (strip->mix != nullptr)
        strip->mix->fader->stepValue (direction * (fine ? 6 : 12));
}

} // namespace orva
