/*
 * Draws one strip's graphic EQ as a single line, reading the band gains afresh at each paint, so a
 * changed band needs no more than a repaint. showStrip sets the strip that refreshFor then
 * compares records with.
 */
#include "GeqThumbnail.h"

#include "controls/Palette.h"
#include "model/Cchannel.h"
#include "model/Cgeq.h"
#include "model/Cparam.h"
#include "model/Croot.h"
#include "model/NodeKind.h"

#include <cmath>

namespace orva
{

namespace
{
    constexpr float rangeDb = 15.0f;
}

GeqThumbnail::GeqThumbnail (Croot& mixer)
    : juce::Component ("geq thumbnail"), root (mixer), colour (Palette::inactive)
{
    setInterceptsMouseClicks (false, false);
}

void GeqThumbnail::showStrip (int strip)
{
    stripIndex = strip;
    shown = strip >= 0 && strip < Cchannel::count ? root.channels[strip]->geq : nullptr;
    repaint();
}

bool GeqThumbnail::refreshFor (const ChangeMessage& record)
{
    if (record.letter != 'N' || record.kind != NodeKind::graphicEq || record.id != stripIndex)
        return false;
    repaint();
    return true;
}

void GeqThumbnail::setCurveColour (juce::Colour c)
{
    if (c != colour)
    {
        colour = c;
        repaint();
    }
}

void GeqThumbnail::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::black));

    // The swing keeps 2 pixels free at either end: at a height of 40, mid is 20 and swing 18, so
    // +7.5 dB lands at 11.5 and +15 dB or more at 2.5.
    const float w = (float) getWidth(), mid = (float) getHeight() / 2.0f, swing = mid - 2.0f;
    juce::Path line;
    for (int b = 0; b < Cgeq::bandCount; ++b)
    {
        const float gain = shown != nullptr ? shown->bands[b]->realValue() : 0.0f;
        const float x = w * ((float) b + 0.5f) / (float) Cgeq::bandCount;
        // On pixel centres, so that a flat stretch is one sharp row.
        const float y = std::floor (mid - swing * juce::jlimit (-1.0f, 1.0f, gain / rangeDb)) + 0.5f;
        // Bands sit at the middle of their columns, so the line is led in flat from the left edge
        // and out flat to the right.
        if (b == 0)
            line.startNewSubPath (0.0f, y);
        line.lineTo (x, y);
    }
    line.lineTo (w, line.getCurrentPosition().y);

    g.setColour (colour);
    g.strokePath (line, juce::PathStrokeType (1.0f));
}

} // namespace orva
