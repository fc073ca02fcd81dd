/*
 * Builds the section's parts, places them, and keeps them current from the change records handed
 * to recordArrived. Meter records go straight to the master column. Local changes refresh the undo
 * buttons and the column first, then are sorted by node kind to the layer names, the snapshot and
 * recorder rows, handleLocal or handlePreference. A layer enters by selectLayer alone, which keeps
 * the member, the busmaster parameter, the lit button and the column in step, whether a click,
 * start-up or a change of the parameter asked for it.
 */
#include "MainSection.h"

#include "SectionLooks.h"
#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/EditorState.h"
#include "model/MixerActions.h"
#include "model/MixerConfig.h"
#include "model/MixerRoot.h"
#include "model/MixerStatus.h"
#include "model/NodeKind.h"
#include "model/Parameter.h"
#include "model/SavedWindowState.h"
#include "model/SetupPageState.h"
#include "model/SnapshotPageState.h"
#include "model/Strip.h"
#include "model/TapeStatus.h"

#include <algorithm>

namespace orva
{

namespace
{
    using L = LayerSelector;

    // Left edges of the mute group buttons, 27 apart: a button 24 wide placed at 8 ends at 32 and
    // leaves 3 pixels before the next at 35. There must be one entry for each of muteGroupCount.
    constexpr int groupColumns[] = { 8, 35, 62, 89 };
}

// newLinks is moved from by the third initialiser, so the parts take their links out of the
// member. That works because links is declared ahead of the parts, and members are built in the
// order of their declaration.
MainSection::MainSection (MixerRoot& m, EditorState& l, Links newLinks)
    : Page ("MainSection"),
      mixer (m),
      local (l),
      links (std::move (newLinks)),
      windowButtons (*m.localPrefs, links.windows),
      pageButtons (l, links.page),
      snapshotRow (m, l, links.snapshots),
      undoButtons (links.undo),
      recorderRow (m, links.recorder),
      column (m, l, controls, links.column),
      layers (m, l, [this] (int chosen) { selectLayer (chosen); }),
      effectWindowButtons (*m.localPrefs, links.effects)
{
    addAndMakeVisible (undoButtons);
    addAndMakeVisible (windowButtons);
    addAndMakeVisible (pageButtons);
    // The snapshot and recorder rows appear only while a mixer is connected.
    addChildComponent (snapshotRow);
    addChildComponent (recorderRow);
    addAndMakeVisible (column);
    addAndMakeVisible (layers);

    for (int k = 0; k < muteGroupCount; ++k)
    {
        auto& b = muteGroupButtons[(size_t) k];
        b.setButtonText (juce::String (k + 1));
        SectionLooks::setColours (b, Palette::buttonOff, Palette::muteGroupOn, Palette::text, Palette::muteGroupOn);
        b.bind (mixer.config->muteGroups[k]);
        addAndMakeVisible (b);
    }

    // Both arrays run X, then Y, the order of automixButtons and automixIndicators, so one k picks
    // the switch, its enable and its lock together.
    Parameter* const enables[] = { mixer.config->amixEnableX, mixer.config->amixEnableY };
    Parameter* const locks[] = { mixer.config->amixLockX, mixer.config->amixLockY };
    for (int k = 0; k < 2; ++k)
    {
        automixButtons[(size_t) k].setButtonText (k == 0 ? "X" : "Y");
        automixButtons[(size_t) k].bind (enables[k]);
        automixIndicators[(size_t) k].bind (locks[k]);
        addAndMakeVisible (automixButtons[(size_t) k]);
        addAndMakeVisible (automixIndicators[(size_t) k]);
    }

    clearSolo.setButtonText ("Clr Solo");
    SectionLooks::setColours (clearSolo, Palette::buttonOff, Palette::stripSoloText, Palette::text, Palette::stripSoloText);
    clearSolo.bind (mixer.action->clearsolo);
    clearSolo.setClickAction ([this] { clearSolos(); });
    addAndMakeVisible (clearSolo);
    addAndMakeVisible (effectWindowButtons);

    // The column put its own switches and pan into this list while it was built, so only the
    // section's other controls are added here.
    for (auto& b : muteGroupButtons)
        controls.add (b);
    for (int k = 0; k < 2; ++k)
        controls.add (automixButtons[(size_t) k], automixIndicators[(size_t) k]);
    controls.add (snapshotRow.getWindowButton(), recorderRow.getWindowButton(), clearSolo);
    for (int k = 0; k < EffectWindowButtons::count; ++k)
        controls.add (effectWindowButtons.getButton (k));

    setOpaque (true);
    // A change of size calls resized at once, so by now the children are built and added.
    setSize (width, height);

    // The first layer comes from the stored parameter. This call also gives the column its first
    // real layer: until then its own is -1.
    selectLayer (local.busmaster->getIndex());
}

MainSection::~MainSection()
{
}

// Reads the modifiers and mouse buttons as they are now, not those of a stored event, so the
// answer belongs to a click only while that click is being handled.
bool MainSection::isAlternateClick()
{
    const auto mods = juce::ModifierKeys::getCurrentModifiers();
    return mods.isCtrlDown() || mods.isPopupMenu();
}

// An empty link counts as not connected, so the section also works when nobody supplies one.
bool MainSection::isConnected() const
{
    return links.isConnected && links.isConnected();
}

//==============================================================================
void MainSection::selectLayer (int newLayer)
{
    // Out-of-range layers are clamped, so 20 becomes 14, and the clamped value is written back to
    // the parameter. The member is set before the parameter so that the record of this write finds
    // both equal in handleLocal and does not select again.
    layer = juce::jlimit (0, L::layerCount - 1, newLayer);
    if (local.busmaster->getIndex() != layer)
        local.busmaster->setIndex (layer);

    layers.show (layer);
    // The column decides about the DCA meter stream by reading busmaster, so the parameter must
    // already hold the new layer. Going from DCA layer 12 to bus layer 3 with the old value still
    // there would keep the stream running.
    column.showLayer (layer);
    repaint();
}

bool MainSection::ClearSoloSwitch::shows (const Parameter& p) const noexcept
{
    const auto& solos = mixer.stat->soloSwitches;
    return TextSwitch::shows (p) || std::find (std::begin (solos), std::end (solos), &p) != std::end (solos);
}

// The bound parameter is ignored: the light follows the solo switches, so the clear-solo action
// standing at 1 does not light it. The free isOn needs its namespace here because this method
// hides it.
bool MainSection::ClearSoloSwitch::isOn (const Parameter&) const
{
    const auto& solos = mixer.stat->soloSwitches;
    return std::any_of (std::begin (solos), std::end (solos), [] (const Parameter* p) { return orva::isOn (p); });
}

void MainSection::refreshWindowButtons()
{
    windowButtons.refresh();
}

void MainSection::refreshRows()
{
    const bool connected = isConnected();
    const int model = mixer.modelClass.load();
    snapshotRow.setVisible (connected);
    // The recorder row needs both a connection and model class 2 or 3. With class 1 connected,
    // only the snapshot row shows.
    recorderRow.setVisible (connected && (model == 2 || model == 3));

    resized();
    repaint();
}

void MainSection::clearSolos()
{
    if (isConnected())
    {
        // The mixer clears its solos and reports each; the switch goes back
        // to 0 by itself, so a second press must still reach it.
        auto* clear = mixer.action->clearsolo;
        if (clear->getIndex() == 1)
            clear->announce();
        else
            clear->setIndex (1);
        return;
    }

    // With no mixer to carry out the action, each solo switch is set to 0 here instead.
    for (auto* solo : mixer.stat->soloSwitches)
        solo->setIndex (0);
}

//==============================================================================
void MainSection::recordArrived (const ChangeMessage& m)
{
    // The store is zeroed (0 dB) as the connection ends: nothing to show then.
    if (m.type() == ChangeType::meters)
    {
        if (isConnected())
            column.showMeters (m);
        return;
    }
    if (m.type() != ChangeType::localChange)
        return;

    // Every edit may give undo a step, and every undo one to redo.
    undoButtons.refresh();
    // The column sorts records for itself, so it gets every local change, whatever its node kind.
    column.follow (m);

    switch (m.nodeKind())
    {
        case NodeKind::channelConfig:
            // Turns a strip index back into a layer, the reverse of MasterColumn::targetIndex:
            // strip 23 is layer 2. Main LR stays outside the range, so a change to its
            // configuration renames no button.
            if (m.nodeId() >= Strip::firstBus && m.nodeId() < Strip::mainLR)
                layers.refreshName (m.nodeId() - Strip::firstBus);
            break;
        case NodeKind::snapshots:
            snapshotRow.refresh();
            break;
        case NodeKind::tape:
            followTape (m);
            break;
        case NodeKind::status:
            if (m.parameter() == mixer.stat->usbmounted)
                recorderRow.refreshFile();
            break;
        case NodeKind::localGroup:
            handleLocal (m);
            break;
        case NodeKind::localPrefs:
            handlePreference (m);
            break;
        default:
            break;
    }
}

// A tape parameter that is neither the state nor the file is taken as a time.
void MainSection::followTape (const ChangeMessage& m)
{
    auto* p = m.parameter();
    if (p == mixer.stat->tape->state)
        recorderRow.refreshState();
    else if (p == mixer.stat->tape->file)
        recorderRow.refreshFile();
    else
        recorderRow.refreshTimes();
}

void MainSection::handleLocal (const ChangeMessage& m)
{
    auto* p = m.parameter();

    if (p == local.status)
    {
        // recordArrived drops meter records once the connection is gone, so without this reset the
        // last levels would stay on the strip.
        if (! isConnected())
            column.resetMeters();
        refreshRows();
    }
    else if (p == local.scenes->number)
    {
        snapshotRow.refresh();
    }
    else if (p == local.setup->closewindows)
    {
        if (p->getIndex() != 0)
        {
            // The parameter works as a trigger. It goes back to 0 before the windows close, so
            // setting it to 1 later is a change again; the record of the 0 is ignored by the test
            // above.
            p->setIndex (0);
            if (links.closeAllWindows)
                links.closeAllWindows (*this);
        }
    }
    else if (p == local.busmaster && p->getIndex() != layer)
    {
        // Reached when something other than selectLayer has changed the parameter.
        selectLayer (p->getIndex());
    }
}

void MainSection::handlePreference (const ChangeMessage& m)
{
    auto* p = m.parameter();
    auto& prefs = *mixer.localPrefs;

    if (p == prefs.guiscale)
    {
        if (links.applyGuiScale)
            links.applyGuiScale (*this);
        refreshWindowButtons();
    }
    else if (p == prefs.busnames)
    {
        layers.announceBusNames();
    }
    else if (p == prefs.xmodel)
    {
        // The pages before this one reached the record before their class
        // changed: the visible one still shows the old class's head amps
        // and USB returns.
        if (links.refreshVisiblePage)
            links.refreshVisiblePage();
        // The recorder row depends on the model class, so its visibility is decided again.
        refreshRows();
    }
    else
    {
        for (auto* w : prefs.windowStates)
            if (p == w->actpage)
                refreshWindowButtons();
    }
}

//==============================================================================
void MainSection::paint (juce::Graphics& g)
{
    // The section is declared opaque, so every pixel of it has to be filled here.
    g.fillAll (juce::Colour (Palette::panelGroove));
    g.setColour (juce::Colour (Palette::text));

    using SectionLooks::drawHeading;
    drawHeading (g, "AUTO MIX", 5, 254, 112, 16, 12.0f);
    drawHeading (g, "Active", 42, 272, 36, 22, 10.0f);
    drawHeading (g, "Last Gate", 31, 296, 59, 16, 10.0f);
    drawHeading (g, "DCA GROUPS", 5, 314, 112, 16, 12.0f);
    drawHeading (g, "Select", 8, 405, 105, 15, 11.0f);
    // Placed from the bottom edge like the buttons below it: at a height of 712 the heading covers
    // 655 to 668, and the mute group buttons begin at 668.
    drawHeading (g, "MUTE GROUPS", 5, getHeight() - 57, 112, 13, 12.0f);
}

void MainSection::resized()
{
    const int w = getWidth(), h = getHeight();

    undoButtons.setTopLeftPosition ((w - UndoButtons::width) / 2, 9);
    windowButtons.setTopLeftPosition (0, 36);
    pageButtons.setTopLeftPosition (0, 88);
    snapshotRow.setTopLeftPosition (5, 140);
    recorderRow.setTopLeftPosition (5, 192);

    automixButtons[0].setBounds (20, 272, 22, 22);
    automixButtons[1].setBounds (78, 272, 22, 22);
    automixIndicators[0].setBounds (19, 298, 12, 12);
    automixIndicators[1].setBounds (90, 298, 12, 12);

    layers.setTopLeftPosition (8, 332);
    for (int k = 0; k < muteGroupCount; ++k)
        muteGroupButtons[(size_t) k].setBounds (groupColumns[k], h - 44, 24, 24);
    // "Clr Solo" and the effect window buttons are placed within the layer selector's area, which
    // spans 8 to 113 across and 332 to 656 down. They were added after it, so they stand in front
    // of it and get the clicks.
    clearSolo.setBounds (26, 381, 70, 24);
    effectWindowButtons.setTopLeftPosition (48, 540);

    column.setBounds (w - MasterColumn::width, 249, MasterColumn::width, h - 249);
}

} // namespace orva
