#pragma once

#include "model/FileAction.h"
#include "scenes/FileDialogActions.h"
#include "scenes/SceneFiles.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace orva
{

class EditorState;
class ChangeQueue;
class MixerRoot;
class QuestionBox;

/** Save and load for the channel page in view, behind the main section's
    "Save" and "Load" buttons and their keys: on a channel editor page the
    preset of that page's section of the selected channel, elsewhere the
    whole scene. The file dialogs are the GUI's; what happens with the file
    they return is FileDialogActions'. */
class PageFiles
{
public:
    /** sceneLoaded runs after a scene was loaded (not a preset). */
    PageFiles (MixerRoot& mixer, EditorState& local, ChangeQueue& queue, QuestionBox& questions,
               std::function<void()> sceneLoaded = {});
    ~PageFiles();

    /** The channel preset section a channel page tab saves (1..7); 0 for
        the tabs that save the scene. */
    static int sectionOfTab (int tab) noexcept;
    /** The paste scope (SelectedStripState) of what a channel page tab shows;
        -1 for the tabs that paste every scope. */
    static int pasteScopeOfTab (int tab) noexcept;

    /** Opens the save or load dialog that fits the tab. */
    void saveOrLoad (FileAction action, int tab);
    /** Opens the save or load dialog of a whole scene. */
    void saveOrLoadScene (FileAction action);
    /** Opens the save or load dialog of a channel preset of the selected
        channel: its section 1..7 (any other number: the complete channel). */
    void saveOrLoadPreset (FileAction action, int section);
    /** Opens the save or load dialog of an effect preset of slot unit (0..3). */
    void saveOrLoadEffect (FileAction action, int unit);

    /** Where the dialogs start: the user's home, then the last folder used. */
    juce::File getFolder() const { return folder; }

private:
    void choose (bool save, const juce::String& title, const juce::String& wildcard, const juce::File& initial,
                 std::function<void (const juce::File&)> done);

    MixerRoot& mixer;
    EditorState& local;
    SceneFiles files;
    FileDialogActions actions;
    std::function<void()> sceneLoaded;
    std::unique_ptr<juce::FileChooser> chooser;
    juce::File folder;
};

} // namespace orva
