/*
 * Fills a row of image buttons from a table of icons and captions, each caption serving as tooltip
 * and as painted heading. The row listens to its buttons but leaves buttonClicked to the deriving
 * class.
 */
#include "IconButtonRow.h"

#include "SectionLooks.h"
#include "controls/Palette.h"

namespace orva
{

namespace
{
    constexpr int buttonColumns[IconButtonRow::count] = { 5, 45, 85, 125 };
}

IconButtonRow::IconButtonRow (const std::array<Item, count>& newItems)
    : items (newItems)
{
    for (int i = 0; i < count; ++i)
    {
        auto& b = buttons[(size_t) i];
        SectionLooks::setImages (b, items[(size_t) i].icon);
        b.setTooltip (items[(size_t) i].caption);
        b.addListener (this);
        addAndMakeVisible (b);
    }

    // Clicks beside the buttons reach the section under them.
    setInterceptsMouseClicks (false, true);
    setSize (width, height);
}

IconButtonRow::~IconButtonRow()
{
    for (auto& b : buttons)
        b.removeListener (this);
}

void IconButtonRow::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (Palette::text));
    // A caption's box reaches 4 pixels past its button on both sides: the button at 45 to 81 has
    // its caption at 41 to 85.
    for (int i = 0; i < count; ++i)
        SectionLooks::drawHeading (g, items[(size_t) i].caption, buttonColumns[i] - 4, 34, 44, 16, 11.0f);
}

void IconButtonRow::resized()
{
    for (int i = 0; i < count; ++i)
        buttons[(size_t) i].setBounds (buttonColumns[i], 0, 36, 36);
}

} // namespace orva
