/*
 * Lights the four buttons from the preferences and passes their clicks to the callbacks in links.
 * The Button enum, the labels given to the base class and windowEntries share one order, so they
 * must change together. buttonClicked() does not set the lit state; refresh() does.
 */
#include "WindowButtons.h"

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

    // The window each button opens; the selectors have none.
    constexpr int windowEntries[] = { P::setupWindow, P::routingWindow, -1, -1 };
}

WindowButtons::WindowButtons (EditorPreferences& p, Links newLinks)
    : IconButtonRow ({ { { Icon::setup, "Setup" }, { Icon::inOut, "In/Out" }, { Icon::utility, "Utility" },
                         { Icon::resize, "Resize" } } }),
      prefs (p),
      links (std::move (newLinks))
{
    refresh();
}

void WindowButtons::refresh()
{
    for (int i = 0; i < count; ++i)
        if (windowEntries[i] >= 0)
            buttons[(size_t) i].setToggleState (isOn (prefs.windowStates[windowEntries[i]]->actpage),
                                                juce::dontSendNotification);
    // The tolerance absorbs rounding: 1.0005 still counts as 1, 1.25 lights the button.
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
        // The selectors were handled above, so a button other than setup is inOut.
        links.toggleWindow (windowEntries[b == &buttons[setup] ? setup : inOut]);
    }
}

} // namespace orva
