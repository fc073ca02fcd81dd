/*
 * Draws a page of meters in which one index k ties everything together: it decides a meter's
 * channel count, type, place and the stream values it gets. The constructor builds the meters,
 * resized places them and recordArrived feeds them. The index ranges are repeated in isStereo,
 * typeOf, boundsOf and recordArrived, so a changed range must be changed in all of them.
 */
#include "MeterIO.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/MeterStream.h"

namespace orva
{

namespace
{
    using T = LevelMeter::Type;

    bool isStereo (int k)
    {
        // These are the indices that recordArrived feeds with a left and a right value.
        return k == 16 || k == 33 || (k >= 34 && k <= 37) || k >= MeterIO::mainMeter;
    }

    T typeOf (int k)
    {
        // The first meter of each input row carries the row's scale.
        if (k == 0 || k == 17 || k >= MeterIO::mainMeter)
            return T::level;
        return T::levelCompact;
    }

    constexpr int rowTop = 30, usbTop = 185, rowHeight = 100;

    juce::Rectangle<int> inputRowBounds (int i, int y)
    {
        // The first meter is 12 pixels wider and ends at 44, where the 24 pixel grid starts: i =
        // 15 gives x = 380. The stereo pair follows after a 4 pixel gap.
        if (i == 0)  return { 8, y, 36, rowHeight };
        if (i == 16) return { 408, y, 25, rowHeight };
        return { 44 + 24 * (i - 1), y, 24, rowHeight };
    }

    juce::Rectangle<int> boundsOf (int k)
    {
        // Each test relies on the earlier ones having returned, so the order matters. Index 20
        // becomes place 3 of the USB row, x = 92.
        if (k <= 16)  return inputRowBounds (k, rowTop);
        if (k <= 33)  return inputRowBounds (k - 17, usbTop);
        if (k <= 37)  return { 560 + 28 * (k - 34), rowTop, 25, rowHeight };
        if (k <= 43)  return { 690 + 24 * (k - 38), rowTop, 24, rowHeight };
        if (k <= 47)  return { 450 + 24 * (k - 44), rowTop, 24, rowHeight };
        if (k <= 63)  return { 450 + 24 * (k - 48), usbTop, 24, rowHeight };
        // The height of 255 reaches from rowTop to the bottom of the USB row at 285.
        return { k == MeterIO::monitorMeter ? 850 : 910, rowTop, 47, 255 };
    }
}

MeterIO::MeterIO()
    : ChannelPage ("Meter")
{
    for (int k = 0; k < meterCount; ++k)
    {
        // Every slot is filled here, so the other methods dereference without a null check.
        meters[(size_t) k] = std::make_unique<LevelMeter> (typeOf (k), isStereo (k) ? 2 : 1);
        addAndMakeVisible (*meters[(size_t) k]);
    }
}

void MeterIO::showChannel (int)
{
    // The tab came into view.
    refreshAll();
}

void MeterIO::refreshAll()
{
    for (auto& m : meters)
        m->reset();
    repaint();
}

void MeterIO::feed (int meter, const int16_t* v, int left, int right)
{
    auto& m = *meters[(size_t) meter];
    // A negative right index marks a mono meter, whose channel 0 alone is updated.
    m.update (0, v[left]);
    if (right >= 0)
        m.update (1, v[right]);
}

void MeterIO::recordArrived (const ChangeMessage& record)
{
    if (const auto* v = record.meterValues (MeterStream::mixLevels))
    {
        // The effects returns take pairs, from 18/19 for meter 34 to 24/25 for meter 37.
        for (int k = 0; k < 4; ++k)
            feed (34 + k, v, 18 + 2 * k, 19 + 2 * k);
        // Slots 26 to 31 are the buses, 32 to 35 the effects sends.
        for (int k = 0; k < 10; ++k)
            feed (38 + k, v, 26 + k);
        feed (mainMeter, v, 36, 37);
        feed (monitorMeter, v, 38, 39);
    }
    else if (const auto* in = record.meterValues (MeterStream::inputs))
    {
        for (int k = 0; k < 16; ++k)
        {
            feed (k, in, k);
            feed (17 + k, in, 18 + k);
        }
        // The stereo pairs sit between and after the mono runs, which is why the USB values start
        // at 18.
        feed (16, in, 16, 17);
        feed (33, in, 34, 35);
    }
    else if (const auto* out = record.meterValues (MeterStream::outputs))
    {
        // Meter 48 shows value 8 and meter 63 value 23.
        for (int k = 0; k < 16; ++k)
            feed (48 + k, out, 8 + k);
    }
}

//==============================================================================
void MeterIO::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelLight));
    g.setColour (juce::Colour (Palette::panelDarkest));
    g.fillRect (getLocalBounds().reduced (3));

    g.setColour (juce::Colour (Palette::text));
    g.setFont (ControlLookAndFeel::arial (14.0f));

    auto left = [&g] (const char* text, int x, int y) { g.drawText (text, x, y, 200, 18, juce::Justification::centredLeft, false); };
    left ("Analog Inputs", 184, 14);
    left ("Effects Sends", 460, 14);
    left ("Effects Returns", 572, 14);
    left ("Bus Outputs", 716, 14);
    left ("Mon/Solo", 846, 14);
    left ("Main", 920, 14);
    left ("USB Returns", 184, 169);
    left ("LOOM STRATA Sends", 576, 169);

    auto label = [&g] (const juce::String& text, int x, int y, int w = 24) {
        g.drawText (text, x, y, w, 18, juce::Justification::centred, false);
    };
    // Both heights are a row's top plus rowHeight, directly under the meters.
    for (int y : { 130, 285 })
    {
        // Label 1 lies under the right 24 pixels of the wider first meter.
        for (int i = 0; i < 16; ++i)
            label (juce::String (i + 1), 20 + 24 * i, y);
        label ("17/18", 404, y, 34);
    }
    for (int i = 0; i < 4; ++i)
    {
        label (juce::String (i + 1), 450 + 24 * i, 130);
        label ("FX" + juce::String (i + 1), 560 + 28 * i, 130);
    }
    for (int i = 0; i < 6; ++i)
        label (juce::String (i + 1), 690 + 24 * i, 130);
    for (int i = 0; i < 16; ++i)
        label (juce::String (i + 1), 450 + 24 * i, 285);
    label ("L R", 851, 285, 47);
    label ("L R", 911, 285, 47);
}

void MeterIO::resized()
{
    for (int k = 0; k < meterCount; ++k)
        meters[(size_t) k]->setBounds (boundsOf (k));
}

} // namespace orva
