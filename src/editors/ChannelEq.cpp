/*
 * Shows the EQ of one strip in up to three tabs and keeps the current tab in step with the strip's
 * EQ mode in both directions. showChannel picks the tabs, selects the one the mode names and
 * passes the strip to the editors. A user's tab choice comes back through changeListenerCallback
 * and is written to the mode, while a record of the mode moves the tab. Tab index and mode index
 * are the same number, so the order of tabNames must match the mode's values.
 */
#include "ChannelEq.h"

#include "controls/Palette.h"
#include "model/Strip.h"
#include "model/SelectedStripState.h"
#include "model/StripEq.h"
#include "model/EditorState.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"

namespace orva
{

namespace
{
    const char* const tabNames[] = { "PEQ", "GEQ", "TEQ" };
}

ChannelEq::ChannelEq (MixerRoot& m, EditorState& l, QuestionBox& questions, AnalyserHold holdAnalyser)
    : ChannelPage ("ChannelEq"),
      mixer (m),
      local (l),
      peq (m, l, questions, holdAnalyser),
      geq (m, l, questions, holdAnalyser)
{
    tabs.setTabBarDepth (tabBarDepth);
    tabs.setOutline (0);
    tabs.getTabbedButtonBar().addChangeListener (this);
    addAndMakeVisible (tabs);
}

ChannelEq::~ChannelEq()
{
    tabs.getTabbedButtonBar().removeChangeListener (this);
    tabs.clearTabs();
}

Parameter* ChannelEq::modeParameter() const noexcept
{
    auto* strip = stripIndex >= 0 && stripIndex < Strip::count ? mixer.channels[stripIndex] : nullptr;
    return strip != nullptr && strip->eq != nullptr ? strip->eq->mode : nullptr;
}

void ChannelEq::setTabCount (int count)
{
    if (tabs.getNumTabs() == count)
        return;

    tabs.clearTabs();
    // Tabs 1 and 2 both hold geq, and the false keeps the tabs from deleting pages that are
    // members here.
    for (int t = 0; t < count; ++t)
        tabs.addTab (tabNames[t], juce::Colour (Palette::panelLight), t == 0 ? (juce::Component*) &peq : &geq, false);
}

void ChannelEq::showChannel (int index)
{
    stripIndex = index;
    auto* strip = index >= 0 && index < Strip::count ? mixer.channels[index] : nullptr;
    const bool hasEq = strip != nullptr && strip->eq != nullptr;
    auto* mode = modeParameter();

    // No EQ gives no tabs, an EQ without a mode gives PEQ alone, and one with a mode gives all
    // three.
    setTabCount (! hasEq ? 0 : mode != nullptr ? 3 : 1);
    // The false keeps this from being reported as a tab choice, which would write the mode back.
    if (mode != nullptr)
        tabs.getTabbedButtonBar().setCurrentTabIndex (mode->getIndex(), false);

    peq.showStrip (hasEq ? index : -1);
    if (mode != nullptr)
        geq.showStrip (index);
    else
        geq.followAnalyser(); // out of the tabs, it lets the analyser go
}

void ChannelEq::refreshAll()
{
    showChannel (local.chan->selidx->getIndex());
}

void ChannelEq::changeListenerCallback (juce::ChangeBroadcaster*)
{
    const int tab = tabs.getCurrentTabIndex();
    if (auto* mode = modeParameter())
        mode->setIndex (tab);
    if (tab == 0)
        peq.showStrip (stripIndex);
}

void ChannelEq::recordArrived (const ChangeMessage& m)
{
    auto* mode = modeParameter();
    if (mode != nullptr && m.parameter() == mode && tabs.getNumTabs() > mode->getIndex())
        tabs.getTabbedButtonBar().setCurrentTabIndex (mode->getIndex(), false);

    peq.handleChange (m);
    geq.handleChange (m);
}

void ChannelEq::resized()
{
    tabs.setBounds (getLocalBounds());
}

} // namespace orva
