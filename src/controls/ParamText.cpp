#include "ParamText.h"

#include "model/Cparam.h"

namespace orva
{

juce::String ParamText::display (const Cparam& param)
{
    char buffer[Cparam::displayCapacity + 1];
    const int length = param.formatValue (buffer);
    return juce::String::fromUTF8 (buffer, length);
}

juce::String ParamText::withSuffix (const Cparam& param)
{
    return display (param) + Cparam::unitSuffix (param.unit);
}

juce::String ParamText::forIndex (const Cparam& param, int i, bool withUnitSuffix)
{
    if (i == param.getIndex() || param.isTextKind())
        return withUnitSuffix ? withSuffix (param) : display (param);

    // A detached copy of the law: it belongs to no tree, so it announces nothing.
    Cparam scratch ("", param.kind, 0);
    scratch.minIndex = param.minIndex;
    scratch.maxIndex = param.maxIndex;
    scratch.low = param.low;
    scratch.high = param.high;
    scratch.format = param.format;
    scratch.words = param.words;
    scratch.unit = param.unit;
    scratch.index = juce::jlimit (param.minIndex, param.maxIndex, i);
    return withUnitSuffix ? withSuffix (scratch) : display (scratch);
}

int ParamText::lowestIndex (const Cparam& param) noexcept
{
    return param.isIntegerKind() ? param.minIndex : 0;
}

int ParamText::highestIndex (const Cparam& param) noexcept
{
    return lowestIndex (param) + juce::jmax (1, param.positionCount()) - 1;
}

} // namespace orva
