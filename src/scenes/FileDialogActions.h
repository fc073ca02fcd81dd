#pragma once

#include "FileDialogTexts.h"
#include "RoutingScene.h"
#include "RoutingSceneReader.h"

#include "model/WriteBatch.h"

#include <juce_core/juce_core.h>

#include <functional>

namespace orva
{

class Strip;
class QuestionBox;
class SceneFiles;

/** What happens after a save or load dialog closed: the file it chose is
    checked, saved or loaded, and every failure is told through the question
    box. The dialogs themselves belong to the GUI, which passes on what they
    returned (an empty file when they returned none). */
class FileDialogActions
{
public:
    /** Also tells the user of every load of files that falls short: what
        the mixer did not confirm, or where a "Cancel" stopped it. */
    FileDialogActions (SceneFiles& files, QuestionBox& questions);

    static constexpr const char* loadIncompleteTitle = "Load incomplete";
    static constexpr const char* loadCancelledTitle = WriteBatch::cancelledTitle;

    //==============================================================================
    bool saveScene (const juce::File& chosen);
    bool saveRoutingScene (const juce::File& chosen);
    bool saveEffectPreset (const juce::File& chosen, int unit);

    /** Whether the channel has the section at all; tells the user when it
        has not. The GUI asks before it opens the save dialog. */
    bool channelPresetHasData (const Strip& channel, int section);
    bool saveChannelPreset (const juce::File& chosen, const Strip& channel, int section);

    //==============================================================================
    bool loadScene (const juce::File& chosen);
    bool loadRoutingScene (const juce::File& chosen, const RoutingLineFilter& filter);
    /** The routing lines of the chosen file for the recall scopes, checked
        first: a file with a line that fails loads nothing and the user is
        told its name, the line and why. */
    bool loadRoutingScene (const juce::File& chosen, int modelClass,
                           const bool (&scope)[RoutingSceneReader::scopeCount]);
    bool loadEffectPreset (const juce::File& chosen, int unit);
    bool loadChannelPreset (const juce::File& chosen, Strip& channel);

private:
    bool save (const juce::File& chosen, FileKind kind, const std::function<bool (const juce::File&)>& write);
    bool load (const juce::File& chosen, FileKind kind, const std::function<bool (const juce::File&)>& read);
    void tellIoError();

    SceneFiles& files;
    QuestionBox& questions;
};

} // namespace orva
