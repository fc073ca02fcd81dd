#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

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
        another client changed it since is told, by name. */
    static void undoOrRedo (EditRecorder& edits, QuestionBox& questions, bool undo);

private:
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
