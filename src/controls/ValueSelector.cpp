/*
 * Maps combo box items to parameter positions, offset by the parameter's lowest index. showValue
 * selects the parameter's item silently and notes it in shownItem; refresh compares the box with
 * that note to detect a choice not yet delivered. comboBoxChanged delivers it, to the chooser if
 * there is one, else to the parameter.
 */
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
        // Item ids start at 1 because JUCE keeps 0 for "nothing selected", and an item needs some
        // text, hence the dash. With lowest -2, position 0 gets id 3.
        addItem (text.isNotEmpty() ? text : juce::String ("-"), i - lowest + 1);
    }
}

void ValueSelector::setChooser (std::function<void (int value)> newChooser)
{
    chooser = std::move (newChooser);
}

void ValueSelector::bind (Parameter* param)
{
    parameter = param;

    if (parameter != nullptr)
    {
        setVisible (true);
        removeListener (this);
        addListener (this);
        // Items should be filled by now: without a matching item the selection stays empty.
        showValue();
    }
}

void ValueSelector::refresh()
{
    // A choice whose notification is still on its way stands until it has
    // been carried out.
    if (getSelectedItemIndex() == shownItem)
        showValue();
}

void ValueSelector::showValue()
{
    if (parameter != nullptr)
        setSelectedItemIndex (parameter->getIndex() - ParamText::lowestIndex (*parameter), juce::dontSendNotification);
    // Read back from the box, since an index without an item selects nothing and gives -1.
    shownItem = getSelectedItemIndex();
}

void ValueSelector::comboBoxChanged (juce::ComboBox*)
{
    const int item = getSelectedItemIndex();
    // From here on refresh may overwrite the item, which lets the box return to the parameter's
    // value if a chooser declines the choice.
    shownItem = item; // the choice is carried out now

    if (parameter == nullptr || item < 0)
        return;

    // With a lowest index of -2, item 3 means value 1, then held within the parameter's range.
    const int value = juce::jlimit (parameter->minIndex, parameter->maxIndex, item + ParamText::lowestIndex (*parameter));
    if (chooser != nullptr)
        chooser (value);
    else
        parameter->setIndex (value);
}

} // namespace orva
