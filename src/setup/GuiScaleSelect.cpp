/*
 * Shows four preset scales and two fit buttons, and turns a click into a new value of the scale
 * preference. Each click goes through buttonClicked(), which works out the scale, hands it to
 * choose() and closes the surrounding call-out box.
 */
#include "GuiScaleSelect.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/Parameter.h"

namespace orva
{

namespace
{
    const char* const presetNames[GuiScaleSelect::presetCount] = { "Standard", "Medium", "High", "Ultra" };
    // The presets keep the design's 94-pixel unit whole: 94, 127, 160 and 188.
    constexpr float presetUnits[GuiScaleSelect::presetCount] = { 94.0f, 127.0f, 160.0f, 188.0f };

    bool isFullScreen (juce::Component& c)
    {
        // A component that is not inside a resizable window gives null here and counts as not full
        // screen.
        auto* window = dynamic_cast<juce::ResizableWindow*> (c.getTopLevelComponent());
        return window != nullptr && window->isFullScreen();
    }
}

GuiScaleSelect::GuiScaleSelect (Parameter& scale, juce::Component& mainContent)
    : juce::Component ("GuiScaleSelect"), guiscale (scale), content (mainContent)
{
    for (int i = 0; i < presetCount; ++i)
    {
        presets[i].setButtonText (presetNames[i]);
        presets[i].addListener (this);
        addAndMakeVisible (presets[i]);
    }

    fitWidth.setButtonText ("Window Width");
    fitHeight.setButtonText ("Window Height");
    for (auto* b : { &fitWidth, &fitHeight })
    {
        b->addListener (this);
        addAndMakeVisible (*b);
    }

    // Comes last because it calls resized(), which places the buttons.
    setSize (width, height);
}

GuiScaleSelect::~GuiScaleSelect()
{
    for (auto& b : presets)
        b.removeListener (this);
    fitWidth.removeListener (this);
    fitHeight.removeListener (this);
}

float GuiScaleSelect::presetScale (int preset) noexcept
{
    // The scale is relative to the first preset: 127 / 94 is about 1.35 and 188 / 94 is 2. A
    // preset number out of range is clamped to the nearest valid one.
    return presetUnits[juce::jlimit (0, presetCount - 1, preset)] / presetUnits[0];
}

void GuiScaleSelect::choose (float scale)
{
    // Compared by index, since a scale can fall on the step that is already set. Announcing it
    // still produces a change record, so the main section reacts to the click.
    if (guiscale.indexForReal (scale) == guiscale.getIndex())
        guiscale.announce();
    else
        guiscale.setReal (scale);
}

void GuiScaleSelect::buttonClicked (juce::Button* b)
{
    const float global = juce::Desktop::getInstance().getGlobalScaleFactor();

    for (int i = 0; i < presetCount; ++i)
        if (b == &presets[i])
        {
            choose (presetScale (i));
            // Standard also brings the content back to its design size, except in full screen,
            // where the size has to follow the screen.
            if (i == 0 && ! isFullScreen (content))
                content.setSize (designWidth, designHeight);
        }

    if (b == &fitWidth)
    {
        // Component sizes are measured before the global scale, so multiplying by it gives the
        // real width. A content 1154 wide at a global scale of 1.5 gives 1731, and 1731 / 1154
        // chooses 1.5 again. Widths up to 577, half the design, give the lower limit of 0.5.
        const float w = (float) content.getWidth() * global;
        choose (w > designWidth / 2 ? w / (float) designWidth : 0.5f);
    }
    else if (b == &fitHeight)
    {
        const float h = (float) content.getHeight() * global;
        choose (h > designHeight / 2 ? h / (float) designHeight : 0.5f);
    }

    // The box closes through a posted message, so this component still exists when the callback
    // returns.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void GuiScaleSelect::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
    g.setColour (juce::Colour (Palette::text));
    g.setFont (ControlLookAndFeel::arialBold (13.0f));
    g.drawText ("Fit current:", 2, 118, getWidth() - 4, 18, juce::Justification::centred);
}

void GuiScaleSelect::resized()
{
    const int w = getWidth() - 4;
    // The tops are 3, 33, 63 and 93, so the last preset ends at 119, where paint() puts its label.
    // The lower fit button ends at 202 of the 204 pixels.
    for (int i = 0; i < presetCount; ++i)
        presets[i].setBounds (2, 3 + 30 * i, w, 26);
    fitWidth.setBounds (2, 134, w, 32);
    fitHeight.setBounds (2, 170, w, 32);
}

} // namespace orva
