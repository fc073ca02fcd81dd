#include "WindowButtons.h"

#include "SectionLooks.h"
#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/SavedWindowState.h"

#include <cmath>

namespace orva
{

namespace
{
    using P = EditorPreferences;
    using Icon = SectionIcons::Icon;

    constexpr Icon windowIcons[] = { Icon::setup, Icon::inOut, Icon::utility, Icon::resize };
    const char* const windowCaptions[] = { "Setup", "In/Out", "Utility", "Resize" };
    // The window each button opens; the selectors have none.
    constexpr int windowEntries[] = { P::setupWindow, P::routingWindow, -1, -1 };
}

WindowButtons::WindowButtons (EditorPreferences& p, Links newLinks)
    : prefs (p), links (std::move (newLinks))
{
    for (int i = 0; i < count; ++i)
    {
        auto& b = buttons[(size_t) i];
        SectionLooks::setImages (b, windowIcons[i]);
        b.setTooltip (windowCaptions[i]);
        b.addListener (this);
        addAndMakeVisible (b);
    }
    // Clicks beside the buttons reach the section under them.
    setInterceptsMouseClicks (false, true);
    setSize (width, height);
    refresh();
}

WindowButtons::~WindowButtons()
{
    for (auto& b : buttons)
        b.removeListener (this);
}

void WindowButtons::refresh()
{
    for (int i = 0; i < count; ++i)
        if (windowEntries[i] >= 0)
            buttons[(size_t) i].setToggleState (isOn (prefs.windowStates[windowEntries[i]]->actpage),
                                                juce::dontSendNotification);
    buttons[resize].setToggleState (std::abs (prefs.guiscale->realValue() - 1.0f) > 1.0e-3f, juce::dontSendNotification);
}

void WindowButtons::buttonClicked (juce::Button* b)
{
    if (b == &buttons[utility])
    {
        if (links.showUtilitySelector)
            links.showUtilitySelector (*b);
    }
    else if (b == &buttons[resize])
    {
        if (links.showScaleSelector)
            links.showScaleSelector (*b);
    }
    else if (links.toggleWindow)
    {
        links.toggleWindow (windowEntries[b == &buttons[setup] ? setup : inOut]);
    }
}

void WindowButtons::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (Palette::text));
    for (int i = 0; i < count; ++i)
        SectionLooks::drawHeading (g, windowCaptions[i], columns[i] - 4, 34, 44, 16, 11.0f);
}

void WindowButtons::resized()
{
    for (int i = 0; i < count; ++i)
        buttons[(size_t) i].setBounds (columns[i], 0, 36, 36);
}

} // namespace orva
