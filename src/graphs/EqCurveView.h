#pragma once

#include "CurveView.h"
#include "EqResponse.h"
#include "FilterDrag.h"

#include "model/ChangeMessage.h"

#include <array>
#include <memory>
#include <vector>

namespace orva
{

class Strip;
class SelectedStripState;
class Parameter;
class MixerRoot;

/** The magnitude response of one strip's parametric EQ (and of an input
    channel's low cut) over a logarithmic frequency axis.

    Large, with a grid and draggable band handles, it is the centre of the EQ
    editor; small and without handles it is the EQ thumbnail of the strips
    and sections. It holds no values of its own: an owner binds it to a strip
    with showStrip and hands it every change record with refreshFor, and a
    handle's drag edits the tree through the parameters' setters, so the
    curve follows a drag only when the change comes back as a record.
*/
class EqCurveView : public CurveView
{
public:
    static constexpr int handleSlots = EqResponse::sectionCount;
    static constexpr int handleSize = 40;

    /** What a drag step changes (adjustBand). */
    enum Adjustment { adjustFrequency = 1, adjustGain = 2, adjustQ = 3 };

    /** The curve reads and edits strips of the mixer tree. The selection is
        the editor-local chan node: its selidx names the strip that handles
        edit and its eqband takes the band last touched. Without it handles
        edit the curve's own strip and select no band. */
    explicit EqCurveView (MixerRoot& mixer, SelectedStripState* selection = nullptr);
    ~EqCurveView() override;

    //==============================================================================
    /** Shows a strip: every band, the low cut and the mode from the tree,
        then repaints. A strip without an EQ shows a flat line. */
    void showStrip (int stripIndex);
    /** Follows one change record. True when it named a band parameter,
        the EQ switch or the low cut of the strip shown (the curve has then
        repainted); false for every other record, which leaves it alone. */
    bool refreshFor (const ChangeMessage& record);
    /** Thumbnails of the mixer strip draw the EQ in colour whether it is on
        or not (the overlay button shows the switch); the mode then counts
        the EQ as on. Off by default. */
    void setEqAlwaysOn (bool alwaysOn);

    //==============================================================================
    void setBand (int stripIndex, int band, int type, float frequency, float gain, float q);
    void setLowCut (float frequency);
    /** Handles 0..count-1 are shown: 5 on input channels (the fifth is the
        low cut), 4 on returns, 6 on buses and main LR; 0 for a thumbnail. */
    void setHandleCount (int count);
    /** One step of a drag on a handle (see FilterDrag). */
    void adjustBand (int band, int what, float delta);
    /** One wheel notch over a handle: a negative delta narrows the band. */
    void wheelBand (int band, float deltaY);
    /** The band whose handle lies in front; also selects it in the editor. */
    void touchBand (int band);

    double responseDb (double frequency) const { return response.responseDb (frequency); }
    static float frequencyToPosition (float frequency) { return EqResponse::frequencyToPosition (frequency); }

    //==============================================================================
    /** 2 × (low cut on) + (EQ on); showStrip and refreshFor keep it. */
    void setMode (int newMode);
    int getMode() const noexcept { return response.mode; }
    /** The colours of one pass; the plain setters colour the EQ pass. Pass 1
        is drawn grey whatever its colours while the EQ is off. */
    void setStrokeColour (int pass, juce::Colour colour);
    void setFillColour (int pass, juce::Colour colour);
    using CurveView::setStrokeColour;
    using CurveView::setFillColour;
    void setHandleColour (int band, juce::Colour colour);
    juce::Colour getHandleColour (int band) const;

    const EqResponse& getResponse() const noexcept { return response; }
    int getStripIndex() const noexcept { return response.stripIndex; }
    int getHandleCount() const noexcept { return handleCount; }
    int getFrontBand() const noexcept { return frontBand; }
    FilterDrag& getHandle (int band) { return *handles[(size_t) band]; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    Strip* channelOf (int stripIndex) const;
    /** The strip that drags edit: the selected one, or the one shown. */
    int targetStrip() const;
    int modeOf (const Strip& strip) const;
    void loadBand (const Strip& strip, int band);
    void placeHandles();
    void paintGrid (juce::Graphics& g, int width, int height);
    void paintPass (juce::Graphics& g, int pass, int width, int height);
    void stepFrequency (Parameter& frequency, int band, float delta);

    MixerRoot& root;
    SelectedStripState* selection;
    Strip* shown = nullptr;
    EqResponse response;
    bool eqAlwaysOn = false;

    juce::Colour gridColour;
    // The EQ pass uses the view's own stroke and fill colours.
    juce::Colour lowCutStroke, lowCutFill;
    juce::Colour handleColour[handleSlots];

    int handleCount = 0;
    int frontBand = 0;
    float dragRate = 0.0f;
    // What a frequency drag has not yet made a whole step, per handle.
    float remainder[handleSlots] {};
    std::array<std::unique_ptr<FilterDrag>, handleSlots> handles;
    std::vector<float> columns;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EqCurveView)
};

} // namespace orva
