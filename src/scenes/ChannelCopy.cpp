#include "ChannelCopy.h"

#include "BuiltInPresets.h"

#include "model/Strip.h"
#include "model/Parameter.h"
#include "model/StripConfig.h"
#include "model/StripEq.h"

#include <vector>

namespace orva
{

namespace
{
    // Indexed by the scope numbers of scopeOfLine, so both orders must stay the same.
    const char* const scopeNames[ChannelCopy::scopeCount] = { "Config", "Input", "Gate", "EQ", "Comp", "Sends/Out" };

    bool isBlank (char c) noexcept { return c == ' ' || c == '\t'; }

    // Splits the text into lines trimmed at both ends, leaving out blank ones and those that start
    // with '#'.
    std::vector<std::string> linesOf (const std::string& text)
    {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < text.size())
        {
            auto end = text.find ('\n', start);
            if (end == std::string::npos)
                end = text.size();
            auto line = text.substr (start, end - start);
            while (! line.empty() && (line.back() == '\r' || isBlank (line.back())))
                line.pop_back();
            size_t first = 0;
            while (first < line.size() && isBlank (line[first]))
                ++first;
            if (first < line.size() && line[first] != '#')
                lines.push_back (line.substr (first));
            // Without a final line break, end is the text's size, and the step past it ends the
            // loop.
            start = end + 1;
        }
        return lines;
    }

    /** The address of a line, up to its first blank. */
    std::string addressOf (const std::string& line)
    {
        size_t end = 0;
        while (end < line.size() && ! isBlank (line[end]))
            ++end;
        return line.substr (0, end);
    }

    /** The band of an "/eq/N" line; 0 for any other line. */
    int bandOfLine (const std::string& line)
    {
        const auto address = addressOf (line);
        // Exactly five characters means one digit after "/eq/", so "/eq" itself gives 0.
        // renumbered relies on that digit being at position 4.
        if (address.size() != 5 || address.compare (0, 4, "/eq/") != 0)
            return 0;
        const int band = address[4] - '0';
        return band >= 1 && band <= 6 ? band : 0;
    }

    /** The line for band "to" instead of its own band. */
    std::string renumbered (const std::string& line, int to)
    {
        auto moved = line;
        moved[4] = (char) ('0' + to);
        return moved;
    }

    /** Drops the last words of a line (the sources at the end of config). */
    std::string withoutLastWords (std::string line, int words)
    {
        // Each round drops trailing blanks and then one word, so "a b c d" with two words off
        // becomes "a b". Counting from the end leaves blanks in earlier values alone.
        for (int w = 0; w < words; ++w)
        {
            while (! line.empty() && isBlank (line.back()))
                line.pop_back();
            while (! line.empty() && ! isBlank (line.back()))
                line.pop_back();
        }
        while (! line.empty() && isBlank (line.back()))
            line.pop_back();
        return line;
    }

    /** Fits the band lines of one strip's EQ to a target with another band
        count: the four bands of a channel are the outer and middle bands of
        a six-band EQ. */
    std::vector<std::string> fitBands (const std::vector<std::string>& lines, int targetBands, bool& sixBandInitFirst)
    {
        int copiedBands = 0;
        for (const auto& line : lines)
            if (bandOfLine (line) > 0)
                ++copiedBands;

        // Both tables are indexed by the copied band, with entry 0 unused. Going from six to four,
        // bands 1, 3, 4 and 6 become 1 to 4, and the 0 for bands 2 and 5 drops them. The other
        // table is the reverse and leaves bands 2 and 5 without a line, which is why growing asks
        // for the six-band defaults first.
        static constexpr int sixToFour[] = { 0, 1, 0, 2, 3, 0, 4 };
        static constexpr int fourToSix[] = { 0, 1, 3, 4, 6 };
        const bool shrink = targetBands == 4 && copiedBands == 6;
        const bool grow = targetBands == 6 && copiedBands == 4;
        sixBandInitFirst = grow;
        if (! shrink && ! grow)
            return lines;

        std::vector<std::string> fitted;
        for (const auto& line : lines)
        {
            const int band = bandOfLine (line);
            // Lines that belong to no band, of EQ or of other scopes, pass unchanged and in order.
            if (band == 0)
                fitted.push_back (line);
            else if (shrink && sixToFour[band] > 0)
                fitted.push_back (renumbered (line, sixToFour[band]));
            else if (grow && band <= 4)
                fitted.push_back (renumbered (line, fourToSix[band]));
        }
        return fitted;
    }
}

juce::String ChannelCopy::stripLabel (int a)
{
    // The tests go up through the strip indices, so each range needs only its upper end, and index
    // 0 reads "Chan 01".
    if (a < Strip::auxReturn)
        return "Chan " + juce::String (a + 1).paddedLeft ('0', 2);
    if (a == Strip::auxReturn)
        return "Aux";
    if (a < Strip::firstBus)
        return "FX " + juce::String (a - Strip::firstFxReturn + 1) + " Return";
    if (a < Strip::firstFxSend)
        return "Bus " + juce::String (a - Strip::firstBus + 1).paddedLeft ('0', 2);
    if (a < Strip::mainLR)
        return "FX " + juce::String (a - Strip::firstFxSend + 1) + " Send";
    return "Main LR";
}

juce::String ChannelCopy::nameOf (const Strip& channel)
{
    const auto name = juce::String::fromUTF8 (channel.config->name->textCopy().c_str());
    return name.isEmpty() ? stripLabel (channel.id) : name;
}

int ChannelCopy::scopeOfLine (const std::string& line)
{
    // Only the first word counts, with or without its slash: "/eq/3 PEQ" gives "eq" and scope 3,
    // while "/automix" gives -1.
    size_t start = line.empty() || line[0] != '/' ? 0 : 1;
    size_t end = start;
    while (end < line.size() && line[end] != '/' && ! isBlank (line[end]))
        ++end;
    const auto word = line.substr (start, end - start);

    if (word == "config") return 0;
    if (word == "preamp") return 1;
    if (word == "gate") return 2;
    if (word == "eq" || word == "geq") return 3;
    if (word == "dyn") return 4;
    if (word == "mix") return 5;
    return -1;
}

void ChannelCopy::copy (const Strip& source)
{
    // The sources say where a channel's signal comes from, which is the
    // wiring of the stage, not a setting that travels with the channel.
    const int sourceWords = (source.config->insrc != nullptr ? 1 : 0) + (source.config->rtnsrc != nullptr ? 1 : 0);

    text.clear();
    for (const auto& line : linesOf (source.toText (source.pathLength)))
    {
        // The address must be exactly "/config". A strip with both sources loses two words there,
        // one with a single source loses one.
        text += addressOf (line) == "/config" && sourceWords > 0 ? withoutLastWords (line, sourceWords) : line;
        text += '\n';
    }
    sourceIndex = source.id;
}

ChannelCopy::Paste ChannelCopy::prepare (const bool (&scopes)[scopeCount], const Strip& target) const
{
    Paste paste;
    std::vector<std::string> chosen;
    bool copied[scopeCount] {};
    for (const auto& line : linesOf (text))
    {
        const int scope = scopeOfLine (line);
        if (scope >= 0 && scopes[scope])
        {
            chosen.push_back (line);
            // Marked before the bands are fitted and the lines tried, to tell later which scopes
            // the copy really held.
            copied[scope] = true;
        }
    }

    // A target without an EQ counts as 0 bands, which leaves the lines as they are for the address
    // check below.
    if (scopes[3])
        chosen = fitBands (chosen, target.eq != nullptr ? target.eq->bandCount : 0, paste.sixBandInitFirst);

    // A stand-in of the target's kind takes every line first: a line whose
    // address the target lacks is left out, one whose values it refuses
    // stops the paste before anything reached the real channel.
    Strip standIn ("standin", target.id);
    bool landed[scopeCount] {};
    const auto targetName = nameOf (target);
    for (const auto& line : chosen)
    {
        const auto address = addressOf (line);
        if (standIn.find (address.c_str() + 1, (int) address.size() - 1) == nullptr)
            continue;

        TreeNode* current = &standIn;
        if (! TreeNode::applyLine (line.c_str(), (int) line.size(), &standIn, current))
        {
            // Lines accepted before this one are still in paste.lines, so refusal has to be looked
            // at first, as apply does.
            paste.refusal = "The copied line \"" + juce::String (line) + "\" does not fit " + targetName
                            + ": nothing was pasted.";
            return paste;
        }
        landed[scopeOfLine (line)] = true;
        paste.lines += line + '\n';
    }

    juce::StringArray missing;
    // One landed line is enough for a scope. Gate lines pasted into a bus without a gate give "Bus
    // 01 has no Gate" if it is unnamed, but a chosen scope that the copy never held is not
    // missing.
    for (int s = 0; s < scopeCount; ++s)
        if (copied[s] && ! landed[s])
            missing.add (scopeNames[s]);
    if (! missing.isEmpty())
    {
        paste.refusal = targetName + " has no " + missing.joinIntoString (", ") + ": nothing was pasted.";
        paste.lines.clear();
        paste.sixBandInitFirst = false;
    }
    return paste;
}

bool ChannelCopy::apply (const Paste& paste, Strip& target)
{
    if (! paste.refusal.isEmpty())
        return false;
    // The defaults write all six bands, so they must come before the copied lines, which they
    // would otherwise overwrite.
    bool accepted = ! paste.sixBandInitFirst || BuiltInPresets::applyEqInit (target, 6);
    // applyText stands first so that the copied lines are written even when the defaults were not
    // fully accepted.
    return target.applyText (paste.lines) && accepted;
}

} // namespace orva
