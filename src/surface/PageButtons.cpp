/*
 * Handles a row of four buttons in which Copy and Paste share one remembered channel number. Copy
 * sets the number and lights Paste, Paste hands it to the paste selector, and a save clears it and
 * turns the light off. File work and channel copying go out through the callbacks in links, which
 * are tested before use because they may be empty.
 */
#include "PageButtons.h"

#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/SelectedStripState.h"
#include "model/Strip.h"

namespace orva
{

// The icons are listed in the order of the Button enum, since buttons is indexed with its values.
PageButtons::PageButtons (EditorState& l, Links newLinks)
    : IconButtonRow ({ { { SectionIcons::Icon::save, "Save" }, { SectionIcons::Icon::load, "Load" },
                         { SectionIcons::Icon::copy, "Copy" }, { SectionIcons::Icon::paste, "Paste" } } }),
      local (l),
      links (std::move (newLinks))
{
    // Without a copy of a channel to hold there is nothing to paste: the two
    // buttons wait for it greyed out rather than light up for nothing.
    buttons[copy].setEnabled (links.copyChannel != nullptr);
    buttons[paste].setEnabled (links.copyChannel != nullptr && links.showPasteSelector != nullptr);
    for (auto& b : buttons)
        b.setAlpha (b.isEnabled() ? 1.0f : 0.35f);
}

void PageButtons::saveOrLoad (FileAction action)
{
    // A load leaves the copied channel in place.
    if (action == FileAction::save)
        forgetCopy();
    if (links.saveOrLoad)
        links.saveOrLoad (action);
}

void PageButtons::forgetCopy()
{
    buttons[paste].setToggleState (false, juce::dontSendNotification);
    copiedChannel = -1;
}

void PageButtons::copyClicked()
{
    // A selection beyond the main LR strip, such as a DCA, is remembered as mainLR.
    copiedChannel = juce::jlimit (0, Strip::mainLR, local.chan->selidx->getIndex());
    if (links.copyChannel)
        links.copyChannel (copiedChannel);
    buttons[paste].setToggleState (true, juce::dontSendNotification);
}

void PageButtons::pasteClicked()
{
    auto& b = buttons[paste];
    if (copiedChannel < 0)
    {
        b.setToggleState (false, juce::dontSendNotification);
        return;
    }

    // The scope follows the page in view: the section it shows, or all.
    const int only = links.pasteScope ? links.pasteScope() : -1;
    // With only == 2, scope 2 is set to 1 and the others to 0; with -1 they are all set to 1.
    for (int s = 0; s < SelectedStripState::pasteScopes; ++s)
        local.chan->pastescope[s]->setIndex (only < 0 || s == only ? 1 : 0);

    // The copied channel is kept as well, so the same copy can be pasted again.
    b.setToggleState (true, juce::dontSendNotification);
    if (links.showPasteSelector)
        links.showPasteSelector (copiedChannel, b);
}

void PageButtons::buttonClicked (juce::Button* b)
{
    if (b == &buttons[save] || b == &buttons[load])
    {
        const auto action = b == &buttons[save] ? FileAction::save : FileAction::load;
        if (links.showFileSelector == nullptr)
            return saveOrLoad (action);
        // The direct path above forgets the copy inside saveOrLoad. Here it is gone as soon as the
        // panel is asked for, whether or not a file is saved afterwards.
        if (action == FileAction::save)
            forgetCopy();
        links.showFileSelector (action, *b);
    }
    else if (b == &buttons[copy])
        copyClicked();
    else if (b == &buttons[paste])
        pasteClicked();
}

} // namespace orva
