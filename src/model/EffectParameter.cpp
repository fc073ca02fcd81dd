/*
 * Redefines one effect parameter in place when the effect type changes: each form packs its
 * arguments into a law and hands it to Parameter::define, so the object itself is never replaced.
 */
#include "EffectParameter.h"

#include "model/EffectParameterDefinition.h"

namespace orva
{

// The effect tables give units in the codes of the tree's parameters.
static_assert ((int) EffectParameterDefinition::ms == Parameter::unitMs && (int) EffectParameterDefinition::s == Parameter::unitS
               && (int) EffectParameterDefinition::hz == Parameter::unitHz
               && (int) EffectParameterDefinition::db == Parameter::unitDb
               && (int) EffectParameterDefinition::percent == Parameter::unitPercent
               && (int) EffectParameterDefinition::m == Parameter::unitM);

EffectParameter::EffectParameter (int number, int parId) noexcept
    : Parameter (number, "%02d", integerKind, parId)
{
}

void EffectParameter::define (const EffectParameterDefinition& d) noexcept
{
    // The definition shows its kind by its format: an empty one means words, and then its minimum
    // and maximum are not passed on.
    if (d.isEnumeration())
        defineEnum (d.steps, d.words);
    else
        defineReal (d.minimum, d.maximum, d.steps, d.format, d.unit);
}

void EffectParameter::defineReal (float lowValue, float highValue, int steps, const char* realFormat, int unitCode) noexcept
{
    Parameter::define (realLaw (lowValue, highValue, steps, realFormat, unitCode));
}

void EffectParameter::defineEnum (int count, const char* const* wordTable) noexcept
{
    // The last index is count - 1, so the two words OFF and ON give 0..1.
    Parameter::define ({ enumKind, 0, count - 1, 0.0f, 0.0f, "", wordTable, unitNone });
}

void EffectParameter::defineInactive() noexcept
{
    // Lowest and highest index are both 0, which leaves a single position.
    Parameter::define ({ linearKind, 0, 0, 0.0f, 0.0f, "0", nullptr, unitNone });
}

} // namespace orva
