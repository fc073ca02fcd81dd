/*
 * Shows a parameter's index as one lit toggle button and turns a click back into an index. bind
 * stores the parameter and refresh lights its button without notifying, so showing a value does
 * not come back as a click. buttonClicked writes the parameter first and calls onChoose after
 * that. The layout setters rerun resized, which places the buttons with the space that gapBefore
 * adds.
 */
#include "RadioButtonRow.h"

#include "Palette.h"
#include "model/Parameter.h"

namespace orva
{

RadioButtonRow::RadioButtonRow (const juce::StringArray& labels, bool asColumn, int radioGroupId)
    : column (asColumn)
{
    for (auto& label : labels)
    {
        auto b = std::make_unique<juce::ToggleButton> (label);
        b->setRadioGroupId (radioGroupId);
        b->setColour (juce::ToggleButton::textColourId, juce::Colour (Palette::text));
        b->setColour (juce::ToggleButton::tickColourId, juce::Colour (Palette::text));
        b->setTriggeredOnMouseDown (true);
        b->addListener (this);
        addAndMakeVisible (*b);
        buttons.push_back (std::move (b));
    }
}

RadioButtonRow::~RadioButtonRow()
{
    for (auto& b : buttons)
        b->removeListener (this);
}

void RadioButtonRow::setGaps (int firstAfter, int secondAfter, int gapPixels)
{
    gapAfter[0] = firstAfter;
    gapAfter[1] = secondAfter;
    gapSize = gapPixels;
    resized();
}

void RadioButtonRow::setColumnButtonHeight (int pixels)
{
    buttonHeight = pixels;
    resized();
}

// Adds one gap for each set position before button i. With gaps of 6 after 1 and 3, button 2 gets
// 6 and button 4 gets 12.
int RadioButtonRow::gapBefore (int i) const noexcept
{
    int total = 0;

    for (auto after : gapAfter)
        if (after >= 0 && i > after)
            total += gapSize;

    return total;
}

void RadioButtonRow::resized()
{
    const int n = (int) buttons.size();
    if (n == 0)
        return;

    if (column)
    {
        for (int i = 0; i < n; ++i)
            buttons[(size_t) i]->setBounds (0, i * buttonHeight + gapBefore (i), getWidth(), buttonHeight);
        return;
    }

    // gapBefore (n) is the sum of the gaps: 120 pixels with two gaps of 6 leave 18 for each of 6
    // buttons.
    const int width = (getWidth() - gapBefore (n)) / n;

    for (int i = 0; i < n; ++i)
        buttons[(size_t) i]->setBounds (i * width + gapBefore (i), 0, width, getHeight());
}

void RadioButtonRow::bind (Parameter* param)
{
    parameter = param;

    if (parameter != nullptr)
    {
        refresh();
        setVisible (true);
    }
}

void RadioButtonRow::refresh()
{
    if (parameter == nullptr)
        return;

    const int index = parameter->getIndex();

    // An index beyond the last button leaves them all off.
    for (int i = 0; i < (int) buttons.size(); ++i)
        buttons[(size_t) i]->setToggleState (i == index, juce::dontSendNotification);
}

void RadioButtonRow::buttonClicked (juce::Button* b)
{
    // The group also reports the button it switched off; only the chosen one counts.
    if (parameter == nullptr || ! b->getToggleState())
        return;

    for (int i = 0; i < (int) buttons.size(); ++i)
    {
        if (buttons[(size_t) i].get() == b)
        {
            // With a maxIndex of 2, a click on button 3 sets 2.
            const int position = juce::jlimit (parameter->minIndex, parameter->maxIndex, i);
            parameter->setIndex (position);

            if (onChoose != nullptr)
                onChoose (position);
            return;
        }
    }
}

} // namespace orva
