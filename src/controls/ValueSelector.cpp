#include "ValueSelector.h"

#include "ParamText.h"
#include "Palette.h"
#include "model/Parameter.h"

namespace orva
{

ValueSelector::ValueSelector (const juce::String& componentName)
    : juce::ComboBox (componentName)
{
    setColour (outlineColourId, juce::Colour (Palette::outline));
    setColour (backgroundColourId, juce::Colour (Palette::panelDarkest));
    setColour (textColourId, juce::Colour (Palette::text));
    setColour (arrowColourId, juce::Colour (Palette::accent));
    setColour (focusedOutlineColourId, juce::Colour (Palette::accent));
    setColour (buttonColourId, juce::Colour (Palette::panelDarkest));
}

ValueSelector::~ValueSelector()
{
    removeListener (this);
}

void ValueSelector::addParameterWords (const Parameter& param)
{
    const int lowest = ParamText::lowestIndex (param);

    for (int i = lowest; i <= ParamText::highestIndex (param); ++i)
    {
        auto text = ParamText::forIndex (param, i, false);
        addItem (text.isNotEmpty() ? text : juce::String ("-"), i - lowest + 1);
    }
}

void ValueSelector::bind (Parameter* param)
{
    parameter = param;

    if (parameter != nullptr)
    {
        setVisible (true);
        removeListener (this);
        addListener (this);
        refresh();
    }
}

void ValueSelector::refresh()
{
    if (parameter != nullptr)
        setSelectedItemIndex (parameter->getIndex() - ParamText::lowestIndex (*parameter), juce::dontSendNotification);
}

void ValueSelector::comboBoxChanged (juce::ComboBox*)
{
    const int item = getSelectedItemIndex();

    if (parameter != nullptr && item >= 0)
        parameter->setIndex (juce::jlimit (parameter->minIndex, parameter->maxIndex,
                                           item + ParamText::lowestIndex (*parameter)));
}

} // namespace orva
