/*
 * Gives an effect parameter a new meaning in place: a word list, a real range or an inactive
 * state. Each way ends in Cparam::define, so the object, its number and its id stay the same while
 * its law changes.
 */
#include "Cfxpar.h"

#include "effects/EffectParameterDefinition.h"

namespace orva
{

// The effect tables give units in the codes of the tree's parameters.
static_assert ((int) EffectParameterDefinition::ms == Cparam::unitMs && (int) EffectParameterDefinition::s == Cparam::unitS
               && (int) EffectParameterDefinition::hz == Cparam::unitHz
               && (int) EffectParameterDefinition::db == Cparam::unitDb
               && (int) EffectParameterDefinition::percent == Cparam::unitPercent
               && (int) EffectParameterDefinition::m == Cparam::unitM);

// The parameter starts as a plain integer until one of the define methods shapes it.
Cfxpar::Cfxpar (int number, int parId) noexcept
    : Cparam (number, "%02d", integerKind, parId)
{
}

void Cfxpar::define (const EffectParameterDefinition& d) noexcept
{
    // For an enumeration, steps is the number of words.
    if (d.isEnumeration())
        defineEnum (d.steps, d.words);
    else
        defineReal (d.minimum, d.maximum, d.steps, d.format, d.unit);
}

void Cfxpar::defineReal (float lowValue, float highValue, int steps, const char* realFormat, int unitCode) noexcept
{
    Cparam::define (realLaw (lowValue, highValue, steps, realFormat, unitCode));
}

void Cfxpar::defineEnum (int count, const char* const* wordTable) noexcept
{
    // Values are word indices, so three words give the range 0 to 2.
    Cparam::define ({ enumKind, 0, count - 1, 0.0f, 0.0f, "", wordTable, unitNone });
}

void Cfxpar::defineInactive() noexcept
{
    // A range from 0 to 0 leaves a single value.
    Cparam::define ({ linearKind, 0, 0, 0.0f, 0.0f, "0", nullptr, unitNone });
}

} // namespace orva
