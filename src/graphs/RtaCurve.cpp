/*
 * Draws a band spectrum either as bars with peak markers or as a spectrograph that scrolls upward.
 * Painting pulls the values from dataSource, and newData lets each paint advance the picture by at
 * most one frame; other repaints redraw the stored heights or image. Both modes add one gain, in
 * 1/256 dB like the values, and then hand the frame's loudest value and sum to adjustGain, which
 * sets the gain for the next frame.
 */
#include "RtaCurve.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"

#include <algorithm>
#include <cmath>

namespace orva
{

namespace
{
    constexpr juce::uint32 paletteAlpha = 0xb0;
    constexpr int barHoldFrames = 20, spectrographHoldFrames = 10;
    constexpr int barThreshold = -6144, spectrographThreshold = -7168; // -24 and -28 dB
    constexpr int gainStep = 64;                                         // 0.25 dB

    /** x of a frequency on the axis from 20 Hz (x = 0) to 20 kHz (x = width). */
    int frequencyX (double hz, int width)
    {
        // The constants are ln 20 and 1 / ln 1000, so 200 Hz lies about a third of the way across.
        // Frequencies well below 20 Hz give a negative x, which callers must skip.
        return (int) ((std::log (hz) - 2.995732274) * 0.144764827 * width);
    }

    // Brightness scales the alpha, not the colour itself: an alpha of 176 at brightness 0.5
    // becomes 88. The limit keeps a brightness above 1 from wrapping round in the 8-bit cast.
    juce::Colour dimmed (juce::uint32 argb, float brightness)
    {
        const auto c = juce::Colour (argb);
        return c.withAlpha ((juce::uint8) juce::jlimit (0, 255, (int) ((float) c.getAlpha() * brightness)));
    }
}

RtaCurve::RtaCurve()
    : juce::Component ("rta curve")
{
    setInterceptsMouseClicks (false, false);
    setOpaque (false);
    peak.fill (noPeak);
    recreateImage();
}

juce::uint32 RtaCurve::paletteColour (int i) noexcept
{
    // Five ramps of 50 steps run from black through blue, cyan, green and yellow to red. Index 75,
    // for instance, has blue full and green at 256 * 25 / 50 = 128.
    int r = 0, g = 0, b = 0;
    if (i < 50)       b = 256 * i / 50;
    else if (i < 100) g = 256 * (i - 50) / 50, b = 255;
    else if (i < 150) g = 255, b = 256 * (149 - i) / 50;
    else if (i < 200) r = 256 * (i - 150) / 50, g = 255;
    else              r = 255, g = 256 * (249 - i) / 50;

    auto channel = [] (int v) { return (juce::uint32) std::clamp (v, 0, 255); };
    return paletteAlpha << 24 | channel (r) << 16 | channel (g) << 8 | channel (b);
}

void RtaCurve::configure (int rangeDb, bool automaticGain, double gainDb, bool withGrid)
{
    range = std::max (1, rangeDb);
    // A fixed-point factor: a level of -range dB, times scale and shifted right by 15, comes to
    // about minus the full height.
    scale = getHeight() * 128 / range;
    maxGain = 90 - range;

    // A fixed gain is taken over at every call. With automatic gain gainDb is ignored and the
    // running gain goes on, so configuring again does not make the picture jump.
    if (! automaticGain || automaticGain != autoGain)
    {
        autoGain = automaticGain;
        if (! autoGain)
            gain = (int) std::lround (gainDb * 256.0);
    }
    gain = std::clamp (gain, 0, maxGain * 256);
    holdFrames = 0;
    drawGrid = withGrid;
    repaint();
}

void RtaCurve::setSpectrograph (bool on)
{
    if (on == spectrograph)
        return;
    // Resizing leaves the image alone in bar mode, so its size may be out of date here; a new one
    // also drops the old history.
    spectrograph = on;
    if (on)
        recreateImage();
    repaint();
}

void RtaCurve::setLabel (const juce::String& sourceText, const juce::String& positionText)
{
    if (sourceText == source && positionText == position)
        return;
    source = sourceText;
    position = positionText;
    repaint();
}

void RtaCurve::resized()
{
    // There is one more edge than there are bands, so each band ends exactly where the next begins
    // and rounding leaves no gaps.
    for (int i = 0; i <= bandCount; ++i)
        bandX[(size_t) i] = i * getWidth() / bandCount;
    scale = getHeight() * 128 / range;
    if (spectrograph)
        recreateImage();
}

void RtaCurve::recreateImage()
{
    // Opaque: the curve lies on a black background, and an opaque picture
    // stretches at GUI scale 2 without blending every pixel.
    image = juce::Image (juce::Image::RGB, std::max (1, getWidth() > 0 ? getWidth() : 200),
                         std::max (1, getHeight() > 0 ? getHeight() : 100), true);
    image.clear (image.getBounds(), juce::Colour (Palette::curveBackground));
}

//==============================================================================
void RtaCurve::paint (juce::Graphics& g)
{
    const int16_t* values = dataSource != nullptr ? dataSource() : nullptr;
    if (values == nullptr)
    {
        drawGridAndLabel (g);
        return;
    }

    if (newData)
    {
        // This runs inside paint, so onGainChanged can be called from here too. The flag is
        // cleared afterwards so that a repaint for another reason neither ages the peaks nor
        // scrolls the image.
        spectrograph ? advanceSpectrograph (values) : advanceBars (values);
        newData = false;
    }

    if (spectrograph)
    {
        // At a GUI scale above 1 the picture is stretched; its bands are
        // blocks of one colour, so the cheapest stretch looks the same.
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
        g.drawImageAt (image, 0, 0);
        // The picture is opaque: grid and label go over it, or it hides them.
        drawGridAndLabel (g);
    }
    else
    {
        drawGridAndLabel (g);
        paintBars (g);
    }
}

void RtaCurve::drawGridAndLabel (juce::Graphics& g) const
{
    const int w = getWidth(), h = getHeight();

    if (drawGrid)
    {
        g.setColour (juce::Colour (Palette::curveGrid));
        // The first decade starts at 10 Hz, left of the axis, hence the test for x.
        for (double decade : { 10.0, 100.0, 1000.0 })
            for (int k = 1; k <= 9; ++k)
                if (const int x = frequencyX (decade * k, w); x >= 0)
                    g.fillRect (x, 0, 1, h);
        g.fillRect (frequencyX (10000.0, w), 0, 1, h);

        // Only the bars have a level axis to divide; in the spectrograph the vertical axis is
        // time.
        if (! spectrograph)
            for (int k = 1; k <= 5; ++k)
                g.fillRect (2, h * k / 6, w - 4, 1);
    }

    if (source.isEmpty())
        return;

    const auto font = ControlLookAndFeel::arialBold (h == 156 ? 12.0f : 16.0f);
    const juce::Rectangle<int> sourceBox (w - 104, 4, 100, 18), positionBox (w - 104, 20, 100, 20);

    // The spectrograph's colours reach bright green and yellow, where light
    // text alone would not read: it gets a dark backing there.
    if (spectrograph)
    {
        g.setColour (juce::Colour (Palette::labelBacking));
        // The box is a copy, cut down to the text's width from the right because the text is
        // right-aligned: 40 pixels of text get a backing 46 wide.
        const auto backing = [&font] (const juce::String& text, juce::Rectangle<int> box) {
            const int textWidth = juce::jmin (box.getWidth(), font.getStringWidth (text));
            return box.removeFromRight (textWidth).expanded (3, 0).toFloat();
        };
        auto area = backing (source, sourceBox);
        if (position.isNotEmpty())
            area = area.getUnion (backing (position, positionBox));
        g.fillRoundedRectangle (area, 3.0f);
    }

    g.setColour (juce::Colour (Palette::text));
    g.setFont (font);
    g.drawText (source, sourceBox, juce::Justification::centredRight, false);
    if (position.isNotEmpty())
        g.drawText (position, positionBox, juce::Justification::centredRight, false);
}

//==============================================================================
void RtaCurve::advanceBars (const int16_t* values)
{
    const int h = getHeight();
    const int hold = peakHoldSeconds != nullptr ? std::clamp (peakHoldSeconds(), 0, 8) : 0;
    int loudest = -32768, sum = 0;

    for (int i = 0; i < bandCount; ++i)
    {
        const int v = values[i];
        const int level = v + gain;
        int markerLevel = noPeak;
        auto& p = peak[(size_t) i];
        auto& held = holdCount[(size_t) i];

        if (hold > 0)
        {
            if (level > p)
            {
                p = level;
                held = 0;
            }
            else
            {
                // With a hold of 2 the peak starts to fall at the 40th frame that does not exceed
                // it, then by 25 units (about 0.1 dB) a frame. The cap keeps the counter from
                // overflowing under a long steady signal.
                held = std::min (held + 1, 1 << 20);
                if (held >= 20 * hold && p > noPeak)
                    p -= 50 / hold;
            }
            markerLevel = p;
        }
        else
        {
            // Without a hold the peak follows the level, so a hold switched on later starts from
            // the current level and not from an old peak.
            p = level;
        }

        // With a range of 30 and a height of 150, scale is 640: a level of -15 dB is -3840, which
        // gives -75 and a bar of 75 pixels.
        const int bar = std::clamp (h + ((level * scale) >> 15), 0, h);
        const int m = std::clamp (h + ((markerLevel * scale) >> 15), -1, h);
        auto& marker = markerY[(size_t) i];

        // The marker shows where the peak stood before this frame, and only
        // above the bar.
        markerDrawn[(size_t) i] = marker >= 0 && (bar < marker || bar == 0) ? marker : -1;
        // Must come after markerDrawn is set, since marker refers to the height stored by the
        // previous frame.
        marker = m;
        barHeight[(size_t) i] = bar;

        // The raw value is collected, without gain, because adjustGain adds the gain itself.
        loudest = std::max (loudest, v);
        sum += v;
    }

    adjustGain (loudest, sum);
}

void RtaCurve::paintBars (juce::Graphics& g) const
{
    const int h = getHeight();

    g.setColour (dimmed (Palette::rtaBars, brightness));
    for (int i = 0; i < bandCount; ++i)
        if (const int bar = barHeight[(size_t) i]; bar > 0)
            g.fillRect (bandLeft (i), h - bar, bandLeft (i + 1) - bandLeft (i), bar);

    g.setColour (dimmed (Palette::rtaPeak, brightness));
    for (int i = 0; i < bandCount; ++i)
        if (const int m = markerDrawn[(size_t) i]; m >= 0)
            g.fillRect (bandLeft (i), h - m, bandLeft (i + 1) - bandLeft (i), 1);
}

void RtaCurve::advanceSpectrograph (const int16_t* values)
{
    if (image.getWidth() != std::max (1, getWidth()) || image.getHeight() != std::max (1, getHeight()))
        recreateImage();

    const int w = image.getWidth(), h = image.getHeight();
    // Moves every row up by one, which frees the bottom row for the newest frame.
    if (h > 1)
        image.moveImageSection (0, 0, 0, 1, w, h - 1);

    int loudest = -32768, sum = 0;
    {
        // Opened for writing only, so the loop has to fill the whole row; the bands together span
        // the full width.
        juce::Image::BitmapData row (image, 0, h - 1, w, 1, juce::Image::BitmapData::writeOnly);
        for (int i = 0; i < bandCount; ++i)
        {
            const int v = values[i];
            // The colours span a fixed 30 dB whatever range is configured: level 0 gives index
            // 249, -15 dB (-3840) gives 249 - 125 = 124, and -30 dB or less is held at 0.
            const int index = std::clamp (249 + (((v + gain) * 32000 / 30) >> 15), 0, paletteSize - 1);
            const auto colour = juce::Colour (Palette::curveBackground).overlaidWith (dimmed (paletteColour (index), brightness));
            for (int x = std::min (bandLeft (i), w); x < std::min (bandLeft (i + 1), w); ++x)
                row.setPixelColour (x, 0, colour);

            loudest = std::max (loudest, v);
            sum += v;
        }
    }

    adjustGain (loudest, sum);
}

void RtaCurve::adjustGain (int loudest, int sum)
{
    if (! autoGain)
        return;

    bool adjusted = true;

    // True from 31 units, about 0.12 dB, above the top. A loudest value of -2560 with a gain of
    // 3072 overshoots by 512, so the gain drops to 2560.
    if ((gain + loudest) * 32000 / 30 >= 32768)
    {
        // The loudest band goes to the top at once, and stays there a while.
        gain = -loudest;
        holdFrames = spectrograph ? spectrographHoldFrames : barHoldFrames;
    }
    else if (holdFrames > 0)
    {
        --holdFrames;
        // While holding, the bars report no gain but the spectrograph still does.
        adjusted = spectrograph;
    }
    else
    {
        const int average = sum / bandCount;
        // The gain moves one step a frame towards the threshold: with bars, an average of -36 dB
        // and no gain, it takes 48 frames to lift it to -24 dB.
        const bool below = gain + average < (spectrograph ? spectrographThreshold : barThreshold);

        if (below)
        {
            if (gain < maxGain * 256)
                gain = std::min (gain + gainStep, maxGain * 256);
        }
        else if (gain > 0)
        {
            gain = std::max (0, gain - gainStep);
        }

        // The gain has no resting point between up and down, so in bar mode a crossing of the
        // threshold starts a pause that keeps it from stepping to and fro at every frame.
        if (! spectrograph && below != lastBelow)
            holdFrames = barHoldFrames;
        lastBelow = below;
    }

    if (adjusted && onGainChanged != nullptr)
        onGainChanged (gain / 256.0);
}

} // namespace orva
