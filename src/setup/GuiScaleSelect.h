#pragma once

#include "controls/TextSwitch.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

class Parameter;

/** The GUI scale selector that the main section's "Resize" button shows in
    a call-out box: four preset scales, and two buttons that fit the scale to
    the window's current width or height.

    It only writes the guiscale preference; the main section carries out the
    change when the preference's change record comes back.
*/
class GuiScaleSelect : public juce::Component,
                       public juce::Button::Listener
{
public:
    static constexpr int width = 72, height = 204;
    static constexpr int designWidth = 1154, designHeight = 712;
    static constexpr int presetCount = 4;

    /** content: the main content component, whose size and scale the fit
        buttons measure. */
    GuiScaleSelect (Parameter& guiscale, juce::Component& content);
    ~GuiScaleSelect() override;

    static float presetScale (int preset) noexcept;

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void choose (float scale);

    Parameter& guiscale;
    juce::Component& content;
    TextSwitch presets[presetCount];
    TextSwitch fitWidth, fitHeight;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuiScaleSelect)
};

} // namespace orva
