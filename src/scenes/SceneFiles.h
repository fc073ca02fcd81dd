#pragma once

#include "RoutingScene.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <string>

namespace orva
{

class Strip;
class ChangeQueue;
class TreeNode;
class MixerRoot;
class WriteBatch;

/** Saving and loading of scene and preset files.

    Saving writes a node in the text line format and replaces the file safely;
    it happens at once, on the caller's thread. Loading reads the whole file
    and hands it to the change queue as a text job, which applies it line by
    line so that every value reaches the mixer and the GUI while other traffic
    goes on; each load's writes are counted in a WriteBatch of its own, which
    also shows its progress and takes its "Cancel". Nothing here asks the
    user anything: FileDialogActions does.
*/
class SceneFiles
{
public:
    /** An effect unit's lines carry only their names below the unit. */
    static constexpr int effectPresetSkip = 6;

    SceneFiles (MixerRoot& root, ChangeQueue& queue);

    /** Makes the batch of each load, named for what is loaded; the owner
        sets what happens once it settled before the load starts. Without
        one a plain batch counts the load. */
    using BatchMaker = std::function<std::shared_ptr<WriteBatch> (const std::string& name)>;
    void setBatchMaker (BatchMaker maker) { makeBatch = std::move (maker); }

    //==============================================================================
    /** Writes node with paths shortened by skip; false when the file could
        not be replaced. The text is never cut, however long it grows. */
    static bool saveNodeFile (const juce::File& file, const TreeNode& node, int skip);

    /** Reads a whole file as bytes, without a UTF-8 byte order mark at its
        start; false when it is no readable file (a device, a pipe, a folder,
        one larger than SafeFileReader allows), whyNot then saying which. */
    static bool readFile (const juce::File& file, std::string& text, juce::String* whyNot = nullptr);

    /** Starts a text job on node with the file's whole text. */
    bool loadFileInto (const juce::File& file, TreeNode& node);
    /** Starts a text job on the root with the file's lines that filter keeps. */
    bool loadRoutingScene (const juce::File& file, const RoutingLineFilter& filter);
    /** Starts a text job on the root with routing lines already read and checked. */
    void loadRoutingLines (std::string lines, const std::string& name = "Routing scene");

    //==============================================================================
    bool saveScene (const juce::File& file) const;
    bool saveRoutingScene (const juce::File& file) const;
    bool saveEffectPreset (const juce::File& file, int unit) const;
    /** False, and nothing written, also when the channel lacks the section. */
    bool saveChannelPreset (const juce::File& file, const Strip& channel, int section) const;

    /** The effect types a scene sets reshape the effect parameters, so the
        owner asks a connected mixer for them again shortly after this. */
    bool loadScene (const juce::File& file);
    /** The type line comes first, so the unit is reshaped before "par" fills it. */
    bool loadEffectPreset (const juce::File& file, int unit);
    bool loadChannelPreset (const juce::File& file, Strip& channel);

private:
    static bool writeText (const juce::File& file, const std::string& text);
    void start (TreeNode& node, std::string text, const std::string& name);

    MixerRoot& root;
    ChangeQueue& queue;
    BatchMaker makeBatch;
};

} // namespace orva
