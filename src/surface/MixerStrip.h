#pragma once

#include "controls/LevelMeter.h"
#include "controls/ImageSwitch.h"
#include "controls/TextSwitch.h"
#include "controls/LinearFader.h"
#include "controls/ValueBox.h"
#include "graphs/EqCurveView.h"
#include "graphs/DynamicsCurveView.h"
#include "graphs/GeqGraph.h"
#include "model/ChangeMessage.h"

#include <array>
#include <functional>

namespace orva
{

class BoundControlList;
class Strip;
class EditorState;
class MixerRoot;

/** One channel condensed into a 47-pixel column: input gain with polarity,
    phantom power and stereo link, thumbnails of gate, EQ and compressor with
    their gain reductions, the ten send levels and the pan.

    A plain click on a thumbnail or an input switch selects the channel and
    opens the editor tab that shows that section; a Ctrl-click or right-click
    switches the section instead. What a strip shows depends on the kind of
    strip its index names (inputs, aux, effect returns, buses, main), never
    on a class of its own. */
class MixerStrip : public juce::Component,
                   public juce::Button::Listener
{
public:
    static constexpr int width = 47, height = 370;
    static constexpr int sendCount = 10, busSends = 6, sendPans = 3;
    enum InputButton { polarity, phantom, link, inputButtonCount };
    enum Overlay { gateOverlay, compOverlay, eqOverlay, overlayCount };

    /** The whole column, or the bus section's short one over a bus's
        channel strip: EQ, compressor and pan only, drawn on the section's
        own background, which marks the selected column. */
    enum class Layout { full, busColumn };
    static constexpr int busColumnHeight = 94;

    /** openTab selects a tab of the fader section. The strip's bound
        controls go into the page's list. */
    MixerStrip (MixerRoot& mixer, EditorState& local, BoundControlList& controls, int index,
                std::function<void (int tab)> openTab, Layout layout = Layout::full);
    ~MixerStrip() override;

    int getIndex() const noexcept { return index; }

    /** Binds and shows every member for the current state of the tree. */
    void refreshStrip();
    /** The EQ thumbnail from the strip's bands and low cut again. */
    void refreshEq();
    /** A change record of this strip or of what it depends on, after the
        page refreshed the bound controls it names. */
    void handleMessage (const ChangeMessage& m);
    /** Values of the gain-reduction meter stream. */
    void updateMeters (const int16_t* values);

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    LinearFader& getGainBar() noexcept { return gain; }
    ValueBox& getValueBox() noexcept { return valueBox; }
    LinearFader& getSendBar (int s) noexcept { return sends[(size_t) s]; }
    TextSwitch& getSendSwitch (int s) noexcept { return sendSwitches[(size_t) s]; }
    LinearFader& getSendPan (int k) noexcept { return pans[(size_t) k]; }
    ImageSwitch& getInputButton (InputButton b) noexcept { return inputButtons[(size_t) b]; }
    TextSwitch& getOverlay (Overlay o) noexcept { return overlays[(size_t) o]; }
    LinearFader& getPan() noexcept { return pan; }
    EqCurveView& getEqThumbnail() noexcept { return eqThumbnail; }
    GeqGraph& getGeqThumbnail() noexcept { return geqThumbnail; }
    DynamicsCurveView& getGateThumbnail() noexcept { return gateThumbnail; }
    DynamicsCurveView& getCompThumbnail() noexcept { return compThumbnail; }
    LevelMeter& getGateMeter() noexcept { return gateMeter; }
    LevelMeter& getCompMeter() noexcept { return compMeter; }

    /** What a strip of some index has (the rest stays hidden). */
    struct Sections
    {
        bool gain, inputButtons, gate, sends, eq, comp, pan;
    };
    static Sections sectionsOf (int index) noexcept;

    /** A Ctrl-click or a right-click: the switch, not the editor tab. */
    struct AlternateSwitch : ImageSwitch
    {
        using ImageSwitch::ImageSwitch;
        bool mayToggle (const Parameter&) const override;
    };
    struct AlternateOverlay : TextSwitch
    {
        bool mayToggle (const Parameter&) const override;
    };

private:
    Strip* channel() const noexcept;
    void refreshGain();
    void refreshSends();
    void refreshEqThumbnails();
    bool isSelected() const noexcept;
    bool dependsOn (const Parameter& p) const noexcept;

    MixerRoot& mixer;
    EditorState& local;
    const int index;
    const Sections has;
    const Layout layout;
    std::function<void (int)> openTab;

    ValueBox valueBox { "mixer gain" };
    LinearFader gain { LinearFader::FaderKind::vertical };
    std::array<LinearFader, sendCount> sends;
    std::array<TextSwitch, busSends> sendSwitches;
    std::array<LinearFader, sendPans> pans;
    std::array<AlternateSwitch, inputButtonCount> inputButtons;
    std::array<AlternateOverlay, overlayCount> overlays;
    LinearFader pan { LinearFader::FaderKind::vertical };
    EqCurveView eqThumbnail;
    GeqGraph geqThumbnail;
    DynamicsCurveView gateThumbnail, compThumbnail;
    LevelMeter gateMeter { LevelMeter::Type::smallReduction30 }, compMeter { LevelMeter::Type::smallReduction9 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixerStrip)
};

} // namespace orva
