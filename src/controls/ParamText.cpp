#include "ParamText.h"

#include "model/Parameter.h"

namespace orva
{

juce::String ParamText::display (const Parameter& param)
{
    char buffer[Parameter::displayCapacity + 1];
    const int length = param.formatValue (buffer);
    return juce::String::fromUTF8 (buffer, length);
}

juce::String ParamText::withSuffix (const Parameter& param)
{
    return display (param) + Parameter::unitSuffix (param.unit);
}

juce::String ParamText::forIndex (const Parameter& param, int i, bool withUnitSuffix)
{
    if (i == param.getIndex() || param.isTextKind())
        return withUnitSuffix ? withSuffix (param) : display (param);

    // A detached copy of the law: it belongs to no tree, so it announces
    // nothing. An effect parameter may be redefined meanwhile, so the law is
    // taken whole.
    const auto law = param.law();
    Parameter scratch ("", law.kind, 0);
    scratch.minIndex = law.minIndex;
    scratch.maxIndex = law.maxIndex;
    scratch.low = law.low;
    scratch.high = law.high;
    scratch.format = law.format;
    scratch.words = law.words;
    scratch.unit = law.unit;
    scratch.index = law.clamp (i);
    return withUnitSuffix ? withSuffix (scratch) : display (scratch);
}

int ParamText::lowestIndex (const Parameter& param) noexcept
{
    return param.isIntegerKind() ? param.minIndex : 0;
}

int ParamText::highestIndex (const Parameter& param) noexcept
{
    return lowestIndex (param) + juce::jmax (1, param.positionCount()) - 1;
}

} // namespace orva
