#pragma once

#include "Parameter.h"

namespace orva
{

struct EffectParameterDefinition;

/** One parameter of an effect slot. It starts as an Integer 0..0 and is
    redefined in place whenever the slot's effect type changes, so that
    pointers to it stay valid; other threads read its law through law().
    It does not report its changes to its parent: views listen to it
    directly. */
class EffectParameter : public Parameter
{
public:
    EffectParameter (int number, int id) noexcept;

    void changed() override {}

    /** The law, range, format and unit of one parameter of an effect type. */
    void define (const EffectParameterDefinition& definition) noexcept;
    /** Linear (steps > 0) or Logarithmic (steps < 0) law over low..high. */
    void defineReal (float low, float high, int steps, const char* format, int unit) noexcept;
    /** An enumeration of count words. */
    void defineEnum (int count, const char* const* words) noexcept;
    /** The inactive form: one position, shown as "0". */
    void defineInactive() noexcept;
};

} // namespace orva
