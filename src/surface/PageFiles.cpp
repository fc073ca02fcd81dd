/*
 * Turns a save or load request into a file dialog and hands the chosen file to actions. A page tab
 * decides between the whole scene and a channel preset, and each route picks its texts and start
 * location before it calls choose. That call returns while the dialog is still open, so the real
 * work happens later in a callback. The routes share one chooser and one remembered folder.
 */
#include "PageFiles.h"

#include "model/Strip.h"
#include "model/SelectedStripState.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "scenes/ChannelPresets.h"
#include "scenes/FileDialogTexts.h"

namespace orva
{

namespace
{
    constexpr int firstSectionTab = 1, lastSectionTab = 7;
}

// actions is built from files, so files has to stay declared before it in the class.
PageFiles::PageFiles (MixerRoot& m, EditorState& l, ChangeQueue& queue, QuestionBox& questions,
                      std::function<void()> loaded)
    : mixer (m), local (l), files (m, queue), actions (files, questions), sceneLoaded (std::move (loaded)),
      folder (juce::File::getSpecialLocation (juce::File::userHomeDirectory))
{
}

PageFiles::~PageFiles() = default;

// Tab 3 gives section 3, while tabs 0 and 8 both give 0, which saveOrLoad takes as the scene.
int PageFiles::sectionOfTab (int tab) noexcept
{
    // The channel pages "Channel" to "Main" save the complete channel, input,
    // gate, EQ, compressor, sends and output presets in that order.
    return tab >= firstSectionTab && tab <= lastSectionTab ? tab : 0;
}

int PageFiles::pasteScopeOfTab (int tab) noexcept
{
    using S = SelectedStripState;
    // Both the sends and the main output are the mix.
    constexpr int scopes[] = { -1, S::scopeConfig, S::scopePreamp, S::scopeGate, S::scopeEq, S::scopeDyn, S::scopeMix,
                               S::scopeMix };
    // The range test also guards the array index: scopes has entries 0 to 7, and entry 0 merely
    // keeps the tab numbers aligned with their scopes.
    return tab >= firstSectionTab && tab <= lastSectionTab ? scopes[tab] : -1;
}

void PageFiles::choose (bool save, const juce::String& title, const juce::String& wildcard, const juce::File& initial,
                        std::function<void (const juce::File&)> done)
{
    // The chooser is a member because launchAsync returns before the user has picked a file, and a
    // local one would be destroyed by then. A further call replaces the chooser that is held.
    chooser = std::make_unique<juce::FileChooser> (title, initial, wildcard);
    const int flags = (save ? juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::warnAboutOverwriting
                            : juce::FileBrowserComponent::openMode)
                      | juce::FileBrowserComponent::canSelectFiles;

    chooser->launchAsync (flags, [this, done = std::move (done)] (const juce::FileChooser& fc) {
        // Cancelling the dialog is no choice to be warned about.
        const auto chosen = fc.getResult();
        if (chosen == juce::File())
            return;
        // The folder is remembered before the action runs, so it moves even if the save or load
        // then fails.
        folder = chosen.getParentDirectory();
        done (chosen);
    });
}

void PageFiles::saveOrLoad (FileAction action, int tab)
{
    const int section = sectionOfTab (tab);
    if (section == 0)
        saveOrLoadScene (action);
    else
        saveOrLoadPreset (action, section);
}

void PageFiles::saveOrLoadScene (FileAction action)
{
    const bool save = action == FileAction::save;
    const auto& texts = FileDialogTexts::of (FileKind::scene);
    choose (save, save ? texts.saveTitle : texts.loadTitle, texts.wildcard, folder,
            [this, save] (const juce::File& f) {
                // sceneLoaded runs after a load that reported success, not after a save or a
                // failed load.
                if (save)
                    actions.saveScene (f);
                else if (actions.loadScene (f) && sceneLoaded != nullptr)
                    sceneLoaded();
            });
}

void PageFiles::saveOrLoadPreset (FileAction action, int section)
{
    // Section 0 or 9, for example, becomes the complete channel.
    if (section < ChannelPresets::complete || section > ChannelPresets::output)
        section = ChannelPresets::complete;

    // The index is limited because a DCA can be selected too, and it has no entry among the
    // strips.
    const int strip = juce::jlimit (0, Strip::count - 1, local.chan->selidx->getIndex());
    // The callbacks below hold this channel by reference. Selecting another strip while the dialog
    // is open therefore does not change which channel is saved or loaded, but the channel must
    // outlive the dialog.
    auto& channel = *mixer.channels[strip];
    const auto& texts = FileDialogTexts::of (FileKind::channelPreset);

    if (action == FileAction::load)
    {
        // The section is not passed on when loading; the action gets just the file and the target
        // channel.
        choose (false, texts.loadTitle, texts.wildcard, folder,
                [this, &channel] (const juce::File& f) { actions.loadChannelPreset (f, channel); });
        return;
    }

    // A section the channel does not have is told before any dialog opens.
    if (! actions.channelPresetHasData (channel, section))
        return;

    // Unlike the other dialogs, this one starts at a proposed file made from the channel and
    // section, not at the bare folder.
    choose (true, FileDialogTexts::saveTitle (FileKind::channelPreset, section), texts.wildcard,
            ChannelPresets::defaultFile (channel, section, folder),
            [this, &channel, section] (const juce::File& f) { actions.saveChannelPreset (f, channel, section); });
}

// The unit is passed on as given, so the caller has to keep it within 0..3.
void PageFiles::saveOrLoadEffect (FileAction action, int unit)
{
    const bool save = action == FileAction::save;
    const auto& texts = FileDialogTexts::of (FileKind::effectPreset);
    choose (save, save ? texts.saveTitle : texts.loadTitle, texts.wildcard, folder, [this, save, unit] (const juce::File& f) {
        save ? actions.saveEffectPreset (f, unit) : actions.loadEffectPreset (f, unit);
    });
}

} // namespace orva
