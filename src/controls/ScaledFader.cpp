/*
 * Runs a vertical fader over a painted scale, with one or two level meters and, in the channel
 * style, a knob and a gain-reduction bar. Binding copies a parameter's range and index into a
 * slider, user moves write the index back, and a refresh reads it again without notifying. Raw
 * meter readings take a separate path: they are converted, held in levels and reduction, and then
 * passed to the bars. Layout and painting both depend on travelTop, so a change that moves the
 * travel needs resized as well as repaint.
 */
#include "ScaledFader.h"

#include "ControlContext.h"
#include "ParamText.h"
#include "Palette.h"
#include "model/Strip.h"
#include "model/Parameter.h"

namespace orva
{

namespace
{
    void bindSlider (juce::Slider& slider, const Parameter& param)
    {
        const int lowest = ParamText::lowestIndex (param);
        // The range spans at least one step, because a slider needs its maximum above its minimum:
        // a parameter whose only position is 5 gets the range 5 to 6.
        const int highest = juce::jmax (lowest + 1, ParamText::highestIndex (param));
        slider.setRange ((double) lowest, (double) highest, 1.0);
        slider.setValue ((double) param.getIndex(), juce::dontSendNotification);
    }
}

ScaledFader::ScaledFader (Style faderStyle, int count, const bool* onFlag)
    : style (faderStyle),
      meterCount (juce::jlimit (1, 2, count)),
      stripOn (onFlag),
      fader (style == Style::channel ? "main" : "knob"),
      knob ("auto")
{
    fader.setSliderStyle (juce::Slider::LinearVertical);
    fader.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    fader.setRange (0.0, 4096.0, 1.0);
    fader.setSliderSnapsToMousePosition (false);
    fader.addListener (this);
    addAndMakeVisible (fader);

    // The meters start hidden; the layout shows the ones that the style and meterCount call for.
    for (auto& m : meters)
    {
        m.setRange (-80.0f);
        addChildComponent (m);
    }

    reductionMeter.setRange (-20.0f);
    addChildComponent (reductionMeter);

    // The knob lies over the gain-reduction bar, so its pointer stays whole.
    knob.setSliderStyle (juce::Slider::ThreeValueVertical);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    knob.setRange (0.0, 4096.0, 1.0);
    // A three-value slider holds its main value between its minimum and maximum values, so both
    // are parked at the ends to leave the knob its full range.
    knob.setMinAndMaxValues (0.0, 4096.0, juce::dontSendNotification);
    knob.setSliderSnapsToMousePosition (false);
    knob.addListener (this);
    addChildComponent (knob);

    levels[0] = levels[1] = -80.0f;
    updateWheel();
}

ScaledFader::~ScaledFader()
{
    fader.removeListener (this);
    knob.removeListener (this);
}

//==============================================================================
void ScaledFader::bindFader (Parameter* param)
{
    // The old parameter is detached while the slider takes its new range, so a callback from that
    // change finds null in sliderValueChanged and writes nothing. A null param leaves the slider
    // as it was, but its moves no longer reach a parameter.
    faderParam = nullptr;

    if (param != nullptr)
        bindSlider (fader, *param);

    faderParam = param;
}

void ScaledFader::bindKnob (Parameter* param)
{
    knobParam = nullptr;

    if (param != nullptr)
    {
        bindSlider (knob, *param);
        knob.setMinAndMaxValues (knob.getMinimum(), knob.getMaximum(), juce::dontSendNotification);
    }

    knobParam = param;
}

void ScaledFader::refreshFader()
{
    // Notifying here would send the value straight back to the parameter through
    // sliderValueChanged and could also select the channel.
    if (faderParam != nullptr)
        fader.setValue ((double) faderParam->getIndex(), juce::dontSendNotification);
}

void ScaledFader::refreshKnob()
{
    if (knobParam != nullptr)
        knob.setValue ((double) knobParam->getIndex(), juce::dontSendNotification);
}

void ScaledFader::refresh()
{
    refreshFader();
    refreshKnob();
}

// Showing or hiding the knob also shifts the travel, so the layout and the painted scale must
// follow together. The small styles keep the knob hidden whatever is set here.
void ScaledFader::setKnobShown (bool shouldShow)
{
    knobShown = shouldShow;
    resized();
    repaint();
}

void ScaledFader::setMeterCount (int count)
{
    const int n = juce::jlimit (1, 2, count);
    if (n == meterCount)
        return;

    meterCount = n;
    resized();
    repaint();
}

// Both sliders step by 1, so the casts lose nothing. The parameter is set before the channel is
// selected, and a fader move selects only if the context asks for it.
void ScaledFader::sliderValueChanged (juce::Slider* s)
{
    if (s == &knob && knobShown && knobParam != nullptr)
        knobParam->setIndex ((int) knob.getValue());

    if (s == &fader && faderParam != nullptr)
    {
        faderParam->setIndex ((int) fader.getValue());

        if (ControlContext::of (*this).isAutoSelectOnFaderMove())
            selectOwnChannel();
    }

    updateWheel();
}

// Climbs from the fader's parameter to the nearest enclosing Strip and puts that strip's id into
// the selected-channel parameter. faderParam must not be null; the caller has checked it.
void ScaledFader::selectOwnChannel()
{
    auto* selected = ControlContext::of (*this).getSelectedChannel();
    if (selected == nullptr)
        return;

    // DCA faders have no channel above them and select nothing.
    for (auto* node = faderParam->parent; node != nullptr; node = node->parent)
    {
        if (auto* channel = dynamic_cast<Strip*> (node))
        {
            selected->setIndex (channel->id);
            return;
        }
    }
}

void ScaledFader::updateWheel()
{
    const bool wheel = ! ControlContext::of (*this).isMouseWheelOff();
    fader.setScrollWheelEnabled (wheel);
    knob.setScrollWheelEnabled (wheel);
}

//==============================================================================
float ScaledFader::levelDisplay (float level) const noexcept
{
    if (style == Style::meter80 || style == Style::meter60)
        return level;

    // Stretches the upper levels and squeezes the lower ones to match the unevenly labelled
    // scales. The pieces meet at their borders: -10 gives -20 and -30 gives -40 by either formula.
    // In between, -5 becomes -10, -20 becomes -30 and -50 stays -50.
    if (level > -10.0f)  return 2.0f * level;
    if (level > -30.0f)  return level - 10.0f;
    return 0.5f * level - 25.0f;
}

void ScaledFader::updateLevel (int channel, int raw)
{
    // A channel beyond the shown meters lands on the last one, so with a single meter both
    // channels feed the same bar.
    const int c = juce::jlimit (0, meterCount - 1, channel);
    // Readings come in steps of 1/256: -2560 is -10.
    const float x = (float) raw / 256.0f;
    float& level = levels[c];

    // The level rises at once but falls by at most 3 per call, so the fall depends on how often
    // readings arrive. From -10 with a steady -20 it goes to -13, -16 and -19 and then rests, as
    // another step would pass the reading.
    if (x > level)
        level = x;
    else if (level > getLevelFloor() && level - 3.0f > x)
        level -= 3.0f;

    // The three-part scale puts the floor itself a quarter up the bar; a
    // silent channel must still read as silent.
    if (! ControlContext::of (*this).areMetersRunning() || level <= getLevelFloor())
        meters[c].setEmpty();
    else
        meters[c].setLevel (levelDisplay (level));
}

void ScaledFader::updateReduction (int raw)
{
    // The bar grows upwards from -20 as raw goes negative: 0 gives -20, -2560 gives -10, and -5120
    // or less fills it at 0.
    const float d = juce::jlimit (-20.0f, 0.0f, -20.0f - (float) raw / 256.0f);

    if (d == reduction)
        return;

    reduction = d;

    if (ControlContext::of (*this).areMetersRunning())
        reductionMeter.setLevel (d);
    else
        reductionMeter.setEmpty();
}

void ScaledFader::resetLevels()
{
    levels[0] = levels[1] = getLevelFloor();
    // Reset together with the bar, because updateReduction skips a reading equal to the remembered
    // one and would otherwise leave the emptied bar empty.
    reduction = -20.0f;

    for (auto& m : meters)
        m.setEmpty();

    reductionMeter.setEmpty();
}

//==============================================================================
int ScaledFader::travelTop() const noexcept
{
    // Without the knob the travel moves down into the room the knob leaves,
    // but never so far that the cap at -oo hangs out of the fader: a strip's
    // 200-pixel fader has no such room and keeps its travel centred.
    constexpr int capHalfHeight = 20;
    const int centred = (getHeight() - travelLength) / 2;

    if (knobShown)
        return centred - 6;

    // With 120 pixels to spare, centred is 60 and the cap limit gives 100. With 200 to spare the
    // shift of 41 wins, at 141; with 30 the travel stays centred at 15.
    return juce::jmin (centred + 41, juce::jmax (centred, getHeight() - travelLength - capHalfHeight));
}

void ScaledFader::resized()
{
    if (style == Style::channel)
        layoutMain();
    else
        layoutSmall();

    updateWheel();
}

void ScaledFader::parentHierarchyChanged()
{
    // The layout takes in the wheel and fine-fader preferences, which come
    // from the page around the fader: a fader laid out while its page was
    // still being built had none yet.
    resized();
}

void ScaledFader::layoutMain()
{
    const int w = getWidth();
    const int h = getHeight();
    const int right = juce::roundToInt (0.8f * (float) w);

    fader.setBounds (juce::roundToInt (0.2f * (float) w), 1, juce::roundToInt (0.6f * (float) w), h);
    // The travel is stored in the fader's own coordinates, hence the subtraction of its y
    // position.
    fader.getProperties().set (travelTopProperty, travelTop() - fader.getY());
    fader.getProperties().set (travelLengthProperty, travelLength);

    knob.setVisible (knobShown);
    reductionMeter.setVisible (knobShown);
    knob.setBounds (right, 6, juce::roundToInt (0.2f * (float) w), 106);
    reductionMeter.setBounds (right, 12, 2, 47);

    // The meters have a fixed height of 123; only their start moves with the fader's height.
    const int meterY = juce::roundToInt (0.3f * (float) h);
    meters[0].setBounds (right, meterY, 2, 123);
    meters[1].setBounds (right + 3, meterY, 2, 123);
    meters[0].setVisible (true);
    meters[1].setVisible (meterCount == 2);

    // The sensitivity is the number of pixels dragged for the full range and must be positive,
    // hence the limit of 37. At a height of 300 a full sweep takes 264 pixels, or 600 in fine
    // mode.
    if (h >= 37)
        fader.setMouseDragSensitivity (ControlContext::of (*this).isFineFaderMode() ? 2 * h : h - 36);

    // setBounds does not call resized when the size is unchanged, yet the travel properties may
    // have changed, so the slider is told to work out its layout again.
    fader.resized();
}

void ScaledFader::layoutSmall()
{
    const int w = getWidth();
    const int h = getHeight();

    fader.setBounds (11, 0, w - (style == Style::send ? 12 : 14), h);
    knob.setVisible (false);
    reductionMeter.setVisible (false);

    // Two bars of 3 with a space of 2 fill the same 8 pixels as the single bar. The margin of 9 at
    // both ends matches the painted scales, so bars and lines agree.
    if (meterCount == 1)
    {
        meters[0].setBounds (22, 9, 8, h - 18);
    }
    else
    {
        meters[0].setBounds (22, 9, 3, h - 18);
        meters[1].setBounds (27, 9, 3, h - 18);
    }

    meters[0].setVisible (true);
    meters[1].setVisible (meterCount == 2);
}

//==============================================================================
void ScaledFader::paint (juce::Graphics& g)
{
    if (style == Style::channel)
        paintMainScale (g);
    else if (style == Style::send)
        paintSendScale (g);
    else
        paintMeterScale (g);
}

void ScaledFader::paintMainScale (juce::Graphics& g)
{
    const int w = getWidth();
    const int t = travelTop();
    const auto colour = juce::Colour (isStripOn() ? Palette::text : Palette::inactiveLight);

    // The meter slots and the fader's grooves lie under everything else.
    g.setColour (juce::Colour (Palette::black));
    // Growing each meter by a pixel gives it a black rim.
    for (int i = 0; i < meterCount; ++i)
        g.fillRect (meters[i].getBounds().expanded (1));

    const int centre = fader.getBounds().getCentreX();
    g.setColour (juce::Colour (Palette::panelGroove));
    g.fillRect (centre - 1, fader.getY() + 9, 1, fader.getHeight() - 18);
    g.setColour (juce::Colour (Palette::faderGrooveLight));
    g.fillRect (centre, fader.getY() + 9, 1, fader.getHeight() - 18);

    g.setColour (colour);

    for (int i = 0; i <= 16; ++i)
    {
        const int y = t + (int) ((float) i * tickSpacing);

        if (i == 16)
            g.fillRect (0, y, w - 3, 1);
        else
            g.fillRect (10, y, w - (i == 4 ? 3 : 11) - 10, 1);
    }

    static const char* const labels[] = { "10", "5", "0", "5", "10", "20", "30", "50" };
    g.setFont (juce::Font ("Arial", 10.0f, juce::Font::bold));

    for (int k = 0; k < 8; ++k)
    {
        const float centreY = (float) t + (float) k * 2.0f * tickSpacing;
        g.drawFittedText (labels[k], juce::Rectangle<float> (0.0f, centreY - 5.5f, 9.0f, 11.0f).toNearestInt(),
                          juce::Justification::centredRight, 1, 0.6f);
    }
}

void ScaledFader::paintMeterScale (juce::Graphics& g)
{
    const int w = getWidth();
    const int divisions = style == Style::meter80 ? 8 : 6;
    // Each division stands for 10. At a height of 178 in the meter80 style a step is 20 pixels, so
    // -30 lies at y = 69.
    const float step = (float) (getHeight() - 18) / (float) divisions;

    g.setColour (juce::Colour (Palette::inactiveLight));
    g.fillRect (0, 9, w, 1);

    for (int n = 1; n <= divisions; ++n)
    {
        const float y = std::floor (9.0f + (float) n * step);
        g.setColour (juce::Colour (Palette::inactiveLight));
        g.fillRect (juce::Rectangle<float> (13.0f, y, (float) (w - 2 - 13), 1.0f));
        g.setColour (juce::Colour (Palette::text));
        g.setFont (juce::Font ("Arial", 10.0f, juce::Font::plain));
        g.drawFittedText ("-" + juce::String (10 * n), juce::Rectangle<float> (0.0f, y - 5.5f, 12.0f, 11.0f).toNearestInt(),
                          juce::Justification::centredRight, 1, 0.6f);
    }
}

void ScaledFader::paintSendScale (juce::Graphics& g)
{
    const int w = getWidth();
    // At a height of 178 a quarter is 40 pixels, with labelled lines at 9, 49, 89, 129 and 169 and
    // short ones every 10 between them.
    const float quarter = (float) (getHeight() - 18) / 4.0f;
    static const char* const labels[] = { "10", "0 ", "-10", "-30", "-oo" };

    for (int q = 0; q <= 4; ++q)
    {
        const float y = std::floor (9.0f + (float) q * quarter);
        g.setColour (juce::Colour (Palette::inactiveLight));
        g.fillRect (juce::Rectangle<float> (13.0f, y, (float) (w - 2 - 13), 1.0f));

        // The last labelled line ends the scale, so no short lines follow it.
        if (q < 4)
            for (int f = 1; f < 4; ++f)
                g.fillRect (juce::Rectangle<float> (16.0f, std::floor (y + (float) f * quarter / 4.0f), (float) (w - 2 - 19), 1.0f));

        g.setColour (juce::Colour (Palette::text));
        g.setFont (juce::Font ("Arial", 10.0f, juce::Font::plain));
        g.drawFittedText (labels[q], juce::Rectangle<float> (0.0f, y - 5.5f, 12.0f, 11.0f).toNearestInt(),
                          juce::Justification::centredRight, 1, 0.6f);
    }
}

} // namespace orva
