/*
 * Tries a preset's text line by line on a temporary strip and returns the number of the first line
 * that strip does not take.
 */
#include "PresetFit.h"

#include "model/Strip.h"

namespace orva
{

int PresetFit::firstUnfitLine (const std::string& text, const Strip& channel, std::string& line)
{
    // A stand-in of the channel's kind takes the lines, so that the check
    // sets nothing the mixer or the journal would hear of.
    Strip standIn ("standin", channel.id);
    int number = 0;
    bool anySetting = false;
    size_t start = 0;
    while (start <= text.size())
    {
        auto end = text.find ('\n', start);
        if (end == std::string::npos)
            end = text.size();
        line = text.substr (start, end - start);
        start = end + 1;
        // Counted before blank and '#' lines are skipped, so the number matches what a text editor
        // shows.
        ++number;
        while (! line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        const auto first = line.find_first_not_of (" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;

        // The address ends at the first blank. It must resolve by itself, without its slash,
        // before the values are tried.
        const auto address = line.substr (first, line.find_first_of (" \t", first) - first);
        TreeNode* current = &standIn;
        if (address.size() < 2 || address[0] != '/'
            || standIn.find (address.c_str() + 1, (int) address.size() - 1) == nullptr
            || ! TreeNode::applyLine (line.c_str(), (int) line.size(), &standIn, current))
            return number;
        anySetting = true;
        if (end == text.size())
            break;
    }
    if (anySetting)
        return 0;
    // A text of only blanks and comments returns 1 with an empty line, which tells the caller that
    // no particular line is to blame.
    line.clear();
    return 1;
}

} // namespace orva
