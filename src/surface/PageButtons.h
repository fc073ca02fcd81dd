#pragma once

#include "controls/ImageSwitch.h"
#include "model/FileAction.h"

#include <array>
#include <functional>

namespace orva
{

class EditorState;

/** The main section's second row: "Save" and "Load" for the channel page in
    view, "Copy" of the selected channel and "Paste" of what Copy took, in
    the sections the page in view shows. */
class PageButtons : public juce::Component,
                    public juce::Button::Listener
{
public:
    static constexpr int width = 166, height = 50;
    enum Button { save, load, copy, paste, count };

    struct Links
    {
        /** Save or load what fits the channel page in view. */
        std::function<void (FileAction)> saveOrLoad;
        /** The paste scope of the channel page in view; -1 for every scope. */
        std::function<int()> pasteScope;
        /** Copy of the selected channel, and the paste selector at a button. */
        std::function<void (int channel)> copyChannel;
        std::function<void (int channel, juce::Component& at)> showPasteSelector;
    };

    PageButtons (EditorState& local, Links links);
    ~PageButtons() override;

    /** Saving forgets what Copy took. */
    void saveOrLoad (FileAction action);

    /** The channel Copy remembered; -1 for none. */
    int getCopiedChannel() const noexcept { return copiedChannel; }
    ImageSwitch& getButton (int i) noexcept { return buttons[(size_t) i]; }

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void copyClicked();
    void pasteClicked();

    EditorState& local;
    Links links;
    std::array<ImageSwitch, count> buttons;
    int copiedChannel = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PageButtons)
};

} // namespace orva
