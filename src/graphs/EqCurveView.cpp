/*
 * Draws a strip's EQ and low cut response and turns handle movements into parameter edits.
 * showStrip and refreshFor copy values from the mixer tree into response, and painting and handle
 * placement read only that copy. Drags and wheel notches go the other way: adjustBand and
 * wheelBand write to the tree and leave response alone. The strip drawn is the one in shown, while
 * edits go to targetStrip, and the two can differ when a selection was given. The mode holds two
 * bits, 1 for the EQ and 2 for the low cut.
 */
#include "EqCurveView.h"

#include "controls/Palette.h"

#include "controls/ControlContext.h"
#include "model/Strip.h"
#include "model/SelectedStripState.h"
#include "model/StripEq.h"
#include "model/StripPreamp.h"
#include "model/Parameter.h"
#include "model/EqBand.h"
#include "model/MixerRoot.h"
#include "model/NodeKind.h"

#include <cmath>
#include <cstdlib>

namespace orva
{

namespace
{
    // Subtracted from a point to centre the handle on it: 20 for a size of 40.
    constexpr int handleHalf = EqCurveView::handleSize / 2;
    // Full width of a drag covers every step of a band's frequency.
    constexpr float frequencySteps = 201.0f;
    // The low cut's 101 steps span less of the axis; its handle moves a bit faster.
    constexpr float lowCutDragFactor = 1.15f;
    // A positive drag delta lowers the gain, so a delta of 4 takes off 2 dB.
    constexpr float dbPerDragUnit = 0.5f;
    // Curves this wide or less are thumbnails; wider than gridWidth get a grid.
    constexpr int thumbnailWidth = 43;
    constexpr int gridWidth = 200;

    bool isBandHandle (int strip, int band) noexcept
    {
        // On input channels handle 4 is the low cut, which has no gain or Q.
        return strip >= Strip::inputCount || band < EqResponse::lowCutSlot;
    }

    bool isParameterRecord (const ChangeMessage& m) noexcept
    {
        return m.isParameterChange();
    }
}

EqCurveView::EqCurveView (MixerRoot& mixer, SelectedStripState* chan)
    : CurveView (juce::Colour (Palette::accent)), root (mixer), selection (chan),
      gridColour (Palette::curveGrid),
      lowCutStroke (Palette::lowCutCurve),
      lowCutFill (CurveView::fillOf (Palette::lowCutCurve))
{

    // Every slot gets its handle here, hidden at first, so later code can index handles without
    // testing for null; placeHandles decides which ones show.
    for (int i = 0; i < handleSlots; ++i)
    {
        handleColour[i] = juce::Colour (Palette::accent);
        handles[(size_t) i] = std::make_unique<FilterDrag> (*this, i);
        addChildComponent (*handles[(size_t) i]);
    }
}

EqCurveView::~EqCurveView() = default;

//==============================================================================
Strip* EqCurveView::channelOf (int stripIndex) const
{
    // Both an index out of range and an empty slot come back as null, which callers have to test.
    return stripIndex >= 0 && stripIndex < Strip::count ? root.channels[stripIndex] : nullptr;
}

int EqCurveView::targetStrip() const
{
    // The selection is read afresh on each edit, so a newly selected strip takes the very next
    // drag or notch.
    if (selection != nullptr && selection->selidx != nullptr)
        return selection->selidx->getIndex();
    return response.stripIndex;
}

int EqCurveView::modeOf (const Strip& strip) const
{
    const int mode = EqResponse::modeOf (strip);
    // Forcing bit 1 keeps the low cut's bit: a mode of 2 becomes 3.
    return eqAlwaysOn ? (mode | 1) : mode;
}

void EqCurveView::showStrip (int stripIndex)
{
    shown = channelOf (stripIndex);

    if (shown != nullptr)
    {
        response.loadStrip (*shown);
        // Assigned after the load so that a forced EQ bit stands whatever the load left in mode.
        response.mode = modeOf (*shown);
    }
    else
    {
        for (int band = 0; band < EqResponse::sectionCount; ++band)
            response.clearBand (band);
        response.stripIndex = stripIndex;
    }

    // Handle positions come from response, so this has to follow the load.
    placeHandles();
    repaint();
}

void EqCurveView::setEqAlwaysOn (bool alwaysOn)
{
    eqAlwaysOn = alwaysOn;
    // With no strip shown the flag is only stored, and the next showStrip applies it.
    if (shown != nullptr)
        setMode (modeOf (*shown));
}

void EqCurveView::loadBand (const Strip& strip, int band)
{
    // The caller must have checked that the strip has an EQ and that band is below its bandCount,
    // as refreshFor does.
    const auto& b = *strip.eq->bands[band];
    setBand (strip.id, band, b.type->getIndex(), b.f->realValue(), b.g->realValue(), b.q->realValue());
}

bool EqCurveView::refreshFor (const ChangeMessage& m)
{
    // A band's record carries the id of its strip, not the number of the band, which is why the
    // band is searched for by parameter address below.
    if (shown == nullptr || ! isParameterRecord (m) || m.nodeId() != shown->id)
        return false;

    auto* eq = shown->eq;
    auto* preamp = shown->preamp;

    if (m.nodeKind() == NodeKind::eqBand && eq != nullptr)
    {
        for (int band = 0; band < eq->bandCount; ++band)
        {
            const auto& b = *eq->bands[band];
            if (m.parameter() == b.type || m.parameter() == b.f || m.parameter() == b.g || m.parameter() == b.q)
            {
                loadBand (*shown, band);
                return true;
            }
        }
        return false;
    }

    // This only establishes that the record comes from a preamp with a low cut; the parameter
    // address then separates its frequency from its switch.
    const bool isLowCut = m.nodeKind() == NodeKind::preamp && preamp != nullptr && preamp->hpf != nullptr;
    if (isLowCut && m.parameter() == preamp->hpf)
    {
        setLowCut (preamp->hpf->realValue());
        return true;
    }

    const bool isSwitch = (m.nodeKind() == NodeKind::eq && eq != nullptr && m.parameter() == eq->on)
                       || (isLowCut && m.parameter() == preamp->hpon);
    if (isSwitch)
    {
        // Both bits are read again from the tree. With the EQ counted as always on, its switch
        // leaves the mode as it was and setMode skips the repaint, yet the record still counts as
        // handled.
        setMode (modeOf (*shown));
        return true;
    }

    return false;
}

//==============================================================================
void EqCurveView::setBand (int stripIndex, int band, int type, float frequency, float gain, float q)
{
    // Handles are placed from the values just stored, so response has to be updated first.
    response.setBand (stripIndex, band, type, frequency, gain, q);
    placeHandles();
    repaint();
}

void EqCurveView::setLowCut (float frequency)
{
    response.setLowCut (frequency);
    placeHandles();
    repaint();
}

void EqCurveView::setHandleCount (int count)
{
    handleCount = juce::jlimit (0, handleSlots, count);
    placeHandles();
}

void EqCurveView::setMode (int newMode)
{
    if (response.mode != newMode)
    {
        response.mode = newMode;
        repaint();
    }
}

//==============================================================================
void EqCurveView::stepFrequency (Parameter& frequency, int band, float delta)
{
    // Parameters move in whole steps, so the fraction is carried to the next call. At a dragRate
    // of 0.5 a delta of 3 makes 1.5: one step now and 0.5 kept, and a further delta of 1 completes
    // the second step. The cast truncates towards zero, so negative drags carry a negative rest in
    // the same way.
    const float c = delta * dragRate + remainder[band];
    const int steps = (int) c;
    remainder[band] = c - (float) steps;

    if (steps != 0)
        frequency.stepValue (steps);
}

void EqCurveView::adjustBand (int band, int what, float delta)
{
    // The band indexes remainder and handles, so it has to be a valid slot even if no handle is
    // shown for it.
    if (band < 0 || band >= handleSlots)
        return;

    const int strip = targetStrip();
    auto* channel = channelOf (strip);
    auto* eq = channel != nullptr ? channel->eq : nullptr;
    EqBand* node = eq != nullptr && band < eq->bandCount ? eq->bands[band] : nullptr;

    // The same slot means different things by strip: lowCutSlot is an ordinary band on buses, but
    // edits the preamp on input channels. A band the strip's EQ lacks changes nothing.
    if (isBandHandle (strip, band))
    {
        if (node != nullptr)
        {
            if (what == adjustFrequency)
                stepFrequency (*node->f, band, delta);
            else if (what == adjustGain)
                node->g->setReal (node->g->realValue() - dbPerDragUnit * delta);
            else if (what == adjustQ)
                node->q->stepValue ((int) delta);
        }
    }
    else if (what == adjustFrequency && band == EqResponse::lowCutSlot && channel != nullptr
             && channel->preamp != nullptr && channel->preamp->hpf != nullptr)
    {
        // The factor goes in before the remainder is carried: at a dragRate of 0.5 a delta of 2
        // makes 1.15, so one step is taken and 0.15 kept.
        stepFrequency (*channel->preamp->hpf, band, delta * lowCutDragFactor);
    }

    // The band is brought forward and selected even when no parameter could be changed.
    touchBand (band);
}

void EqCurveView::wheelBand (int band, float deltaY)
{
    if (ControlContext::of (*this).isMouseWheelOff() || band < 0 || band >= handleSlots)
        return;

    // A sideways wheel leaves the Q alone.
    if (deltaY != 0.0f)
    {
        // The Q moves one step per call, however large deltaY is.
        const int strip = targetStrip();
        auto* channel = channelOf (strip);
        auto* eq = channel != nullptr ? channel->eq : nullptr;

        if (isBandHandle (strip, band) && eq != nullptr && band < eq->bandCount)
            eq->bands[band]->q->stepValue (deltaY < 0.0f ? -1 : 1);
    }

    touchBand (band);
}

void EqCurveView::touchBand (int band)
{
    // Remembered even if that handle is hidden; placeHandles checks the range before raising it.
    // Passing false to toFront leaves the keyboard focus where it is.
    frontBand = band;
    if (band >= 0 && band < handleCount)
        handles[(size_t) band]->toFront (false);

    if (selection != nullptr && selection->eqband != nullptr)
        selection->eqband->setIndex (band);
}

//==============================================================================
void EqCurveView::setStrokeColour (int pass, juce::Colour colour)
{
    if (pass == EqResponse::lowCutPass)
    {
        lowCutStroke = colour;
        repaint();
    }
    else
    {
        setStrokeColour (colour);
    }
}

void EqCurveView::setFillColour (int pass, juce::Colour colour)
{
    if (pass == EqResponse::lowCutPass)
    {
        lowCutFill = colour;
        repaint();
    }
    else
    {
        setFillColour (colour);
    }
}

void EqCurveView::setHandleColour (int band, juce::Colour colour)
{
    if (band >= 0 && band < handleSlots)
    {
        handleColour[band] = colour;
        handles[(size_t) band]->repaint();
    }
}

juce::Colour EqCurveView::getHandleColour (int band) const
{
    // An index out of range gives the colour of the nearest slot, whereas setHandleColour ignores
    // it.
    return handleColour[juce::jlimit (0, handleSlots - 1, band)];
}

//==============================================================================
void EqCurveView::resized()
{
    const int width = getWidth();
    // A width of 402 gives 0.5 steps per unit of drag. The zero for an empty width avoids a
    // division by zero and makes frequency drags do nothing until there is a layout.
    dragRate = width > 0 ? frequencySteps / (float) width : 0.0f;
    columns.resize ((size_t) juce::jmax (width, 1));
    placeHandles();
}

void EqCurveView::placeHandles()
{
    const int width = getWidth();
    const float height = (float) getHeight();

    for (int t = 0; t < handleSlots; ++t)
    {
        auto& handle = *handles[(size_t) t];
        const bool shownHandle = t < handleCount;
        handle.setVisible (shownHandle);

        if (shownHandle)
        {
            // The position is a fraction of the width: 0.25 of 400 pixels is 100, less half a
            // handle gives a left edge of 80.
            const int left = (int) (EqResponse::frequencyToPosition (response.bandFrequency[t]) * (float) width) - handleHalf;
            // Zero gain lies in the middle and boosts go up. At a height of 200 and a scaleRange
            // of 30, a gain of 7.5 gives 50 - 100 + 20 = -30, so the top edge is at 30 and the
            // centre at 50.
            const int top = -((int) (height * response.bandGain[t] / (float) response.scaleRange - height * 0.5f) + handleHalf);
            handle.setBounds (left, top, handleSize, handleSize);
        }
    }

    // Where handles overlap, the last one touched has to stay on top to be grabbed again.
    if (frontBand >= 0 && frontBand < handleCount)
        handles[(size_t) frontBand]->toFront (false);
}

void EqCurveView::paint (juce::Graphics& g)
{
    const int width = getWidth();
    const int height = getHeight();
    g.fillAll (backgroundColour);

    // A grid in the background's own colour would not be seen, so setting them equal turns it off.
    if (width > gridWidth && gridColour != backgroundColour)
        paintGrid (g, width, height);

    // Passes are painted in rising order, so a later one lies over an earlier one.
    for (int pass = 0; pass < EqResponse::passCount; ++pass)
        if (response.isPassDrawn (pass))
            paintPass (g, pass, width, height);

    // The zero line and the frame come last, so the curve's fill cannot cover them.
    if (width <= thumbnailWidth)
    {
        g.setColour (gridColour);
        g.fillRect (0, (int) (response.zeroLineY ((float) height)), width, 1);
        g.setColour (juce::Colour (Palette::outline));
        g.drawRect (getLocalBounds(), 1);
    }
}

void EqCurveView::paintGrid (juce::Graphics& g, int width, int height)
{
    g.setColour (gridColour);
    const float w = (float) width;
    const float h = (float) height;

    auto frequencyLine = [&] (float frequency) {
        const float position = EqResponse::frequencyToPosition (frequency);
        // Frequencies beyond either end of the axis get no line. A position of exactly 1 would
        // fall one pixel outside, so it is held at the last column.
        if (position >= 0.0f && position <= 1.0f)
            g.fillRect (juce::jmin ((int) (position * w), width - 1), 0, 1, height);
    };

    for (float decade : { 10.0f, 100.0f, 1000.0f })
        for (int i = 1; i <= 9; ++i)
            frequencyLine (decade * (float) i);
    frequencyLine (10000.0f);
    frequencyLine (20000.0f);

    const float zero = response.zeroLineY (h);
    g.drawLine (2.0f, zero, w - 2.0f, zero, 2.0f);

    // One line per 5 dB of true gain at the usual scale.
    const int range = response.scaleRange;
    // A range of 60 makes 12 divisions and so 11 lines, and 120 makes the same. Either needs a
    // height of at least 36, since lines closer than 3 pixels are left out altogether.
    const int divisions = range < 100 ? range / 5 : range / 10;
    if (divisions > 0 && height >= 3 * divisions)
        for (int i = 1; i < divisions; ++i)
            g.drawHorizontalLine ((int) ((float) i * h / (float) divisions), 2.0f, w - 2.0f);
}

void EqCurveView::paintPass (juce::Graphics& g, int pass, int width, int height)
{
    if (width < 1)
        return;

    const float h = (float) height;
    // The store must hold width entries before response fills it. It is scratch space that each
    // pass overwrites.
    if (columns.size() < (size_t) width)
        columns.resize ((size_t) width);
    response.curveColumns (pass, width, h, columns.data());

    juce::Path curve;
    curve.startNewSubPath (0.0f, columns[0]);
    for (int x = 2; x < width; ++x)
        curve.lineTo ((float) x, columns[(size_t) x]);

    // The fill reaches to the middle of the picture.
    juce::Path area (curve);
    // Only this copy of the path gets the closing edges; in curve itself they would be stroked
    // along with the response.
    area.lineTo ((float) width, h * 0.5f);
    area.lineTo (0.0f, h * 0.5f);
    area.closeSubPath();

    // The low cut is tested first, so it keeps its own colours while the EQ is off.
    if (pass == EqResponse::lowCutPass)
        drawCurve (g, curve, area, lowCutStroke, lowCutFill);
    else if (response.isEqOn())
        drawCurve (g, curve, area);
    else
        drawCurve (g, curve, area, juce::Colour (Palette::inactive), CurveView::fillOf (Palette::inactive));
}

} // namespace orva
