#pragma once

#include "controls/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** The look of the editor pages' unbound text buttons (band selection,
    reset, presets): a grey body with light text, lit in onColour. */
inline void stylePageButton (juce::TextButton& b, juce::uint32 onColour = Palette::accent)
{
    b.setColour (juce::TextButton::buttonColourId, juce::Colour (Palette::buttonOff));
    b.setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::text));
    b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (onColour));
    b.setColour (juce::TextButton::textColourOnId, juce::Colour (Palette::panelDarkest));
}

} // namespace orva
