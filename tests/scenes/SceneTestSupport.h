#pragma once

#include "support/TreeWalk.h"
#include "model/ChangeQueue.h"
#include "model/Parameter.h"
#include "model/MixerTree.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace orva::test
{

/** A real directory of its own for each test, removed afterwards. */
class TempDirectory
{
public:
    TempDirectory()
        // ctest runs the tests of this binary as parallel processes: a name
        // that is merely free now could be taken by a neighbour before we
        // create it, and its teardown would then delete our files.
        : dir (juce::File::getSpecialLocation (juce::File::tempDirectory)
                   .getChildFile ("orva-scenes-test-" + juce::Uuid().toString()))
    {
        dir.createDirectory();
    }

    ~TempDirectory() { dir.deleteRecursively(); }

    juce::File operator[] (const char* name) const { return dir.getChildFile (name); }
    const juce::File& get() const noexcept { return dir; }

    /** Names of everything in the directory, hidden files included. */
    juce::StringArray entries() const
    {
        juce::StringArray names;
        for (const auto& entry : juce::RangedDirectoryIterator (dir, false, "*", juce::File::findFilesAndDirectories))
            names.add (entry.getFile().getFileName());
        names.sort (false);
        return names;
    }

private:
    juce::File dir;
};

struct CountingSink : ChangeSink
{
    void post (const ChangeMessage&, bool) override { ++count; }
    std::atomic<int> count { 0 };
};

/** A mixer tree whose changes flow into a real change queue, driven by the
    test (drain) or by the queue's own thread. */
struct QueuedTree
{
    QueuedTree() { root->setChangeSink (&queue); }

    /** Runs the queue until every record and text job is handled. */
    void drain()
    {
        while (queue.isBusy())
            queue.processOne();
    }

    /** Waits until the queue thread has handled everything. */
    bool waitUntilIdle (std::chrono::milliseconds limit = std::chrono::seconds (60))
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (queue.isBusy())
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for (std::chrono::milliseconds (5));
        }
        return true;
    }

    CountingSink gui;
    ChangeQueue queue { gui };
    std::unique_ptr<MixerRoot> root = buildMixerTree();
};

//==============================================================================

inline bool isUnder (const TreeNode* n, const TreeNode* ancestor)
{
    for (; n != nullptr; n = n->parent)
        if (n == ancestor)
            return true;
    return false;
}

/** Below a node whose name begins with '-' (snapshots, status, preferences). */
inline bool isHidden (const TreeNode* n)
{
    for (; n != nullptr; n = n->parent)
        if (n->name[0] == '-')
            return true;
    return false;
}

inline Parameter* param (const TreeNode& root, const std::string& path)
{
    auto* n = root.findAddress (path.c_str());
    return n != nullptr && n->isParameter() ? static_cast<Parameter*> (n) : nullptr;
}

/** A parameter's value as one comparable text: index and text. */
inline std::string valueOf (const Parameter& p)
{
    return std::to_string (p.getIndex()) + (p.isTextKind() ? ":" + std::string (p.textValue()) : "");
}

inline std::vector<std::string> valuesOf (const std::vector<Parameter*>& params)
{
    std::vector<std::string> values;
    for (auto* p : params)
        values.push_back (valueOf (*p));
    return values;
}

/** A value for every parameter spread over its range by its position; texts
    carry blanks, quotes and backslashes. */
inline void setSpreadValues (const std::vector<Parameter*>& params, int salt = 0)
{
    for (size_t k = 0; k < params.size(); ++k)
    {
        auto* p = params[k];
        if (p->isTextKind())
        {
            std::string text;
            switch ((k + (size_t) salt) % 4)
            {
                case 0:  text = "\\lead \"q\" " + std::to_string (k); break;
                case 1:  text = "a \"b\" \\c " + std::to_string (k); break;
                case 2:  text = "plain" + std::to_string (k); break;
                default: text = ""; break;
            }
            text.resize (std::min (text.size(), (size_t) p->maxIndex));
            p->setText (text.data(), (int) text.size());
            continue;
        }

        const int positions = p->maxIndex - p->minIndex + 1;
        p->setIndex (p->minIndex + (int) ((k * 7 + 3 + (size_t) salt) % (size_t) positions));
    }
}

/** Makes target[k] differ from source[k] wherever the parameter has more
    than one value. */
inline void setOtherValue (Parameter& target, const Parameter& source)
{
    if (target.isTextKind())
    {
        const std::string text = ("~" + std::string (source.textValue())).substr (0, (size_t) target.maxIndex);
        target.setText (text.data(), (int) text.size());
        return;
    }

    const int positions = target.maxIndex - target.minIndex + 1;
    target.setIndex (target.minIndex + (source.getIndex() - target.minIndex + 1) % positions);
}

inline void setOtherValues (const std::vector<Parameter*>& target, const std::vector<Parameter*>& source)
{
    for (size_t k = 0; k < target.size(); ++k)
        setOtherValue (*target[k], *source[k]);
}

/** Whether the node's parameters, in tree order, hold what the words say,
    as if each word had been read into it. A word beginning with a backslash
    is not checked. Gives the first mismatch, or an empty text. */
inline std::string mismatch (TreeNode& node, const std::string& words)
{
    auto params = parametersBelow (node);
    size_t k = 0;
    juce::StringArray tokens;
    tokens.addTokens (juce::String (words), " ", "\"");
    tokens.removeEmptyStrings();

    for (auto& token : tokens)
    {
        if (k >= params.size())
            return std::string (node.path) + ": more words than parameters";

        auto* p = params[k++];
        const std::string word = token.toStdString();
        if (word.rfind ("\\", 0) == 0)
            continue;

        if (p->isTextKind())
        {
            const std::string expected = token.unquoted().toStdString();
            if (expected != p->textValue())
                return std::string (p->path) + " holds \"" + p->textValue() + "\", not \"" + expected + "\"";
            continue;
        }

        int index = 0;
        if (! p->indexForText (word.data(), (int) word.size(), index))
            return std::string (p->path) + ": \"" + word + "\" does not read";

        if (index != p->getIndex())
        {
            char shown[Parameter::displayCapacity];
            p->formatValue (shown);
            return std::string (p->path) + " shows " + shown + ", not " + word;
        }
    }

    return {};
}

/** The lines of a text, without their line ends. */
inline std::vector<std::string> linesOf (const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size())
    {
        auto end = text.find ('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back (text.substr (start, end - start));
        start = end + 1;
    }
    return lines;
}

inline std::string fileText (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return std::string (static_cast<const char*> (data.getData()), data.getSize());
}

} // namespace orva::test
