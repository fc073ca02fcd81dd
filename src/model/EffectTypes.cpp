/*
 * Turns the text rows of EffectRows into parameter definitions once, on the first query, and
 * answers every static query from that one table. A type with rows of its own is read directly,
 * while a type naming a twin gets the twin's rows twice, as layers A and B. Queries by number pass
 * through typeOf, which checks the range before the table is touched, so an out-of-range value
 * yields null, zero or an empty word. The table is const after it is built, so readers need no
 * lock.
 */
#include "EffectTypes.h"

#include "EffectRowReader.h"
#include "EffectRows.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace orva
{

namespace
{
    struct Type
    {
        const char* word;
        const char* name;
        bool layered;
        std::vector<EffectParameterDefinition> parameters;
    };

    /** A malformed built-in table is a programming error: the program stops
        rather than give the mixer's parameters laws they do not have. */
    void require (bool condition)
    {
        if (! condition)
            std::abort();
    }

    class Table
    {
    public:
        Table()
        {
            const auto rows = EffectRows::types();
            require (rows.size() == (size_t) EffectTypes::typeCount);

            for (const auto& t : rows)
            {
                Type type { t.word, t.name, t.layered, {} };
                // The twin is looked up in the source rows, not in the types built so far, so a
                // layered type may stand before its twin.
                type.parameters = t.twin.word != nullptr ? layersOf (t.twin, rows) : read (t.rows);
                require (! type.parameters.empty() && type.parameters.size() <= (size_t) EffectTypes::maxParameterCount);
                types.push_back (std::move (type));
                // Pushed in step with types, so one index serves both vectors.
                words.push_back (t.word);
            }
        }

        std::vector<Type> types;
        std::vector<const char*> words;

    private:
        std::vector<EffectParameterDefinition> read (std::span<const EffectRow> rows)
        {
            std::vector<EffectParameterDefinition> parameters (rows.size());
            for (size_t k = 0; k < rows.size(); ++k)
                require (reader.read (rows[k], parameters[k]));
            return parameters;
        }

        // Layer A comes first as a whole, then layer B: with 20 twin rows, row k lands at indices
        // k and 20 + k.
        std::vector<EffectParameterDefinition> layersOf (const EffectTwin& twin, std::span<const EffectTypeRows> rows)
        {
            const EffectTypeRows* single = nullptr;
            for (const auto& t : rows)
                if (std::string_view (t.word) == twin.word)
                    single = &t;
            // The twin must have rows of its own; a twin of a twin would have none to copy.
            require (single != nullptr && single->twin.word == nullptr);

            const auto& twinRows = single->rows;
            const auto defaults = EffectRowReader::tokensOf (twin.defaults != nullptr ? twin.defaults : "");
            require (twin.defaults == nullptr || defaults.size() == twinRows.size());

            std::vector<EffectParameterDefinition> parameters;
            for (const char* layer : { "A", "B" })
            {
                for (size_t k = 0; k < twinRows.size(); ++k)
                {
                    // Rows count from 1 here, so the initial replacedRow of 0 matches none. A
                    // replacement applies in both layers.
                    const bool replaced = (int) k + 1 == twin.replacedRow;
                    const EffectRow& row = replaced ? twin.replacement : twinRows[k];

                    EffectParameterDefinition d;
                    require (reader.read (row, d));

                    // The joined name is a temporary string, so d.name must point to the copy kept
                    // by the reader, not to the temporary.
                    if (! twin.suffixLastOnly || k + 1 == twinRows.size())
                        d.name = reader.keep (std::string (row.name) + layer);
                    // This runs after the row is read because readValue needs the finished
                    // definition, and it overrides the row's own default. Both layers share the
                    // list.
                    if (! defaults.empty())
                        require (EffectRowReader::readValue (d, defaults[k], d.defaultValue));

                    parameters.push_back (d);
                }
            }
            return parameters;
        }

        // A member rather than a local, so that the names it keeps last as long as the definitions
        // pointing to them.
        EffectRowReader reader;
    };

    const Table& effectTable()
    {
        // Initialisation of a local static runs once even if several threads ask first; the others
        // wait.
        static const Table instance;
        return instance;
    }

    const Type* typeOf (int type) noexcept
    {
        return type >= 0 && type < EffectTypes::typeCount ? &effectTable().types[(size_t) type] : nullptr;
    }
}

//==============================================================================
int EffectTypes::effectParameterCount (int type) noexcept
{
    const auto* t = typeOf (type);
    return t != nullptr ? (int) t->parameters.size() : 0;
}

bool EffectTypes::isLayeredEffect (int type) noexcept
{
    const auto* t = typeOf (type);
    return t != nullptr && t->layered;
}

const EffectParameterDefinition* EffectTypes::definition (int type, int index) noexcept
{
    const auto* t = typeOf (type);
    // The pointer stays valid until program exit, as the vectors no longer change.
    return t != nullptr && index >= 0 && index < (int) t->parameters.size() ? &t->parameters[(size_t) index] : nullptr;
}

float EffectTypes::effectDefault (int type, int index) noexcept
{
    const auto* d = definition (type, index);
    return d != nullptr ? d->defaultValue : 0.0f;
}

const char* EffectTypes::word (int type) noexcept
{
    const auto* t = typeOf (type);
    return t != nullptr ? t->word : "";
}

const char* EffectTypes::displayName (int type) noexcept
{
    const auto* t = typeOf (type);
    return t != nullptr ? t->name : "";
}

int EffectTypes::typeOfWord (const char* w) noexcept
{
    // The comparison is case-sensitive and w must not be null.
    for (int t = 0; t < typeCount; ++t)
        if (std::strcmp (word (t), w) == 0)
            return t;
    return -1;
}

const char* const* EffectTypes::typeWords() noexcept
{
    return effectTable().words.data();
}

} // namespace orva
