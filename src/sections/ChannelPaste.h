#pragma once

#include "scenes/ChannelCopy.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orva
{

class EditorState;
class EditRecorder;
class MixerRoot;
class QuestionBox;

/** Copy of the selected channel and paste of its chosen scopes onto the
    channel selected then, behind the main section's "Copy" and "Paste".

    A paste goes through the target's setters, so that the change queue
    sends it to a connected mixer and keeps it as an offline edit without
    one, and it is one step of undo.
*/
class ChannelPaste
{
public:
    ChannelPaste (MixerRoot& mixer, EditorState& local, EditRecorder& edits, QuestionBox& questions);

    void copy (int channel);
    const ChannelCopy& getCopy() const noexcept { return clipboard; }

    /** The paste panel from the copied channel to the selected one. */
    std::unique_ptr<juce::Component> makeSelector();

    /** Pastes the scopes switched on into the selected channel, or tells
        the user why nothing was pasted. True when it pasted. */
    bool pasteIntoSelected();

private:
    MixerRoot& mixer;
    EditorState& local;
    EditRecorder& edits;
    QuestionBox& questions;
    ChannelCopy clipboard;
};

} // namespace orva
