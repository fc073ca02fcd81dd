#pragma once

#include "controls/FaderScale.h"
#include "controls/LinearFader.h"
#include "controls/Page.h"
#include "controls/RadioButtonRow.h"
#include "controls/TickBox.h"
#include "controls/ValueSelector.h"
#include "graphs/RtaCurve.h"
#include "model/MeterStream.h"

#include <array>
#include <functional>

namespace orva
{

class MixerRoot;
class EditorState;
class Parameter;

/** The real-time analyser's window: the mixer's spectrum of one source as
    bars with held peaks or as a spectrograph, its source and detector, the
    display range and gain (by hand or automatic), and the settings of the
    EQ editors' overlays.

    The analyser stream runs only while the window is open: opening asks the
    connected mixer for it, closing gives it back. The page's values start
    empty at each opening; the curve keeps its peaks and gain across them.
*/
class RtaPage : public Page
{
public:
    struct Links
    {
        std::function<bool()> isConnected;
        std::function<void (MeterStream)> subscribe;
        std::function<void (MeterStream)> unsubscribe;
    };

    /** The source list's entries: "Selected Ch", then the mixer's 33 sources. */
    static const juce::StringArray& sourceNames();

    RtaPage (MixerRoot& mixer, EditorState& local, Links links);

    void windowOpened() override;
    void windowClosed() override;
    void refreshAll() override;
    void resized() override;
    void paint (juce::Graphics&) override;

    RtaCurve& getCurve() noexcept { return curve; }
    juce::ComboBox& getSourceList() noexcept { return sourceList; }
    RadioButtonRow& getPositionButtons() noexcept { return position; }
    TickBox& getSpectrographSwitch() noexcept { return spectrograph; }
    /** The mixer source the local setting asks for: the selected strip when it follows the selection. */
    int wantedSource() const;

    /** The window's standard size, and the least it may be made: small
        enough to keep beside the mixer, the compact one for the curve alone. */
    static constexpr int windowWidth = 780, windowHeight = 424;
    static constexpr int minWidth = 680, minHeight = 240, compactMinWidth = 300, compactMinHeight = 100;

private:
    void recordArrived (const ChangeMessage&) override;
    void paintAxisLabels (juce::Graphics&, juce::Rectangle<int> curveArea) const;

    // Which parts of the layout the page's size leaves room for.
    bool showsColumn = true, showsFaders = true, showsOverlayRows = true;
    void configureCurve();
    void bindGainFader();
    void applySource();
    void showSource();
    void showLabel();
    void takeGain (double db);
    bool rangeIs60() const;

    MixerRoot& mixer;
    EditorState& local;
    Links links;
    std::array<int16_t, RtaCurve::bandCount> values {};

    RtaCurve curve;
    juce::ComboBox sourceList { "rta source" };
    RadioButtonRow position { { "Pre", "Post" }, false, 41 };
    RadioButtonRow detector { { "Peak", "RMS" }, false, 42 };
    RadioButtonRow range { { "30 dB", "60 dB" }, false, 43 };
    LinearFader decay, peakHold, gainFader;
    FaderScale decayScale { FaderScale::Style::ownLabels }, holdScale { FaderScale::Style::ownLabels },
        gainScale { FaderScale::Style::ownLabels };
    TickBox autoGain { "Auto Gain" }, spectrograph { "Spectrograph" }, soloPriority { "Solo Priority" };
    TickBox eqOverlay { "RTA" }, eqSpectrograph { "Spectrograph" }, eqPre { "Pre Eq" }, eqSource { "Use RTA Source" };
    TickBox geqOverlay { "RTA" }, geqSpectrograph { "Spectrograph" }, geqPost { "Post Geq" };
    ValueSelector visibility { "EQ Overlay" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RtaPage)
};

} // namespace orva
