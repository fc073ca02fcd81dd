#pragma once

#include "EditJournal.h"
#include "EditObserver.h"

#include <juce_events/juce_events.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace orva
{

class MixerRoot;
class TreeNode;

/** Decides which changes of the mixer tree are the user's edits and groups
    them into the journal's steps, one per gesture.

    A user's edit is a local change made on the message thread to a
    parameter of the mix (not of the "/-" nodes: status, actions, the
    mixer's and the editor's preferences), while the journal is not applying
    a step itself. Of the rest, what undo cannot take back but the user
    would miss (a snapshot recall, a recall scope, the GUI scale) is noted
    in the journal, so that the next undo says it passes over it; names are
    not kept either, and a load that changed them says so in its name.
    Values from the mixer, a transfer, text jobs and the offline emulation
    run elsewhere and are never recorded; undoing an edit makes the
    emulation (or the mixer) redo what the edit caused.

    Grouping: everything while a mouse button is held is one step (a drag, a
    click); outside a press, edits of one parameter in a burst (wheel turns,
    key repeats) are one step until burstMs pass without one or another
    parameter is edited; beginStep/endStep make one step of a load or paste.
*/
class EditRecorder : public EditObserver,
                     private juce::Timer
{
public:
    static constexpr int burstMs = 600;

    EditRecorder (EditJournal& journal, MixerRoot& mixer) noexcept;
    ~EditRecorder() override;

    /** Starts hearing the tree's edits (after the start-up values are in).
        isPressed tells whether a mouse button is held now: the GUI knows. */
    void start (std::function<bool()> isPressed);

    void edited (Parameter& param, int before, int after) noexcept override;
    void textEdited (Parameter& param) noexcept override;
    /** A load the user asked for (on the message thread) becomes one step:
        what changed below the node between its start and its end. */
    void loadStarting (TreeNode& node) override;
    void loadFinished (TreeNode& node) override;

    /** A mouse button went down or up anywhere in the editor's windows. */
    void mouseWentDown() noexcept;
    void mouseWentUp() noexcept;

    /** Everything until the matching endStep is one step. */
    void beginStep (const char* name) noexcept override;
    void endStep() noexcept override;

    /** Ends what is open and takes back (or does again) the last step. The
        labels of the parameters left because someone else changed them
        since are returned. */
    std::vector<std::string> undo();
    std::vector<std::string> redo();

    /** Whether undo would take back a step: a closed one, or the one still
        open (a burst that has not ended yet). */
    bool canUndo() const noexcept { return journal.canUndo() || open != Open::none; }
    bool canRedo() const noexcept { return journal.canRedo(); }
    /** Ends a burst still open, so that its step has its name (the user
        has turned to something else). */
    void settle() noexcept;

    /** Forgets every step and whatever is open. */
    void clear() noexcept;

    /** Changes made inside are not the user's (defaults put back when the
        editor goes offline). */
    template <typename Action>
    void unrecorded (Action&& action)
    {
        const bool was = ignoring;
        ignoring = true;
        action();
        ignoring = was;
    }

    const EditJournal& getJournal() const noexcept { return journal; }

private:
    enum class Open { none, press, burst };

    struct Load
    {
        TreeNode* node;
        std::vector<std::pair<Parameter*, int>> before;
        std::vector<std::pair<Parameter*, std::string>> namesBefore;
    };

    bool isUsersChange() const noexcept;
    void notePassedOver (const Parameter& param) noexcept;
    void closeOpen() noexcept;
    void recordLoad (TreeNode& node);
    void recordReshapedSlots (const Load& load);
    void recordTypeReset (const Parameter& param) noexcept;
    void timerCallback() override;

    EditJournal& journal;
    MixerRoot& mixer;
    Open open = Open::none;
    const Parameter* burstParameter = nullptr;
    std::function<bool()> isPressed;
    int explicitSteps = 0;
    bool mouseHeld = false;
    bool ignoring = false;
    std::deque<Load> loads; // in the order the queue applies them
    juce::WeakReference<EditRecorder> self; // made here, copied on the queue thread

    JUCE_DECLARE_WEAK_REFERENCEABLE (EditRecorder)
};

} // namespace orva
