/*
 * Binds four buttons to the saved states of the effect windows and hands each click to one of two
 * callbacks, never touching a window itself.
 */
#include "EffectWindowButtons.h"
#include "controls/ControlRule.h"

#include "MainSection.h"
#include "model/EditorPreferences.h"
#include "model/Parameter.h"
#include "model/SavedWindowState.h"

namespace orva
{

EffectWindowButtons::EffectWindowButtons (EditorPreferences& p, Links newLinks)
    : links (std::move (newLinks))
{
    for (int k = 0; k < count; ++k)
    {
        auto& b = buttons[(size_t) k];
        b.setButtonText ("FX " + juce::String (k + 1));
        // Relies on the four effect windows being consecutive entries from fx1Window, as click
        // does.
        b.bind (p.windowStates[EditorPreferences::fx1Window + k]->actpage);
        b.setClickAction ([this, k] { click (k); });
        ControlRule::allowRightClick (b, "shows the FX tab; a plain click opens the effect window");
        addAndMakeVisible (b);
    }
    // Clicks between the buttons reach the section under them.
    setInterceptsMouseClicks (false, true);
    setSize (width, height);
}

void EffectWindowButtons::click (int k)
{
    if (MainSection::isAlternateClick())
    {
        // Without this callback an alternate click does nothing; it never falls back to toggling.
        if (links.showEffectsPage)
            links.showEffectsPage();
    }
    else if (links.toggleWindow)
        links.toggleWindow (EditorPreferences::fx1Window + k);
}

void EffectWindowButtons::resized()
{
    // The last button ends at 30 * 3 + 26 = 116, which is the fixed height.
    for (int k = 0; k < count; ++k)
        buttons[(size_t) k].setBounds (0, 30 * k, 65, 26);
}

} // namespace orva
