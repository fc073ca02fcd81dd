#include "InitFile.h"

#include "DefaultSettings.h"
#include "SafeFileWriter.h"
#include "SceneFiles.h"

#include "model/StripConfig.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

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

    /** A line as the user is shown it: a garbled one may hold any bytes,
        and a long one would fill the message. */
    std::string shownLine (const char* line, int length)
    {
        constexpr int shownLimit = 60;
        std::string shown;
        for (int k = 0; k < std::min (length, shownLimit); ++k)
            shown += (unsigned char) line[k] < 127 ? line[k] : '?';
        return length > shownLimit ? shown + "..." : shown;
    }

    bool isRegular (const juce::File& file)
    {
        std::error_code error;
        return std::filesystem::is_regular_file (file.getFullPathName().toStdString(), error);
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
    problem.clear();
    std::string content;
    juce::String whyNot;
    if (! SceneFiles::readFile (getFile(), content, &whyNot))
    {
        problem = "it " + whyNot.toStdString();
        return false;
    }

    problem = applyLines (content);
    return problem.empty();
}

std::string InitFile::applyLines (const std::string& content)
{
    // Applied here at once, line by line from the root: the editor starts
    // from this state, before any mixer is involved.
    TreeNode* current = &root;
    linesAccepted = true;
    int linesApplied = 0, lineNumber = 0, firstBadLine = 0;
    std::string firstBad;
    bool reachedPreferences = false;
    const char* data = content.data();
    const int length = (int) content.size();

    for (int position = 0; position < length;)
    {
        while (position < length && (unsigned char) data[position] < 32)
            lineNumber += data[position++] == '\n' ? 1 : 0;

        const int start = position;
        while (position < length && (unsigned char) data[position] >= 32)
            ++position;
        if (position == start)
            break;

        const int number = lineNumber + 1;
        const int lineLength = std::min (position - start, (int) TreeNode::lineCapacity);
        int first = start;
        while (first < start + lineLength && data[first] == ' ')
            ++first;
        if (first == start + lineLength || data[first] == '#')
            continue;

        if (TreeNode::applyLine (data + start, lineLength, &root, current))
        {
            ++linesApplied;
            reachedPreferences = reachedPreferences || isPreferencesLine (data + first, start + lineLength - first);
        }
        else if (linesAccepted)
        {
            linesAccepted = false;
            firstBadLine = number;
            firstBad = shownLine (data + first, start + lineLength - first);
        }
    }

    return completeness (content, linesApplied, reachedPreferences, firstBadLine, firstBad);
}

bool InitFile::isPreferencesLine (const char* line, int length) noexcept
{
    static constexpr char address[] = "-localprefs";
    constexpr int size = (int) sizeof (address) - 1;
    return length >= size && std::memcmp (line, address, size) == 0 && (length == size || line[size] == ' ');
}

std::string InitFile::completeness (const std::string& content, int linesApplied, bool reachedPreferences,
                                    int firstBadLine, const std::string& firstBad)
{
    // Lines of another version's tree are skipped, but a file that stops
    // short (a crash while it was copied, junk after a good line) would
    // leave every value it does not reach at its built value, which is no
    // show at all: every strip muted. The writer ends every line and writes
    // the editor's preferences last, so a whole file has both.
    const int lines = (int) std::count (content.begin(), content.end(), '\n');
    const bool endsLine = ! content.empty() && (content.back() == '\n' || content.back() == '\r');

    if (linesApplied > 0 && endsLine && reachedPreferences)
        return {};
    if (! endsLine && linesApplied > 0)
        return "it ends in the middle of line " + std::to_string (lines + 1);
    if (firstBadLine > 0)
        return "line " + std::to_string (firstBadLine) + " does not read: " + firstBad;
    if (linesApplied == 0)
        return "it holds no settings";
    return "it ends after line " + std::to_string (lines) + ", before the editor's preferences";
}

std::string InitFile::text() const
{
    return root.toText (skipLeadingSlash) + localPrefsText (*root.localPrefs);
}

bool InitFile::writeInitFile() const
{
    return write().wasOk();
}

juce::Result InitFile::write() const
{
    const auto content = text();
    return SafeFileWriter::write (getFile(), content.data(), content.size());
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
    // still leave it somewhere; but only a file: a copy of a device or a
    // pipe would never end.
    if (file.moveFileTo (aside) || (isRegular (file) && file.copyFileTo (aside)))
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
