#include "LayerSelector.h"

#include "SectionLooks.h"
#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/MixerRoot.h"
#include "model/Parameter.h"
#include "model/SelectedStripState.h"
#include "model/Strip.h"
#include "model/StripConfig.h"

namespace orva
{

namespace
{
    const char* const layerTexts[LayerSelector::layerCount] = {
        "Bus1", "Bus2", "Bus3", "Bus4", "Bus5", "Bus6", "FX 1", "FX 2", "FX 3", "FX 4", "Main LR", "1", "2", "3", "4"
    };

    constexpr int dcaColumns[] = { 0, 27, 54, 81 };
}

LayerSelector::LayerSelector (MixerRoot& m, EditorState& l, std::function<void (int)> onChosen)
    : mixer (m), local (l), chosen (std::move (onChosen))
{
    for (int i = 0; i < layerCount; ++i)
    {
        auto& b = buttons[(size_t) i];
        b.setButtonText (layerTexts[i]);
        SectionLooks::setColours (b, Palette::layerButton, Palette::accent, Palette::text, Palette::text);
        b.addListener (this);
        addAndMakeVisible (b);
    }

    // The buttons lie around other parts of the section ("Clr Solo", the
    // effect window buttons): clicks between them reach those.
    setInterceptsMouseClicks (false, true);
    setSize (width, height);
}

LayerSelector::~LayerSelector()
{
    for (auto& b : buttons)
        b.removeListener (this);
}

void LayerSelector::show (int layer)
{
    for (int i = 0; i < layerCount; ++i)
    {
        buttons[(size_t) i].setToggleState (i == layer, juce::dontSendNotification);
        refreshName (i);
    }
}

void LayerSelector::refreshName (int i)
{
    // Buses and effect sends may show their names instead of their numbers.
    juce::String text (layerTexts[i]);
    if (i < mainLayer && isOn (mixer.localPrefs->busnames))
    {
        const auto name = juce::String::fromUTF8 (mixer.channels[Strip::firstBus + i]->config->name->textCopy().c_str());
        if (name.isNotEmpty())
            text = name;
    }
    buttons[(size_t) i].setButtonText (text);
}

void LayerSelector::announceBusNames()
{
    for (int i = 0; i < mainLayer; ++i)
    {
        mixer.channels[Strip::firstBus + i]->config->name->announce();
        refreshName (i);
    }
}

void LayerSelector::buttonClicked (juce::Button* b)
{
    for (int i = 0; i < layerCount; ++i)
    {
        if (b != &buttons[(size_t) i])
            continue;

        if (chosen)
            chosen (i);

        // A bus or the main selected for editing follows the layer.
        auto* selidx = local.chan->selidx;
        if (i <= mainLayer && selidx->getIndex() >= Strip::firstBus)
            selidx->setIndex (i + Strip::firstBus);
        return;
    }
}

void LayerSelector::resized()
{
    // Laid out from the section's DCA row down, 8 pixels in from its edge.
    for (int k = 0; k < 4; ++k)
    {
        buttons[(size_t) (firstDcaLayer + k)].setBounds (dcaColumns[k], 0, 24, 24);
        buttons[(size_t) (busLayers + k)].setBounds (0, 208 + 30 * k, 40, 26);
    }
    buttons[mainLayer].setBounds (0, 88, 105, 26);
    for (int b = 0; b < busLayers; ++b)
        buttons[(size_t) b].setBounds (b % 2 == 0 ? 0 : 64, 118 + 30 * (b / 2), 41, 26);
}

} // namespace orva
