#pragma once

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** A text the channel editor pages draw: a heading in the bold face or a
    caption, 18 pixels high, left-aligned or centred in its box. */
struct PageLabel
{
    static constexpr int height = 18;

    const char* text;
    int x, y, width;
    bool bold = false;
    bool centred = false;
    float size = 14.0f;

    void draw (juce::Graphics& g) const
    {
        g.setColour (juce::Colour (Palette::text));
        g.setFont (bold ? ControlLookAndFeel::arialBold (size) : ControlLookAndFeel::arial (size));
        g.drawText (text, x, y, width, height, centred ? juce::Justification::centred : juce::Justification::centredLeft);
    }
};

} // namespace orva
