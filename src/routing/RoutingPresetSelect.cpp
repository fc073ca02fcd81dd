/*
 * Shows one switch per destination group, each bound to its own recalscope parameter, above two
 * plain buttons. The switches reach their parameters through the binding, while both buttons
 * arrive in buttonClicked, which either writes all the parameters at once or checks them before it
 * runs the load callback.
 */
#include "RoutingPresetSelect.h"

#include "controls/BoundControlList.h"
#include "controls/Palette.h"
#include "model/Parameter.h"
#include "model/RoutingModes.h"
#include "model/RoutingPageState.h"

namespace orva
{

RoutingPresetSelect::RoutingPresetSelect (RoutingPageState& r, BoundControlList& controls, std::function<void()> l)
    : routing (r), loadScene (std::move (l))
{
    for (int s = 0; s < (int) scopes.size(); ++s)
    {
        auto& button = scopes[(size_t) s];
        button.setButtonText (RoutingModes::tabText (s));
        // JUCE then leaves the toggle state alone on a click, so the state shown is left to the
        // binding.
        button.setClickingTogglesState (false);
        button.bind (routing.recalscope[s]);
        controls.add (button);
        addAndMakeVisible (button);
    }

    selectAll.setColour (juce::ToggleButton::textColourId, juce::Colour (Palette::text));
    load.setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::text));
    for (auto* b : { static_cast<juce::Button*> (&selectAll), static_cast<juce::Button*> (&load) })
    {
        b->addListener (this);
        addAndMakeVisible (b);
    }
    // Six switches and two buttons make 8 rows of 28 plus 8 for the edges, 232 high.
    setSize (width, (int) (scopes.size() + 2) * rowHeight + 8);
}

RoutingPresetSelect::~RoutingPresetSelect()
{
    selectAll.removeListener (this);
    load.removeListener (this);
}

void RoutingPresetSelect::buttonClicked (juce::Button* b)
{
    if (b == &selectAll)
    {
        for (auto* scope : routing.recalscope)
            scope->setIndex (selectAll.getToggleState() ? 1 : 0);
    }
    else if (b == &load)
    {
        // Without a group to change, a scene would change nothing.
        for (auto* scope : routing.recalscope)
            if (isOn (scope))
            {
                // dismiss only posts a message, so this panel and its callback still exist for the
                // call below.
                if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
                    box->dismiss();
                if (loadScene)
                    loadScene();
                // One group that is on is enough; going on would load once per such group.
                return;
            }
    }
}

void RoutingPresetSelect::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
}

void RoutingPresetSelect::resized()
{
    int y = 4;
    for (auto& s : scopes)
    {
        s.setBounds (4, y, width - 8, rowHeight - 4);
        y += rowHeight;
    }
    selectAll.setBounds (4, y, width - 8, rowHeight - 4);
    load.setBounds (4, y + rowHeight, width - 8, rowHeight - 4);
}

} // namespace orva
