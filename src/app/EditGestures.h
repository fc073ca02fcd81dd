#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class EditRecorder;

/** Tells the edit recorder of every mouse press and release in the editor's
    windows, so that a drag or a click is one undo step whatever control
    took it. Listens while it lives. */
class EditGestures : private juce::MouseListener
{
public:
    explicit EditGestures (EditRecorder& recorder);
    ~EditGestures() override;

    /** Lets the recorder hear the user's edits from now on: the editor calls
        this once its pages are built, so that nothing they set as they come
        up counts as an edit. */
    void startRecording();

private:
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    EditRecorder& recorder;

    JUCE_DECLARE_NON_COPYABLE (EditGestures)
};

} // namespace orva
