/*
 * Shows two buttons, one for a scene and one for a preset, and hands the click to the matching
 * callback with the action and section given at construction. It touches no files itself, and an
 * empty callback makes its button only close the call-out.
 */
#include "PresetSelector.h"

#include "controls/Palette.h"

namespace orva
{

namespace
{
    const char* const saveTexts[] = { "Save channel preset", "Save input/src preset", "Save gate preset",
                                      "Save EQ preset", "Save compressor preset", "Save sends preset",
                                      "Save output preset" };
}

// A section outside 1..7 is stored as 1, so the callback never gets one out of range.
PresetSelector::PresetSelector (FileAction a, int s, Links l)
    : juce::Component ("PresetSelector"), action (a), section (s >= 1 && s <= 7 ? s : 1), links (std::move (l))
{
    sceneButton.setButtonText (action == FileAction::save ? "Save as scene" : "Load scene");
    presetButton.setButtonText (presetText (action, section));
    for (auto* b : { &sceneButton, &presetButton })
    {
        b->setComponentID (b->getButtonText());
        b->setWantsKeyboardFocus (false);
        b->addListener (this);
        addAndMakeVisible (*b);
    }
    setSize (width, height);
}

PresetSelector::~PresetSelector()
{
    sceneButton.removeListener (this);
    presetButton.removeListener (this);
}

// Static, so it checks the range again for callers without a panel: section 4 saves as "Save EQ
// preset", 0 as "Save channel preset". Loading has one text for every section.
juce::String PresetSelector::presetText (FileAction action, int section)
{
    return action == FileAction::save ? saveTexts[section >= 1 && section <= 7 ? section - 1 : 0]
                                      : "Load channel preset";
}

void PresetSelector::buttonClicked (juce::Button* b)
{
    // The call-out goes first: the file dialog must not open behind it.
    auto l = links;
    // Copied with the links before the dismissal, so that nothing after it reads a member of the
    // panel.
    const auto a = action;
    const int s = section;
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
    if (b == &sceneButton && l.scene)
        l.scene (a);
    else if (b == &presetButton && l.preset)
        l.preset (a, s);
}

void PresetSelector::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
}

void PresetSelector::resized()
{
    sceneButton.setBounds (4, 4, width - 8, 30);
    presetButton.setBounds (4, 38, width - 8, 30);
}

} // namespace orva
