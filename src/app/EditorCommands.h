#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

namespace orva
{

class EditRecorder;
class EditorState;
class MixerRoot;
class QuestionBox;
class WindowSet;

/** What the keyboard commands do. The main content component is the command
    target and hands each command here. A window command opens or closes the
    window of the page-table row that names it; what is neither a window nor
    a channel command is offered to the pages; a command that nothing takes
    answers false, so the command manager passes it on. */
class EditorCommands
{
public:
    using PageCommands = std::function<bool (juce::CommandID)>;

    EditorCommands (MixerRoot& mixer, EditorState& local, WindowSet& windows, PageCommands pages,
                    EditRecorder& edits, QuestionBox& questions);

    bool perform (juce::CommandID id);

    /** Takes back (or does again) the user's last step; what it left because
        another client changed it since is told, by name. A step that passes
        over something undo cannot take back (a snapshot recall) is asked
        first, saying so. */
    static void undoOrRedo (EditRecorder& edits, QuestionBox& questions, bool undo);
    /** The step undo (or redo) would apply as the user reads it, with what it
        passes over: "Ch 03 mix on ON → OFF (a snapshot recall since cannot
        be undone)"; empty when there is none. */
    static std::string stepText (EditRecorder& edits, bool undo);

private:
    static void applyStep (EditRecorder& edits, QuestionBox& questions, bool undo);
    bool windowCommand (juce::CommandID id);
    bool channelCommand (juce::CommandID id);
    void soloStrip (int strip);
    void stepFader (int strip, int direction);

    MixerRoot& mixer;
    EditorState& local;
    WindowSet& windows;
    PageCommands pages;
    EditRecorder& edits;
    QuestionBox& questions;
};

} // namespace orva
