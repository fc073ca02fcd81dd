#pragma once

#include "ChannelStrip.h"
#include "StripOwner.h"
#include "controls/Page.h"
#include "controls/gMeter.h"
#include "controls/iButton.h"
#include "controls/xButton.h"
#include "controls/xFader.h"
#include "controls/xTextbox.h"
#include "editors/Cdyngraph.h"
#include "editors/CeqCurve.h"
#include "editors/GeqGraph.h"
#include "model/ChangeMessage.h"

#include <array>
#include <functional>
#include <memory>

namespace orva
{

class Cchannel;
class Clocal;
class Cparam;
class Croot;
class QuestionBox;

/** The column at the right edge of the main window: the master strip and
    the layer that every fader shows, the EQ and compressor of the layer's
    bus, DCA, mute-group and automix switches, "Clr Solo", the buttons that
    open the utility windows, save, load, copy and paste for the visible
    channel page and, while a mixer is connected, the snapshot and recorder
    rows. It also carries out a change of the GUI scale.

    The layer (busmaster) is the one choice behind the master strip and the
    channel faders: a bus or effect send puts the sends to it on the faders,
    "Main LR" the channels' own faders, a DCA the DCA's fader on the master.
*/
class MainSection : public Page,
                    public juce::Button::Listener,
                    public StripOwner
{
public:
    static constexpr int width = 166, height = 712;
    static constexpr int layerCount = 15;
    static constexpr int mainLayer = 10, firstDcaLayer = 11;
    static constexpr int layerButtonCount = layerCount, muteGroupCount = 4, fxCount = 4, transportCount = 5;

    /** What the section asks of the rest of the editor. */
    struct Links
    {
        std::function<bool()> isConnected;
        /** A meter stream for the selected channel, and its end. */
        std::function<void (int slot)> subscribe, unsubscribe;
        /** Utility windows by their entry in /-localprefs/windows. */
        std::function<bool (int entry)> isWindowOpen;
        std::function<void (int entry, bool open)> showWindow;
        std::function<void (bool forget)> closeAllWindows;
        std::function<void()> setStandardSizes;
        /** The fader section's tabs. */
        std::function<void (int tab)> selectTab;
        std::function<int()> visibleTab;
        /** The tab handler without a button: the visible tab is shown afresh. */
        std::function<void()> resetTabs;
        /** Save (0) or load (1) what fits the channel page tab. */
        std::function<void (int mode, int tab)> saveOrLoad;
        /** Copy of the selected channel, and the paste selector at a button. */
        std::function<void (int channel)> copyChannel;
        std::function<void (int channel, juce::Component& at)> showPasteSelector;
        /** The window selector and GUI scale selector at a button. */
        std::function<void (juce::Component& at)> showUtilitySelector, showScaleSelector;
        QuestionBox* questions = nullptr;
    };

    /** Tabs of the fader section that the section selects or reads. */
    enum Tab { mixerTab = 0, channelTab = 1, eqTab = 4, compTab = 5, fxTab = 8 };

    MainSection (Croot& mixer, Clocal& local, Links links);
    ~MainSection() override;

    /** Layer 0..14: buses 1..6, effect sends 1..4, main LR, DCAs 1..4. */
    void selectLayer (int layer);
    int getLayer() const noexcept { return layer; }
    /** The strip index the master shows: 21..31, or 32..35 for a DCA. */
    int targetIndex() const noexcept { return layer + 21; }

    /** A transport button 0..4: stop, play, rewind, fast forward, record. */
    void transport (int button);
    /** Save (0) or load (1) for the channel page in view; saving forgets
        what Copy took. */
    void saveOrLoad (int mode);
    void stepSnapshot (int step);
    /** Asks, then recalls the snapshot the row shows. */
    void loadSnapshot();

    /** The channel Copy remembered; -1 for none. */
    int getCopiedChannel() const noexcept { return copiedChannel; }

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    Croot& getMixer() noexcept override { return mixer; }
    Clocal& getLocal() noexcept override { return local; }
    BoundControlList& getStripControls() noexcept override { return controls; }

    //==============================================================================
    // For tests and the timed tool: the section's parts by their roles.
    ChannelStrip& getMasterStrip() noexcept { return *master; }
    /** "Setup", "In/Out", "Utility", "Resize"; "Save", "Load", "Copy", "Paste". */
    iButton& getWindowButton (int i) noexcept { return windowButtons[(size_t) i]; }
    iButton& getPageButton (int i) noexcept { return pageButtons[(size_t) i]; }
    xButton& getLayerButton (int layer) noexcept { return layerButtons[(size_t) layer]; }
    xButton& getMuteGroupButton (int k) noexcept { return muteGroupButtons[(size_t) k]; }
    xButton& getAutomixButton (int k) noexcept { return automixButtons[(size_t) k]; }
    xButton& getAutomixIndicator (int k) noexcept { return automixIndicators[(size_t) k]; }
    xButton& getClearSoloButton() noexcept { return clearSolo; }
    xButton& getEqButton() noexcept { return eqButton; }
    xButton& getCompButton() noexcept { return compButton; }
    xFader& getPanFader() noexcept { return pan; }
    CeqCurve& getEqThumbnail() noexcept { return eqThumbnail; }
    GeqGraph& getGeqThumbnail() noexcept { return geqThumbnail; }
    Cdyngraph& getDynThumbnail() noexcept { return dynThumbnail; }
    gMeter& getReductionMeter() noexcept { return reductionMeter; }
    iButton& getTransportButton (int k) noexcept { return transportButtons[(size_t) k]; }
    xTextbox& getSnapshotName() noexcept { return snapshotName; }
    xTextbox& getTapeFile() noexcept { return tapeFile; }
    xFader& getTapePosition() noexcept { return tapePosition; }
    bool showsSnapshotRow() const noexcept { return snapshotRowShown; }
    bool showsRecorderRow() const noexcept { return recorderRowShown; }

    /** Default texts of the layer buttons. */
    static const char* layerText (int layer) noexcept;

    /** A Ctrl-click or a right-click: the second meaning of a button. */
    static bool isAlternateClick();

protected:
    /** Every record after the bound controls were refreshed: the layer, the
        thumbnails, the rows, the windows, the GUI scale and the meters. */
    void recordArrived (const ChangeMessage& message) override;

private:
    /** The column's EQ and compressor switches: a plain click toggles, an
        alternate click opens the editor page instead. */
    struct ColumnSwitch : xButton
    {
        bool mayToggle (const Cparam&) const override { return ! isAlternateClick(); }
    };

    Cchannel* target() const noexcept;
    bool isConnected() const;

    void bindColumn();
    void refreshThumbnails();
    void refreshLayerButtons();
    void refreshLayerName (int layer);
    void refreshClearSolo();
    void refreshSnapshotRow();
    void refreshTapeState();
    void refreshTapeFile();
    void refreshTapeTimes();
    void refreshWindowButtons();
    void refreshRows();

    void layerClicked (int layer);
    void clearSolos();
    void copyClicked();
    void pasteClicked();
    void windowClicked (int entry);
    void handleMeters (const ChangeMessage& message);
    void handleLocal (const ChangeMessage& message);
    void handlePreference (const ChangeMessage& message);
    void closeWindowsOnRequest();
    void applyGuiScale();
    void announceBusNames();

    Croot& mixer;
    Clocal& local;
    Links links;

    // Window and page buttons, in the order of their row.
    std::array<iButton, 4> windowButtons;
    std::array<iButton, 4> pageButtons;

    iButton snapshotButton;
    xTextbox snapshotName { "snapshot name" };
    xButton previousSnapshot, nextSnapshot, loadSnapshotButton;
    juce::Label snapshotNumber;

    iButton recorderButton;
    xTextbox tapeFile { "tape file" };
    xFader tapePosition { xFader::horizontal };
    std::array<iButton, transportCount> transportButtons;

    ColumnSwitch eqButton, compButton;
    CeqCurve eqThumbnail;
    GeqGraph geqThumbnail;
    Cdyngraph dynThumbnail;
    gMeter reductionMeter { gMeter::smallReduction30 };
    xFader pan { xFader::horizontal };

    std::array<xButton, layerButtonCount> layerButtons;
    std::array<xButton, muteGroupCount> muteGroupButtons;
    std::array<xButton, 2> automixButtons, automixIndicators;
    xButton clearSolo;
    std::array<xButton, fxCount> fxWindowButtons;
    std::unique_ptr<ChannelStrip> master;

    int layer = mainLayer;
    int copiedChannel = -1;
    bool snapshotRowShown = false, recorderRowShown = false;
    int tapeState = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainSection)
};

} // namespace orva
