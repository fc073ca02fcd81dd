/*
 * Offers one button per DCA and writes the clicked one's index into activedca. It calls no
 * section: whoever shows the spill learns of the choice from that parameter's change.
 */
#include "DcaChooser.h"

#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"

namespace orva
{

DcaChooser::DcaChooser (MixerRoot& m) : juce::Component ("DcaChooser"), mixer (m)
{
    for (int i = 0; i < (int) buttons.size(); ++i)
    {
        auto& b = buttons[(size_t) i];
        b.setButtonText ("DCA " + juce::String (i + 1));
        b.setComponentID (b.getButtonText());
        b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (Palette::accent));
        // Lit once, here: a click closes the call-out, so the lights need no later update.
        b.setToggleState (mixer.localPrefs->activedca->getIndex() == i, juce::dontSendNotification);
        b.setWantsKeyboardFocus (false);
        b.addListener (this);
        addAndMakeVisible (b);
    }
    setSize (182, 38);
}

DcaChooser::~DcaChooser()
{
    for (auto& b : buttons)
        b.removeListener (this);
}

void DcaChooser::buttonClicked (juce::Button* clicked)
{
    // Buttons are told apart by address, so the position in the array is the index stored: "DCA 3"
    // stores 2.
    for (int i = 0; i < (int) buttons.size(); ++i)
        if (clicked == &buttons[(size_t) i])
            mixer.localPrefs->activedca->setIndex (i);
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void DcaChooser::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
}

void DcaChooser::resized()
{
    // Steps of 45 leave 2 pixels between buttons; the fourth ends at 2 + 135 + 43 = 180, inside
    // the width of 182.
    for (int i = 0; i < (int) buttons.size(); ++i)
        buttons[(size_t) i].setBounds (2 + 45 * i, 3, 43, 32);
}

} // namespace orva
