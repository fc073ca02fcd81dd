#pragma once

#include "EffectParameterDefinition.h"

namespace orva
{

/** The 61 effect types of the mixer's four effect slots and the definitions
    of their parameters, read once from the effect tables.

    Type values are the indices of the types' words in the type enumeration
    of a slot. Every query takes any type value: one outside the table has no
    parameters.
*/
class EffectTypes
{
public:
    static constexpr int typeCount = 61;
    static constexpr int maxParameterCount = 64;

    /** The number of parameters of a type; 0 for a value outside the table. */
    static int effectParameterCount (int type) noexcept;
    /** Whether the type's panel shows one of two layers at a time. */
    static bool isLayeredEffect (int type) noexcept;
    /** The default value of a parameter (for an enumeration the index of
        its default word); 0 outside the type's parameters. */
    static float effectDefault (int type, int index) noexcept;
    /** Null outside the type's parameters. */
    static const EffectParameterDefinition* definition (int type, int index) noexcept;

    /** The word used in texts and on the wire, such as "HALL"; empty outside the table. */
    static const char* word (int type) noexcept;
    /** The name shown to the user, such as "Hall Reverb"; empty outside the table. */
    static const char* displayName (int type) noexcept;
    /** The type value of a word such as "DLY"; -1 for a word outside the table. */
    static int typeOfWord (const char* word) noexcept;
    /** The typeCount words in type-value order. */
    static const char* const* typeWords() noexcept;
};

} // namespace orva
