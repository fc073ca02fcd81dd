#pragma once

#include "EffectWindowButtons.h"
#include "LayerSelector.h"
#include "MasterColumn.h"
#include "PageButtons.h"
#include "RecorderRow.h"
#include "SnapshotRow.h"
#include "UndoButtons.h"
#include "WindowButtons.h"
#include "controls/Page.h"
#include "controls/TextSwitch.h"
#include "model/ChangeMessage.h"

#include <array>
#include <functional>

namespace orva
{

class EditorState;
class MixerRoot;

/** The column at the right edge of the main window, laid out from its
    parts: the window and page buttons, the snapshot and recorder rows (while
    a mixer is connected), the automix, DCA and mute group switches, "Clr
    Solo", the layer buttons with the effect windows' buttons, and the master
    column. It routes each change record to the part that shows it.

    The layer (busmaster) is the one choice behind the master strip and the
    channel faders: a bus or effect send puts the sends to it on the faders,
    "Main LR" the channels' own faders, a DCA the DCA's fader on the master.
*/
class MainSection : public Page
{
public:
    static constexpr int width = 166, height = 712;
    static constexpr int muteGroupCount = 4;

    /** What the section and its parts ask of the rest of the editor. */
    struct Links
    {
        std::function<bool()> isConnected;
        MasterColumn::Links column;
        WindowButtons::Links windows;
        PageButtons::Links page;
        SnapshotRow::Links snapshots;
        RecorderRow::Links recorder;
        EffectWindowButtons::Links effects;
        UndoButtons::Links undo;
        /** The GUI scale preference changed: the windows take it, starting
            with the one that shows the section. */
        std::function<void (juce::Component& shown)> applyGuiScale;
        /** Every utility window closed and forgotten, the window that shows
            the section back to its design size at scale 1. */
        std::function<void (juce::Component& shown)> closeAllWindows;
        /** The fader section's visible page shown afresh. */
        std::function<void()> refreshVisiblePage;
    };

    MainSection (MixerRoot& mixer, EditorState& local, Links links);
    ~MainSection() override;

    /** Layer 0..14: buses 1..6, effect sends 1..4, main LR, DCAs 1..4. */
    void selectLayer (int layer);
    int getLayer() const noexcept { return layer; }

    void paint (juce::Graphics&) override;
    void resized() override;

    /** A Ctrl-click or a right-click: the second meaning of a button. */
    static bool isAlternateClick();

    //==============================================================================
    // The parts, for the keys, tests and the timed tool.
    MasterColumn& getMasterColumn() noexcept { return column; }
    WindowButtons& getWindowButtons() noexcept { return windowButtons; }
    PageButtons& getPageButtons() noexcept { return pageButtons; }
    LayerSelector& getLayers() noexcept { return layers; }
    SnapshotRow& getSnapshotRow() noexcept { return snapshotRow; }
    UndoButtons& getUndoButtons() noexcept { return undoButtons; }
    RecorderRow& getRecorderRow() noexcept { return recorderRow; }
    EffectWindowButtons& getEffectWindowButtons() noexcept { return effectWindowButtons; }
    TextSwitch& getMuteGroupButton (int k) noexcept { return muteGroupButtons[(size_t) k]; }
    TextSwitch& getAutomixButton (int k) noexcept { return automixButtons[(size_t) k]; }
    TextSwitch& getAutomixIndicator (int k) noexcept { return automixIndicators[(size_t) k]; }
    TextSwitch& getClearSoloButton() noexcept { return clearSolo; }
    bool showsSnapshotRow() const noexcept { return snapshotRow.isVisible(); }
    bool showsRecorderRow() const noexcept { return recorderRow.isVisible(); }

protected:
    /** Every record after the bound controls were refreshed. */
    void recordArrived (const ChangeMessage& message) override;

private:
    bool isConnected() const;

    void refreshWindowButtons();
    void refreshRows();
    void clearSolos();
    void followTape (const ChangeMessage& message);
    void handleLocal (const ChangeMessage& message);
    void handlePreference (const ChangeMessage& message);

    MixerRoot& mixer;
    EditorState& local;
    Links links;

    WindowButtons windowButtons;
    PageButtons pageButtons;
    SnapshotRow snapshotRow;
    UndoButtons undoButtons;
    RecorderRow recorderRow;
    MasterColumn column;
    LayerSelector layers;
    std::array<TextSwitch, muteGroupCount> muteGroupButtons;
    std::array<TextSwitch, 2> automixButtons, automixIndicators;
    /** "Clr Solo": bound to the mixer's clear-solo action, lit while any
        solo is on, so every solo's record refreshes it. */
    struct ClearSoloSwitch : TextSwitch
    {
        explicit ClearSoloSwitch (MixerRoot& m) : mixer (m) {}
        bool shows (const Parameter& p) const noexcept override;

    protected:
        bool isOn (const Parameter&) const override;

    private:
        MixerRoot& mixer;
    };
    ClearSoloSwitch clearSolo { mixer };
    EffectWindowButtons effectWindowButtons;

    int layer = LayerSelector::mainLayer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainSection)
};

} // namespace orva
