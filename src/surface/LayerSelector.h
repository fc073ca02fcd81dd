#pragma once

#include "controls/TextSwitch.h"

#include <array>
#include <functional>

namespace orva
{

class EditorState;
class MixerRoot;

/** The main section's layer buttons: the four DCAs, "Main LR", the six buses
    and the four effect sends, one of them lit. Buses and effect sends show
    their names instead of their numbers while the preference says so. */
class LayerSelector : public juce::Component,
                      public juce::Button::Listener
{
public:
    static constexpr int width = 105, height = 324;
    static constexpr int layerCount = 15, busLayers = 6, mainLayer = 10, firstDcaLayer = 11;

    /** chosen runs for a layer clicked, before the selected strip follows it. */
    LayerSelector (MixerRoot& mixer, EditorState& local, std::function<void (int layer)> chosen);
    ~LayerSelector() override;

    /** Lights the button of layer. */
    void show (int layer);
    void refreshName (int layer);
    /** The bus names announced afresh, for the pages that show them. */
    void announceBusNames();

    TextSwitch& getButton (int layer) noexcept { return buttons[(size_t) layer]; }

    void buttonClicked (juce::Button*) override;
    void resized() override;

private:
    MixerRoot& mixer;
    EditorState& local;
    std::function<void (int)> chosen;
    std::array<TextSwitch, layerCount> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LayerSelector)
};

} // namespace orva
