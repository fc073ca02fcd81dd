#pragma once

#include "EffectParameterDefinition.h"
#include "EffectRows.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orva
{

/** Turns the text rows of the effect tables into parameter definitions.

    The reader owns every text that its definitions point to (word tables and
    the names of layered parameters), so it must live as long as they are
    used. Reading is not thread-safe; the effect table reads all its rows once.
*/
class EffectRowReader
{
public:
    EffectRowReader() = default;
    EffectRowReader (const EffectRowReader&) = delete;
    EffectRowReader& operator= (const EffectRowReader&) = delete;

    /** False when a field does not read, or when the default lies outside
        the range or is not one of the words. */
    bool read (const EffectRow& row, EffectParameterDefinition& definition);

    /** A value in a definition's terms: a number, or for an enumeration the
        index of the word. */
    static bool readValue (const EffectParameterDefinition& definition, std::string_view text, float& value) noexcept;

    /** The blank-separated fields of a text. */
    static std::vector<std::string_view> tokensOf (std::string_view text);

    /** A copy of text that lives as long as the reader. */
    const char* keep (std::string text);

private:
    static bool readLaw (std::string_view law, int& steps) noexcept;
    static bool readRange (std::string_view range, EffectParameterDefinition& definition) noexcept;
    const char* const* wordsOf (std::string_view list, int& count);

    std::deque<std::string> texts;
    std::deque<std::vector<const char*>> wordTables;
    std::map<std::string, const std::vector<const char*>*, std::less<>> tablesByList;
};

} // namespace orva
