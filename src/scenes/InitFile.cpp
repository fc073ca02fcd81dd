#include "InitFile.h"

#include "DefaultSettings.h"
#include "SafeFileWriter.h"
#include "SceneFiles.h"

#include "model/StripConfig.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"

#include <algorithm>

namespace orva
{

namespace
{
    constexpr int skipLeadingSlash = 1;

    /** The editor preferences, leaving out the third user set: it shares its
        name with the second, so its line would be read back into the second
        and overwrite that set on every start. */
    std::string localPrefsText (const EditorPreferences& prefs)
    {
        // A limit of 512 writes only the node's own parameters.
        char own[512];
        const int length = prefs.writeText (own, 0, skipLeadingSlash, (int) sizeof (own));
        std::string text (own, (size_t) std::max (length, 0));

        const TreeNode* unreachable = prefs.users[EditorPreferences::userSetCount - 1];
        for (auto* child = prefs.firstChildOrNull(); child != nullptr; child = prefs.childAfter (child))
            if (! child->isParameter() && child != unreachable)
                text += child->toText (skipLeadingSlash);

        return text;
    }
}

juce::File InitFile::defaultDirectory()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (folderName);
}

InitFile::InitFile (MixerRoot& treeRoot, juce::File dataDirectory)
    : root (treeRoot), directory (std::move (dataDirectory))
{
}

juce::File InitFile::getFile() const
{
    return directory.getChildFile (fileName);
}

//==============================================================================
bool InitFile::readInitFile()
{
    std::string content;
    if (! SceneFiles::readFile (getFile(), content))
        return false;

    // Applied here at once, line by line from the root: the editor starts
    // from this state, before any mixer is involved.
    TreeNode* current = &root;
    linesAccepted = true;
    int linesApplied = 0;
    const char* data = content.data();
    const int length = (int) content.size();

    for (int position = 0; position < length;)
    {
        while (position < length && (unsigned char) data[position] < 32)
            ++position;

        const int start = position;
        while (position < length && (unsigned char) data[position] >= 32)
            ++position;

        const int lineLength = std::min (position - start, (int) TreeNode::lineCapacity);
        int first = start;
        while (first < start + lineLength && data[first] == ' ')
            ++first;
        if (first == start + lineLength || data[first] == '#')
            continue;

        if (TreeNode::applyLine (data + start, lineLength, &root, current))
            ++linesApplied;
        else
            linesAccepted = false;
    }

    // An empty or garbled file (a crash that left it truncated, a disk
    // error) would leave the whole tree at its built values, which are no
    // show at all: every strip muted. It counts as no file.
    return linesApplied > 0;
}

std::string InitFile::text() const
{
    return root.toText (skipLeadingSlash) + localPrefsText (*root.localPrefs);
}

bool InitFile::writeInitFile() const
{
    const auto content = text();
    return SafeFileWriter::writeFile (getFile(), content.data(), content.size());
}

bool InitFile::resetToDefaults()
{
    DefaultSettings::resetToDefaults (root);
    return writeInitFile();
}

void InitFile::loadAtStart()
{
    keptAs = juce::File();

    if (! readInitFile())
    {
        if (getFile().existsAsFile())
            keepUnreadableFile();
        resetToDefaults();
    }

    announceNamesAndColours();
}

void InitFile::keepUnreadableFile()
{
    const auto file = getFile();
    const auto stamp = juce::Time::getCurrentTime().formatted ("%Y%m%d-%H%M%S");
    const auto aside = file.getSiblingFile (juce::String (fileName) + ".unreadable-" + stamp).getNonexistentSibling();

    // Copied where it cannot be moved, so that the defaults written next
    // still leave it somewhere.
    if (file.moveFileTo (aside) || file.copyFileTo (aside))
        keptAs = aside;
}

void InitFile::announceNamesAndColours()
{
    for (auto* channel : root.channels)
    {
        channel->config->name->announce();
        channel->config->color->announce();
    }
}

} // namespace orva
