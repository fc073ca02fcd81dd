/*
 * Hosts the snapshot control in a one-tab page and passes changes on to it. Each incoming change
 * goes to the control as a snapshot change, a layout change or a possible scope change, and a
 * layout change also resizes the window around the page.
 */
#include "SceneModule.h"

#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/MixerRoot.h"
#include "model/NodeKind.h"
#include "model/Parameter.h"
#include "model/SnapshotStore.h"

namespace orva
{

SceneModule::SceneModule (MixerRoot& m, EditorState& local, QuestionBox& questions, std::function<bool()> isConnected)
    : Page ("Snapshots"), mixer (m), control (m, local, questions, std::move (isConnected))
{
    control.addControlsTo (controls);
    tabs.setTabBarDepth (tabDepth);
    tabs.setOutline (0);
    // The control is a member of this page, so false keeps the tab component from deleting it.
    tabs.addTab ("Snapshots", juce::Colour (Palette::dialog), &control, false);
    addAndMakeVisible (tabs);
    // With the control at 536 high this gives 716 by 564.
    setSize (fullWidth - 4, control.getHeight() + tabDepth + 4);
}

SceneModule::~SceneModule()
{
    tabs.clearTabs();
}

void SceneModule::recordArrived (const ChangeMessage& m)
{
    if (m.nodeKind() == NodeKind::snapshots)
        control.snapshotChanged (m.parameter());
    else if (m.parameter() == mixer.localPrefs->snapcompact)
    {
        control.compactChanged();
        fitWindowToLayout();
    }
    else if (m.parameter() != nullptr)
        control.scopeChanged (m.parameter());
}

void SceneModule::fitWindowToLayout()
{
    // The window keeps its place and takes the standard size of the layout.
    if (auto* window = findParentComponentOfClass<juce::DocumentWindow>())
    {
        // Without a window around the page, as before it is shown, there is nothing to resize.
        const bool compact = isOn (mixer.localPrefs->snapcompact);
        window->setSize (compact ? compactWidth : fullWidth, compact ? compactHeight : fullHeight);
    }
}

void SceneModule::refreshAll()
{
    Page::refreshAll();
    control.compactChanged();
    // The group toggles are bound to no parameter, so they are worked out anew here.
    control.refreshAllToggles();
    // The window opens on the snapshot the mixer holds as current.
    control.snapshotChanged (mixer.snap->index);
}

void SceneModule::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelLight));
}

void SceneModule::resized()
{
    tabs.setBounds (getLocalBounds().reduced (2));
}

} // namespace orva
