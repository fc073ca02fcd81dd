#pragma once

#include "ChannelStrip.h"
#include "StripOwner.h"
#include "controls/LevelMeter.h"
#include "controls/LinearFader.h"
#include "controls/TextSwitch.h"
#include "graphs/DynamicsCurveView.h"
#include "graphs/EqCurveView.h"
#include "graphs/GeqGraph.h"
#include "model/MeterStream.h"

#include <functional>
#include <memory>

namespace orva
{

class BoundControlList;
class ChangeMessage;
class EditorState;
class MixerRoot;
class Parameter;
class Strip;

/** The master column at the section's right edge: the strip of the layer
    chosen (a bus, an effect send, the main LR or a DCA) under the thumbnails
    of its EQ and compressor, the switches laid over them and its pan, framed
    in the accent while that strip is selected. */
class MasterColumn : public juce::Component,
                     public juce::Button::Listener,
                     public StripOwner
{
public:
    static constexpr int width = ChannelStrip::width;

    struct Links
    {
        std::function<bool()> isConnected;
        /** A meter stream for the strip shown, and its end. */
        std::function<void (MeterStream)> subscribe, unsubscribe;
        /** Utility windows by their entry in /-localprefs/windows. */
        std::function<bool (int entry)> isWindowOpen;
        /** The editor pages an alternate click on a switch opens. */
        std::function<void()> showEqPage, showCompressorPage;
    };

    /** The column's bound controls, the strip's among them, go to controls. */
    MasterColumn (MixerRoot& mixer, EditorState& local, BoundControlList& controls, Links links);
    ~MasterColumn() override;

    /** Whether anything shows DCA meters: the column with a DCA layer, or
        one of the utility windows with DCA strips. A window that stops
        showing them ends the stream only when this says no. */
    static bool dcaMetersWanted (const EditorState& local, const std::function<bool (int entry)>& isWindowOpen);

    /** Binds the column to layer 0..14 and asks for the meters it shows. */
    void showLayer (int layer);
    /** The strip index shown: 21..31, or 32..35 for a DCA. */
    int targetIndex() const noexcept { return layer + 21; }

    /** Every local change after the bound controls were refreshed. */
    void follow (const ChangeMessage& message);
    void showMeters (const ChangeMessage& message);
    /** The connection ended: the meters fall. */
    void resetMeters();

    ChannelStrip& getStrip() noexcept { return *strip; }
    TextSwitch& getEqButton() noexcept { return eqButton; }
    TextSwitch& getCompButton() noexcept { return compButton; }
    LinearFader& getPanFader() noexcept { return pan; }
    EqCurveView& getEqThumbnail() noexcept { return eqThumbnail; }
    GeqGraph& getGeqThumbnail() noexcept { return geqThumbnail; }
    DynamicsCurveView& getDynThumbnail() noexcept { return dynThumbnail; }
    LevelMeter& getReductionMeter() noexcept { return reductionMeter; }

    MixerRoot& getMixer() noexcept override { return mixer; }
    EditorState& getLocal() noexcept override { return local; }
    BoundControlList& getStripControls() noexcept override { return controls; }

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    /** The column's EQ and compressor switches: a plain click toggles, an
        alternate click opens the editor page instead. */
    struct ColumnSwitch : TextSwitch
    {
        bool mayToggle (const Parameter&) const override;
    };

    Strip* target() const noexcept;
    void bind();
    void refreshThumbnails();
    void askForDcaMeters();

    MixerRoot& mixer;
    EditorState& local;
    BoundControlList& controls;
    Links links;

    ColumnSwitch eqButton, compButton;
    EqCurveView eqThumbnail;
    GeqGraph geqThumbnail;
    DynamicsCurveView dynThumbnail;
    LevelMeter reductionMeter { LevelMeter::Type::smallReduction30 };
    LinearFader pan { LinearFader::FaderKind::horizontal };
    std::unique_ptr<ChannelStrip> strip;
    int layer = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MasterColumn)
};

} // namespace orva
