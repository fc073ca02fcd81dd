#pragma once

#include <juce_core/juce_core.h>

namespace orva
{

class Parameter;

/** The texts and slider ranges that bound controls show for a parameter. */
class ParamText
{
public:
    /** The parameter's display text. */
    static juce::String display (const Parameter& param);

    /** The display text followed by the unit suffix. */
    static juce::String withSuffix (const Parameter& param);

    /** The text the parameter would show at index i, with its unit suffix,
        without touching the parameter: a pop-up asking for a text must never
        write a value that the mixer may have changed meanwhile. */
    static juce::String forIndex (const Parameter& param, int i, bool withUnitSuffix = true);

    /** Slider ends for a parameter: one slider step per position, starting
        at the parameter's lowest index (which is not 0 for some Integers). */
    static int lowestIndex (const Parameter& param) noexcept;
    static int highestIndex (const Parameter& param) noexcept;

private:
    ParamText() = delete;
};

} // namespace orva
