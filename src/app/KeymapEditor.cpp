/*
 * Wraps JUCE's shortcut editor, which works directly on the mapping set passed in, so that set
 * must outlive the component.
 */
#include "KeymapEditor.h"

#include "controls/Palette.h"

namespace orva
{

KeymapEditor::KeymapEditor (juce::KeyPressMappingSet& mappings)
    : editor (mappings, true)
{
    // Also the tree's background.
    editor.setColours (juce::Colour (Palette::panelDarkest), juce::Colour (Palette::text));
    addAndMakeVisible (editor);
    setAlwaysOnTop (true);
    setSize (width, height);
}

void KeymapEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::dialog));
}

void KeymapEditor::resized()
{
    // Leaves a rim of 4 pixels where the fill from paint shows.
    editor.setBounds (getLocalBounds().reduced (4));
}

} // namespace orva
