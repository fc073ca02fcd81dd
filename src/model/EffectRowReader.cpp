/*
 * Parses the rows of the effect tables field by field. read() chooses between a word list and a
 * numeric law, fills a local definition and hands it over only when every field, the default last,
 * has been accepted. Word lists go through wordsOf(), which builds one table for each distinct
 * list text and lends out pointers to it.
 */
#include "EffectRowReader.h"

#include <charconv>
#include <cstring>

namespace orva
{

namespace
{
    /** A plain decimal number, the whole token; independent of the locale. */
    bool readNumber (std::string_view token, float& value) noexcept
    {
        const char* end = token.data() + token.size();
        const auto result = std::from_chars (token.data(), end, value);
        // The whole token must be used up: "1k5" parses as 1, stops at the k and is refused. An
        // empty token fails too.
        return result.ec == std::errc() && result.ptr == end;
    }

    bool readCount (std::string_view token, int& value) noexcept
    {
        const char* end = token.data() + token.size();
        const auto result = std::from_chars (token.data(), end, value);
        return result.ec == std::errc() && result.ptr == end;
    }

    bool readUnit (std::string_view token, int& unit) noexcept
    {
        struct Word { const char* text; int unit; };
        static constexpr Word units[] = {
            { "ms", EffectParameterDefinition::ms }, { "s", EffectParameterDefinition::s },
            { "Hz", EffectParameterDefinition::hz }, { "dB", EffectParameterDefinition::db },
            { "%", EffectParameterDefinition::percent }, { "m", EffectParameterDefinition::m }
        };

        // Units are matched exactly and with their case, so "hz" is refused.
        for (const auto& u : units)
            if (token == u.text)
                return (unit = u.unit), true;
        return false;
    }
}

//==============================================================================
std::vector<std::string_view> EffectRowReader::tokensOf (std::string_view text)
{
    std::vector<std::string_view> tokens;
    size_t position = 0;
    while (position < text.size())
    {
        while (position < text.size() && text[position] == ' ')
            ++position;
        const size_t start = position;
        while (position < text.size() && text[position] != ' ')
            ++position;
        // Trailing blanks leave an empty stretch here, which is not a token.
        if (position > start)
            tokens.push_back (text.substr (start, position - start));
    }
    return tokens;
}

bool EffectRowReader::read (const EffectRow& row, EffectParameterDefinition& definition)
{
    // Filled locally, so a refused row leaves the caller's definition as it was.
    EffectParameterDefinition d;
    d.name = row.name;

    if (std::string_view (row.law) == "enum")
    {
        // isEnumeration() tests for an empty format, so a format on a word list would make it
        // count as a number.
        if (row.format[0] != 0)
            return false;

        d.words = wordsOf (row.range, d.steps);
        if (d.steps < 2)
            return false;
        // OFF ON has two words, so the maximum is 1.
        d.maximum = (float) (d.steps - 1);
    }
    else
    {
        if (row.format[0] == 0 || ! readLaw (row.law, d.steps) || ! readRange (row.range, d))
            return false;
        d.format = row.format;

        // The logarithmic law divides by the minimum and takes a logarithm.
        if (d.steps < 0 && ! (d.minimum > 0 && d.maximum > 0 && d.minimum != d.maximum))
            return false;
    }

    if (! readValue (d, row.initial, d.defaultValue))
        return false;

    definition = d;
    return true;
}

bool EffectRowReader::readValue (const EffectParameterDefinition& d, std::string_view text, float& value) noexcept
{
    if (d.isEnumeration())
    {
        for (int i = 0; i < d.steps; ++i)
            if (text == d.words[i])
                return (value = (float) i), true;
        return false;
    }

    float number = 0;
    // A range may run downwards, so the two ends are sorted before the check.
    const float lowest = d.minimum < d.maximum ? d.minimum : d.maximum;
    const float highest = d.minimum < d.maximum ? d.maximum : d.minimum;
    if (! readNumber (text, number) || number < lowest || number > highest)
        return false;

    value = number;
    return true;
}

const char* EffectRowReader::keep (std::string text)
{
    // A deque does not move its elements when it grows at the end, so pointers given out earlier
    // stay valid.
    return texts.emplace_back (std::move (text)).c_str();
}

//==============================================================================
bool EffectRowReader::readLaw (std::string_view law, int& steps) noexcept
{
    const auto tokens = tokensOf (law);
    int count = 0;
    if (tokens.size() != 2 || ! readCount (tokens[1], count) || count < 2)
        return false;

    if (tokens[0] == "linear")
        return (steps = count), true;
    // The sign carries the law: "logarithmic 51" becomes -51.
    if (tokens[0] == "logarithmic")
        return (steps = -count), true;
    return false;
}

bool EffectRowReader::readRange (std::string_view range, EffectParameterDefinition& d) noexcept
{
    // "0 to 200 ms" has four fields, "2 to 100" only three and no unit.
    const auto tokens = tokensOf (range);
    if ((tokens.size() != 3 && tokens.size() != 4) || tokens[1] != "to")
        return false;

    d.unit = EffectParameterDefinition::none;
    return readNumber (tokens[0], d.minimum) && readNumber (tokens[2], d.maximum)
           && (tokens.size() == 3 || readUnit (tokens[3], d.unit));
}

const char* const* EffectRowReader::wordsOf (std::string_view list, int& count)
{
    auto found = tablesByList.find (list);
    if (found == tablesByList.end())
    {
        auto& table = wordTables.emplace_back();
        // The words are copied because a token is a view without a terminating zero, while the
        // table needs C strings.
        for (auto word : tokensOf (list))
            table.push_back (keep (std::string (word)));
        found = tablesByList.emplace (std::string (list), &table).first;
    }

    count = (int) found->second->size();
    return found->second->data();
}

} // namespace orva
