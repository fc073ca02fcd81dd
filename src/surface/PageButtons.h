#pragma once

#include "IconButtonRow.h"
#include "model/FileAction.h"

#include <functional>

namespace orva
{

class EditorState;

/** The main section's second row: "Save" and "Load" for the channel page in
    view, "Copy" of the selected channel and "Paste" of what Copy took, in
    the sections the page in view shows. */
class PageButtons : public IconButtonRow
{
public:
    enum Button { save, load, copy, paste };

    struct Links
    {
        /** Save or load what fits the channel page in view. */
        std::function<void (FileAction)> saveOrLoad;
        /** The paste scope of the channel page in view; -1 for every scope. */
        std::function<int()> pasteScope;
        /** Copy of the selected channel, and the paste selector at a button. */
        std::function<void (int channel)> copyChannel;
        std::function<void (int channel, juce::Component& at)> showPasteSelector;
        /** The save or load panel at a button; without one the buttons
            open the dialog that fits the page at once, as the keys do. */
        std::function<void (FileAction, juce::Component& at)> showFileSelector;
    };

    PageButtons (EditorState& local, Links links);

    /** Saving forgets what Copy took. */
    void saveOrLoad (FileAction action);

    /** The channel Copy remembered; -1 for none. */
    int getCopiedChannel() const noexcept { return copiedChannel; }

    void buttonClicked (juce::Button*) override;

private:
    void forgetCopy();
    void copyClicked();
    void pasteClicked();

    EditorState& local;
    Links links;
    int copiedChannel = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PageButtons)
};

} // namespace orva
