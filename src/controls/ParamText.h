#pragma once

#include <juce_core/juce_core.h>

namespace orva
{

class Cparam;

/** The texts and slider ranges that bound controls show for a parameter. */
class ParamText
{
public:
    /** The parameter's display text. */
    static juce::String display (const Cparam& param);

    /** The display text followed by the unit suffix. */
    static juce::String withSuffix (const Cparam& param);

    /** The text the parameter would show at index i, with its unit suffix,
        without touching the parameter: a pop-up asking for a text must never
        write a value that the mixer may have changed meanwhile. */
    static juce::String forIndex (const Cparam& param, int i, bool withUnitSuffix = true);

    /** Slider ends for a parameter: one slider step per position, starting
        at the parameter's lowest index (which is not 0 for some Integers). */
    static int lowestIndex (const Cparam& param) noexcept;
    static int highestIndex (const Cparam& param) noexcept;

private:
    ParamText() = delete;
};

} // namespace orva
