/*
 * Saves parts of the mixer tree as text files and loads such files back into it. Saving builds the
 * text and writes it before returning. Loading reads the file first and, only if that worked, goes
 * through start(), where the text becomes a job of the change queue with a batch of its own. The
 * tree and the queue are kept as references, so both must outlive this object.
 */
#include "SceneFiles.h"

#include "ChannelPresets.h"
#include "SafeFileReader.h"
#include "SafeFileWriter.h"

#include "model/ChangeQueue.h"
#include "model/MixerRoot.h"
#include "model/WriteBatch.h"

#include <cstring>
#include <utility>

namespace orva
{

SceneFiles::SceneFiles (MixerRoot& treeRoot, ChangeQueue& changeQueue)
    : root (treeRoot), queue (changeQueue)
{
}

//==============================================================================
bool SceneFiles::writeText (const juce::File& file, const std::string& text)
{
    return SafeFileWriter::writeFile (file, text.data(), text.size());
}

bool SceneFiles::saveNodeFile (const juce::File& file, const TreeNode& node, int skip)
{
    return writeText (file, node.toText (skip));
}

bool SceneFiles::readFile (const juce::File& file, std::string& text, juce::String* whyNot)
{
    // Bytes as they are: names may carry any code page, and the lines must
    // reach the tree exactly as they were written.
    const auto result = SafeFileReader::read (file, text);
    if (result.failed())
    {
        // Left untouched when the read succeeds.
        if (whyNot != nullptr)
            *whyNot = result.getErrorMessage();
        return false;
    }

    // Editors on some systems begin a UTF-8 file with a byte order mark,
    // which would make the first line's address unknown.
    static constexpr char byteOrderMark[] = "\xef\xbb\xbf";
    // Three bytes, as the array also holds a closing NUL. The size is tested first, so a shorter
    // text is left alone.
    if (text.size() >= 3 && std::memcmp (text.data(), byteOrderMark, 3) == 0)
        text.erase (0, 3);
    return true;
}

void SceneFiles::start (TreeNode& node, std::string text, const std::string& name)
{
    // An unset maker compares equal to nullptr; calling it would throw.
    auto batch = makeBatch != nullptr ? makeBatch (name) : std::make_shared<WriteBatch> (name);
    queue.startJob (node, std::move (text), std::move (batch));
}

bool SceneFiles::loadFileInto (const juce::File& file, TreeNode& node)
{
    std::string text;
    if (! readFile (file, text))
        return false;

    // True from here means that the job was started, not that its lines have been applied.
    start (node, std::move (text), file.getFileName().toStdString());
    return true;
}

bool SceneFiles::loadRoutingScene (const juce::File& file, const RoutingLineFilter& filter)
{
    std::string text;
    if (! readFile (file, text))
        return false;

    // The filter runs here, before the job exists; the job gets only the lines it kept.
    start (root, RoutingScene::filter (text.data(), text.size(), filter), file.getFileName().toStdString());
    return true;
}

void SceneFiles::loadRoutingLines (std::string lines, const std::string& name)
{
    start (root, std::move (lines), name);
}

//==============================================================================
bool SceneFiles::saveScene (const juce::File& file) const
{
    return saveNodeFile (file, root, 0);
}

bool SceneFiles::saveRoutingScene (const juce::File& file) const
{
    return writeText (file, RoutingScene::text (root));
}

bool SceneFiles::saveEffectPreset (const juce::File& file, int unit) const
{
    // Units count from 0; the test must come before the array access below.
    if (unit < 0 || unit >= EffectSlot::count)
        return false;

    return saveNodeFile (file, *root.fxUnits[unit], effectPresetSkip);
}

bool SceneFiles::saveChannelPreset (const juce::File& file, const Strip& channel, int section) const
{
    const auto text = ChannelPresets::presetText (channel, section);
    if (text.empty())
        return false;

    return writeText (file, text);
}

bool SceneFiles::loadScene (const juce::File& file)
{
    return loadFileInto (file, root);
}

bool SceneFiles::loadEffectPreset (const juce::File& file, int unit)
{
    // Refused before the file is read, so false can mean a bad unit as well as an unreadable file.
    if (unit < 0 || unit >= EffectSlot::count)
        return false;

    return loadFileInto (file, *root.fxUnits[unit]);
}

bool SceneFiles::loadChannelPreset (const juce::File& file, Strip& channel)
{
    return loadFileInto (file, channel);
}

} // namespace orva
