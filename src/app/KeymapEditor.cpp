#include "KeymapEditor.h"

namespace orva
{

KeymapEditor::KeymapEditor (juce::KeyPressMappingSet& mappings)
    : editor (mappings, true)
{
    // Also the tree's background.
    editor.setColours (juce::Colour (0xff111111), juce::Colour (0xffededed));
    addAndMakeVisible (editor);
    setAlwaysOnTop (true);
    setSize (width, height);
}

void KeymapEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff515050));
}

void KeymapEditor::resized()
{
    editor.setBounds (getLocalBounds().reduced (4));
}

} // namespace orva
