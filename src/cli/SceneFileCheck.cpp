/*
 * Replays a scene text line by line on a private mixer tree and collects remarks about it. The
 * constructor splits the text and hands the lines in file order to check, because each one may
 * leave a different current node for the next. A line that applies has its node noted and is then
 * read again word by word in checkValues, where adjustment compares each word with what its
 * parameter ended up holding.
 */
#include "SceneFileCheck.h"

#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/MixerTree.h"
#include "model/TextReader.h"

#include <cmath>
#include <utility>
#include <algorithm>

namespace orva
{

namespace
{
    /** The characters of a value as the line carries them, without the quotes and escapes. */
    std::string unquoted (const std::string& token)
    {
        if (token.empty() || token[0] != '"')
            return token;

        std::string text;
        for (size_t i = 1; i < token.size() && token[i] != '"'; ++i)
        {
            // The skip lands on the escaped character, which the loop condition then does not
            // test, so an escaped quote does not end the text: "a\"b" gives a"b.
            if (token[i] == '\\' && i + 1 < token.size())
                ++i;
            text += token[i];
        }
        return text;
    }

    std::string fileText (const Parameter& p)
    {
        char value[Parameter::displayCapacity];
        return std::string (value, (size_t) p.formatForFile (value));
    }

    /** Whether a number read for p lies beyond its range by more than one
        step at that end: a display rounds, so a value written for the end of
        the range may lie just outside it. */
    bool outsideRange (const Parameter& p, double value)
    {
        const auto law = p.law();
        float lowest = 0, highest = 0;
        p.realRange (lowest, highest);
        // Some laws run downwards (a Q from wide to narrow).
        if (lowest > highest)
            std::swap (lowest, highest);

        // Whole numbers are not rounded for display, so they get no tolerance.
        if (law.kind == Parameter::integerKind || law.kind == Parameter::enumKind)
            return value < lowest || value > highest;

        const double firstStep = std::abs (law.realFor (law.minIndex + 1) - law.realFor (law.minIndex));
        const double lastStep = std::abs (law.realFor (law.maxIndex) - law.realFor (law.maxIndex - 1));
        const bool upwards = law.realFor (law.maxIndex) >= law.realFor (law.minIndex);
        // Steps can differ in size along the range, and on a downward law the low end sits at
        // maxIndex. For positions 10, 5, 2, 1 the low margin is 1 and the high margin 5, so 0 to
        // 15 passes.
        const double lowStep = upwards ? firstStep : lastStep;
        const double highStep = upwards ? lastStep : firstStep;
        return value < lowest - lowStep || value > highest + highStep;
    }

    // Visits the parameters depth first in child order; checkValues relies on this matching the
    // order of the words on a line.
    template <typename Visit>
    void forEachParameter (TreeNode& node, Visit&& visit)
    {
        if (node.isParameter())
        {
            visit (static_cast<Parameter&> (node));
            return;
        }
        for (auto* child = node.firstChildOrNull(); child != nullptr; child = node.childAfter (child))
            forEachParameter (*child, visit);
    }
}

SceneFileCheck::SceneFileCheck (const std::string& text) : scratch (buildMixerTree())
{
    for (size_t pos = 0; pos < text.size();)
    {
        // The cast keeps bytes above 127, as in UTF-8 names, from counting as negative and
        // splitting a line. Empty lines leave no entry, so remark numbers count only the lines
        // kept.
        while (pos < text.size() && (unsigned char) text[pos] < 32)
            ++pos;
        const size_t start = pos;
        while (pos < text.size() && (unsigned char) text[pos] >= 32)
            ++pos;
        if (pos > start)
            split.push_back (text.substr (start, pos - start));
    }

    current = scratch.get();
    for (size_t i = 0; i < split.size(); ++i)
        check (i);
}

SceneFileCheck::~SceneFileCheck() = default;

void SceneFileCheck::check (size_t index)
{
    const auto& line = split[index];
    const auto address = line.substr (0, line.find (' '));
    const bool hasValues = line.find_first_not_of (' ', address.size()) != std::string::npos;
    // applyLine may move current, yet a relative address must be resolved from the node that was
    // current before the line.
    TreeNode* before = current;

    if (! TreeNode::applyLine (line.data(), (int) line.size(), scratch.get(), current))
    {
        bad.push_back ({ (int) index + 1, line });
        return;
    }

    if (address.empty() || address[0] == '#' || ! hasValues)
        return;

    TreeNode* node = address[0] == '/' ? scratch->find (address.c_str() + 1) : before->find (address.c_str());
    if (node == nullptr)
        return;

    // The search keeps one entry per node, at the place where it was first set.
    if (std::find (nodes.begin(), nodes.end(), node->path) == nodes.end())
        nodes.push_back (node->path);
    checkValues (index, *node, address.size());
}

void SceneFileCheck::checkValues (size_t index, TreeNode& node, size_t position)
{
    // The line has been applied: each parameter is read again from its own
    // word, which sets the same value and shows where that word ends.
    const auto& line = split[index];
    int at = (int) position;

    forEachParameter (node, [&] (Parameter& p)
    {
        while (at < (int) line.size() && TextReader::isBlank (line[(size_t) at]))
            ++at;
        // A line may carry fewer words than the node has parameters; the remaining ones are not
        // checked.
        if (at >= (int) line.size())
            return;

        const int start = at;
        p.readValues (line.data(), (int) line.size(), at);
        if (auto said = adjustment (p, line.substr ((size_t) start, (size_t) (at - start))); ! said.empty())
            changed.push_back ({ (int) index + 1, said });
    });
}

std::string SceneFileCheck::adjustment (const Parameter& p, const std::string& token)
{
    // A leading backslash keeps the current value.
    if (token.empty() || token[0] == '\\' || token.rfind ("\"\\", 0) == 0)
        return {};

    const auto law = p.law();
    if (law.kind == Parameter::textKind)
    {
        const auto given = unquoted (token);
        const auto kept = p.textCopy();
        // Only a shorter result counts as a cut: six characters given and four kept yield a
        // remark.
        if (kept.size() >= given.size())
            return {};
        return std::string (p.path) + " cut to " + std::to_string (kept.size()) + " characters: \"" + kept + "\"";
    }

    double value = 0;
    if (law.kind == Parameter::integerKind || (law.kind == Parameter::enumKind && token[0] == '#'))
    {
        int whole = 0;
        const auto digits = token[0] == '#' ? token.substr (1) : token;
        if (TextReader::readInteger (digits.data(), (int) digits.size(), whole) == 0)
            return {};
        value = whole;
    }
    else if (law.kind == Parameter::enumKind || token.rfind ("-oo", 0) == 0
             || TextReader::readNumber (token.data(), (int) token.size(), value) == 0)
    {
        // An enum given by name, a word starting with -oo and a word that yields no number leave
        // nothing to compare with the range.
        return {};
    }

    if (! outsideRange (p, value))
        return {};
    return std::string (p.path) + " " + token + " is out of range, clamped to " + fileText (p);
}

} // namespace orva
