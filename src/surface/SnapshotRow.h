#pragma once

#include "controls/ImageSwitch.h"
#include "controls/TextSwitch.h"
#include "controls/ValueBox.h"

#include <functional>

namespace orva
{

class EditorState;
class MixerRoot;
class QuestionBox;

/** The main section's snapshot row, shown while a mixer is connected: the
    name of the snapshot chosen, steps to the previous and next one, "Load"
    that recalls it after a question, and the button of the snapshot window. */
class SnapshotRow : public juce::Component,
                    public juce::Button::Listener
{
public:
    static constexpr int width = 160, height = 50;

    struct Links
    {
        std::function<bool()> isConnected;
        /** Opens a closed utility window, closes an open one. */
        std::function<void (int entry)> toggleWindow;
        QuestionBox* questions = nullptr;
    };

    SnapshotRow (MixerRoot& mixer, EditorState& local, Links links);
    ~SnapshotRow() override;

    void step (int step);
    /** Asks, then recalls the snapshot the row shows. */
    void loadSnapshot();

    /** The name, number and colour of the snapshot chosen. */
    void refresh();
    /** The window button, bound to whether the window is open; it belongs
        in the section's bound controls. */
    ImageSwitch& getWindowButton() noexcept { return windowButton; }

    ValueBox& getName() noexcept { return name; }

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void clickWindowButton();
    bool isConnected() const;

    MixerRoot& mixer;
    EditorState& local;
    Links links;

    ImageSwitch windowButton;
    ValueBox name { "snapshot name" };
    TextSwitch previous, next, load;
    juce::Label number;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SnapshotRow)
};

} // namespace orva
