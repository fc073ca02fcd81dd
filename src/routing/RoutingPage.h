#pragma once

#include "RoutingMatrix.h"
#include "controls/ValueSelector.h"

#include <array>
#include <functional>

namespace orva
{

class BoundControlList;

/** One tab of the routing window: the matrix of one destination group with
    its row labels, scrolling sideways when its columns do not fit; the
    default-tap box on the tabs of routed outputs with taps, and the four
    built-in presets on the USB and Strata tabs. */
class RoutingPage : public juce::Component,
                    public juce::Button::Listener
{
public:
    static constexpr int labelWidth = 74, margin = 4;

    /** choosePreset asks, then applies preset button (0..3) of the mode. */
    RoutingPage (MixerRoot& mixer, EditorState& local, int mode, std::function<void (int mode, int button)> choosePreset);
    ~RoutingPage() override;

    int getMode() const noexcept { return matrix.getMode(); }
    void setModelClass (int modelClass);
    /** The default-tap box joins the window page's bound controls. */
    void addControlsTo (BoundControlList& controls);

    RoutingMatrix& getMatrix() noexcept { return matrix; }
    juce::Viewport& getViewport() noexcept { return viewport; }
    juce::Button* getPresetButton (int button) noexcept;
    ValueSelector* getDefaultTap() noexcept { return hasDefaultTap() ? &defaultTap : nullptr; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

private:
    bool hasDefaultTap() const noexcept;
    bool hasPresets() const noexcept;
    void showTapChoice (Parameter& tap, juce::Rectangle<int> cellArea);

    RoutingMatrix matrix;
    juce::Viewport viewport;
    ValueSelector defaultTap { "default tap" };
    std::array<juce::TextButton, 4> presets;
    std::function<void (int, int)> choosePreset;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoutingPage)
};

} // namespace orva
