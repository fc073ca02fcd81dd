/*
 * Shows the name plate of one strip or DCA and turns clicks on it into a selection or the name and
 * colour pop-up. setStrip looks up the configuration behind an index and feeds its values to
 * showColour and showName, which can also be called alone to update one of them. The text lives in
 * the invisible button that covers the plate, and paint reads it back from there.
 */
#include "NameField.h"
#include "controls/ControlRule.h"

#include "controls/NameFont.h"
#include "StripColours.h"
#include "model/Strip.h"
#include "model/StripConfig.h"
#include "model/EditorState.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "surface/NameColourSelector.h"

namespace orva
{

NameField::NameField (MixerRoot& m, EditorState& l)
    : mixer (m), local (l)
{
    // The plate paints itself; the button only takes the clicks, on press as
    // every switch of the surface does.
    button.setTriggeredOnMouseDown (true);
    button.addListener (this);
    addAndMakeVisible (button);
    ControlRule::allowRightClick (button, "opens the name and colour selector");
}

NameField::~NameField()
{
    button.removeListener (this);
}

// The tests run in ascending index order, each relying on the earlier ones having taken the lower
// indices. Inputs count from one with two digits, so index 0 gives "01"; effect returns and effect
// sends both read "FX" and a number.
juce::String NameField::defaultLabel (int index)
{
    if (index < 0)
        return {};
    if (index < Strip::auxReturn)
        return juce::String (index + 1).paddedLeft ('0', 2);
    if (index == Strip::auxReturn)
        return "Aux";
    if (index < Strip::firstBus)
        return "FX " + juce::String (index - Strip::firstFxReturn + 1);
    if (index < Strip::firstFxSend)
        return "Bus " + juce::String (index - Strip::firstBus + 1);
    if (index < Strip::mainLR)
        return "FX " + juce::String (index - Strip::firstFxSend + 1);
    if (index == Strip::mainLR)
        return "LR";
    if (index < DcaGroup::firstStrip + DcaGroup::count)
        return "DCA " + juce::String (index - DcaGroup::firstStrip + 1);
    return {};
}

// Strips and DCAs share one index space but live in separate arrays. An index in neither range, or
// an empty slot, gives null, which callers must check.
StripConfig* NameField::configOf (const MixerRoot& root, int index) noexcept
{
    if (index >= 0 && index < Strip::count)
        return root.channels[index] != nullptr ? root.channels[index]->config : nullptr;
    if (index >= DcaGroup::firstStrip && index < DcaGroup::firstStrip + DcaGroup::count)
        return root.dcas[index - DcaGroup::firstStrip] != nullptr ? root.dcas[index - DcaGroup::firstStrip]->config : nullptr;
    return nullptr;
}

void NameField::showName (const juce::String& text)
{
    // An empty name falls back to the label for the current strip, so setStrip has to store the
    // index before it calls this.
    button.setButtonText (text.isEmpty() ? defaultLabel (strip) : text);
    repaint();
}

void NameField::showColour (int colourIndex)
{
    colour = StripColours::clampIndex (colourIndex);
    repaint();
}

void NameField::setStrip (int index)
{
    strip = index;

    if (auto* config = configOf (mixer, strip))
    {
        showColour (config->color->getIndex());
        showName (juce::String::fromUTF8 (config->name->textCopy().c_str()));
    }
    else
    {
        // With no configuration the plate takes colour 0 and the default label, so nothing of the
        // previous strip remains.
        showColour (0);
        showName ({});
    }
}

void NameField::openSelector()
{
    if (auto* config = configOf (mixer, strip))
        NameColourSelector::showFor (*config, *this);
}

void NameField::buttonClicked (juce::Button*)
{
    const auto mods = juce::ModifierKeys::getCurrentModifiers();

    // This test comes first, so opening the selector leaves the selection as it was.
    if (clickOpensSelector || mods.isCtrlDown() || mods.isPopupMenu())
    {
        openSelector();
        return;
    }

    // DCA indices follow the strips and are made relative: firstStrip + 2 activates DCA 2, counted
    // from zero. Without local preferences a DCA click does nothing.
    if (strip < DcaGroup::firstStrip)
        local.chan->selidx->setIndex (strip);
    else if (auto* prefs = mixer.localPrefs)
        prefs->activedca->setIndex (strip - DcaGroup::firstStrip);
}

void NameField::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds();
    g.setColour (StripColours::background (colour));
    // The outermost pixel stays unfilled; only an inverted colour draws its frame there.
    g.fillRect (area.reduced (1));

    if (StripColours::isInverted (colour))
    {
        g.setColour (StripColours::base (colour));
        g.drawRect (area, 1);
    }

    g.setColour (StripColours::text (colour));
    const auto name = button.getButtonText();
    // The font follows the height up to 14 points: a plate 12 pixels high gets 10.8, one of 20
    // gets 14. Text still too wide may wrap to two lines or be squeezed to 70 percent.
    g.setFont (NameFont::forText (name, juce::Font ("Arial", juce::jmin (0.9f * (float) getHeight(), 14.0f),
                                                    juce::Font::bold)));
    g.drawFittedText (name, area.reduced (2, 1), juce::Justification::centred, 2, 0.7f);
}

void NameField::resized()
{
    button.setBounds (getLocalBounds());
}

} // namespace orva
