#pragma once

namespace orva
{

/** What an effect parameter is under one effect type: its law, display and
    default. Definitions live as long as the program; every pointer in one
    stays valid. */
struct EffectParameterDefinition
{
    /** Unit codes, the same as those of the tree's parameters. */
    enum Unit { none = 0, ms = 1, s = 2, hz = 3, db = 4, percent = 5, m = 7 };

    const char* name = "";
    float minimum = 0;
    float maximum = 0;
    /** Positive: a linear law with that many values; negative: a
        logarithmic law with -steps values; for an enumeration the number of
        words. */
    int steps = 1;
    /** The display format; empty for an enumeration. */
    const char* format = "";
    int unit = none;
    /** The value chosen with the type offline; for an enumeration the index
        of the default word. */
    float defaultValue = 0;
    /** The words of an enumeration (steps of them); null otherwise. */
    const char* const* words = nullptr;

    bool isEnumeration() const noexcept { return format[0] == 0; }
};

} // namespace orva
