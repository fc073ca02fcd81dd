#pragma once

#include <span>

namespace orva
{

/** One effect parameter as the effect tables list it, every field as text:
    the name shown on the panels, the range with its unit ("0 to 200 ms") or
    the words of an enumeration separated by blanks, the law ("linear 101",
    "logarithmic 51" or "enum"), the display format (empty for an
    enumeration) and the default value or word. EffectRowReader turns a row
    into a definition. */
struct EffectRow
{
    const char* name = "";
    const char* range = "";
    const char* law = "";
    const char* format = "";
    const char* initial = "";
};

/** How a layered type is made from its single twin: layer A is the twin's
    rows with "A" after each name, layer B the same with "B". */
struct EffectTwin
{
    /** The twin's word; null for a type with rows of its own. */
    const char* word = nullptr;
    /** The graphic equalisers keep their band names in both layers; only
        the level is named per layer. */
    bool suffixLastOnly = false;
    /** The defaults of each layer, blank-separated, where they are not the
        twin's. */
    const char* defaults = nullptr;
    /** A row (numbered from 1) that the layered type defines differently. */
    int replacedRow = 0;
    EffectRow replacement {};
};

/** One effect type in the order of its type value. */
struct EffectTypeRows
{
    const char* word;
    const char* name;
    std::span<const EffectRow> rows;
    /** The editor panel shows one of two layers at a time. */
    bool layered = false;
    EffectTwin twin {};
};

/** The table of the 61 effect types and their parameters, in type-value order. */
class EffectRows
{
public:
    static std::span<const EffectTypeRows> types() noexcept;
};

} // namespace orva
