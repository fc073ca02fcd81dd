#pragma once

#include "ChannelStrip.h"
#include "StripOwner.h"
#include "controls/Page.h"
#include "model/MeterStream.h"
#include "controls/LevelMeter.h"
#include "controls/ImageSwitch.h"
#include "controls/TextSwitch.h"
#include "controls/LinearFader.h"
#include "controls/ValueBox.h"
#include "graphs/DynamicsCurveView.h"
#include "graphs/EqCurveView.h"
#include "graphs/GeqGraph.h"
#include "model/ChangeMessage.h"

#include <array>
#include <functional>
#include <memory>

namespace orva
{

class Strip;
class EditorState;
class Parameter;
class MixerRoot;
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
        std::function<void (MeterStream)> subscribe, unsubscribe;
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

    MainSection (MixerRoot& mixer, EditorState& local, Links links);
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

    MixerRoot& getMixer() noexcept override { return mixer; }
    EditorState& getLocal() noexcept override { return local; }
    BoundControlList& getStripControls() noexcept override { return controls; }

    //==============================================================================
    // For tests and the timed tool: the section's parts by their roles.
    ChannelStrip& getMasterStrip() noexcept { return *master; }
    /** "Setup", "In/Out", "Utility", "Resize"; "Save", "Load", "Copy", "Paste". */
    ImageSwitch& getWindowButton (int i) noexcept { return windowButtons[(size_t) i]; }
    ImageSwitch& getPageButton (int i) noexcept { return pageButtons[(size_t) i]; }
    TextSwitch& getLayerButton (int layer) noexcept { return layerButtons[(size_t) layer]; }
    TextSwitch& getMuteGroupButton (int k) noexcept { return muteGroupButtons[(size_t) k]; }
    TextSwitch& getAutomixButton (int k) noexcept { return automixButtons[(size_t) k]; }
    TextSwitch& getAutomixIndicator (int k) noexcept { return automixIndicators[(size_t) k]; }
    TextSwitch& getClearSoloButton() noexcept { return clearSolo; }
    TextSwitch& getEqButton() noexcept { return eqButton; }
    TextSwitch& getCompButton() noexcept { return compButton; }
    LinearFader& getPanFader() noexcept { return pan; }
    EqCurveView& getEqThumbnail() noexcept { return eqThumbnail; }
    GeqGraph& getGeqThumbnail() noexcept { return geqThumbnail; }
    DynamicsCurveView& getDynThumbnail() noexcept { return dynThumbnail; }
    LevelMeter& getReductionMeter() noexcept { return reductionMeter; }
    ImageSwitch& getTransportButton (int k) noexcept { return transportButtons[(size_t) k]; }
    ValueBox& getSnapshotName() noexcept { return snapshotName; }
    ValueBox& getTapeFile() noexcept { return tapeFile; }
    LinearFader& getTapePosition() noexcept { return tapePosition; }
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
    struct ColumnSwitch : TextSwitch
    {
        bool mayToggle (const Parameter&) const override { return ! isAlternateClick(); }
    };

    Strip* target() const noexcept;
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

    MixerRoot& mixer;
    EditorState& local;
    Links links;

    // Window and page buttons, in the order of their row.
    std::array<ImageSwitch, 4> windowButtons;
    std::array<ImageSwitch, 4> pageButtons;

    ImageSwitch snapshotButton;
    ValueBox snapshotName { "snapshot name" };
    TextSwitch previousSnapshot, nextSnapshot, loadSnapshotButton;
    juce::Label snapshotNumber;

    ImageSwitch recorderButton;
    ValueBox tapeFile { "tape file" };
    LinearFader tapePosition { LinearFader::horizontal };
    std::array<ImageSwitch, transportCount> transportButtons;

    ColumnSwitch eqButton, compButton;
    EqCurveView eqThumbnail;
    GeqGraph geqThumbnail;
    DynamicsCurveView dynThumbnail;
    LevelMeter reductionMeter { LevelMeter::smallReduction30 };
    LinearFader pan { LinearFader::horizontal };

    std::array<TextSwitch, layerButtonCount> layerButtons;
    std::array<TextSwitch, muteGroupCount> muteGroupButtons;
    std::array<TextSwitch, 2> automixButtons, automixIndicators;
    TextSwitch clearSolo;
    std::array<TextSwitch, fxCount> fxWindowButtons;
    std::unique_ptr<ChannelStrip> master;

    int layer = mainLayer;
    int copiedChannel = -1;
    bool snapshotRowShown = false, recorderRowShown = false;
    int tapeState = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainSection)
};

} // namespace orva
