/*
 * Draws the tab pictures as vector paths and turns a chosen one into an image. The shape functions
 * each build a fresh path in 36 x 36 grid units, with y growing downwards and no colour or line
 * width attached. get() strokes such a path, so closed parts such as caps and boxes come out as
 * outlines, and takes colour and width from the lit flag. Nothing is cached or shared, so the
 * calls may come in any order.
 */
#include "TabIcons.h"

#include "controls/Palette.h"

namespace orva
{

namespace
{
    // Appends one fader to p: a vertical line with a 6 x 4 cap centred on (x, capY). For x = 11
    // and capY = 20 the cap covers 8..14 by 18..22.
    void bar (juce::Path& p, float x, float top, float bottom, float capY)
    {
        // A new sub-path keeps this line from being joined to whatever p already holds.
        p.startNewSubPath (x, top);
        p.lineTo (x, bottom);
        p.addRectangle (x - 3.0f, capY - 2.0f, 6.0f, 4.0f);
    }
}

juce::Path TabIcons::faders()
{
    // several faders
    juce::Path p;
    bar (p, 11.0f, 9.0f, 27.0f, 20.0f);
    bar (p, 18.0f, 9.0f, 27.0f, 13.0f);
    bar (p, 25.0f, 9.0f, 27.0f, 23.0f);
    return p;
}

juce::Path TabIcons::strip()
{
    // one strip with its knob
    juce::Path p;
    p.addRoundedRectangle (12.0f, 8.0f, 12.0f, 20.0f, 2.0f);
    p.addEllipse (15.0f, 10.0f, 6.0f, 6.0f);
    p.addRectangle (15.0f, 20.0f, 6.0f, 3.0f);
    return p;
}

juce::Path TabIcons::connector()
{
    // an input connector
    juce::Path p;
    p.addEllipse (9.0f, 9.0f, 18.0f, 18.0f);
    p.addEllipse (13.0f, 15.0f, 3.0f, 3.0f);
    p.addEllipse (20.0f, 15.0f, 3.0f, 3.0f);
    p.addEllipse (16.5f, 20.0f, 3.0f, 3.0f);
    return p;
}

juce::Path TabIcons::gate()
{
    // a gate's transfer curve
    juce::Path p;
    p.startNewSubPath (8.0f, 27.0f);
    p.lineTo (16.0f, 27.0f);
    // The jump at x = 16, then a 45 degree slope: 12 units right and 12 up.
    p.lineTo (16.0f, 20.0f);
    p.lineTo (28.0f, 8.0f);
    return p;
}

juce::Path TabIcons::eqBell()
{
    // an EQ bell
    juce::Path p;
    p.startNewSubPath (7.0f, 22.0f);
    // Both halves meet at (18, 9) with level control points on either side, so the peak is round
    // and not a corner.
    p.cubicTo (14.0f, 22.0f, 15.0f, 9.0f, 18.0f, 9.0f);
    p.cubicTo (21.0f, 9.0f, 22.0f, 22.0f, 29.0f, 22.0f);
    return p;
}

juce::Path TabIcons::compressor()
{
    // a compressor's knee
    juce::Path p;
    p.startNewSubPath (8.0f, 28.0f);
    p.lineTo (19.0f, 15.0f);
    p.quadraticTo (21.0f, 13.0f, 28.0f, 11.0f);
    return p;
}

juce::Path TabIcons::sends()
{
    // sends out to the buses
    juce::Path p;
    p.startNewSubPath (9.0f, 10.0f);
    p.lineTo (9.0f, 26.0f);
    for (float y : { 12.0f, 18.0f, 24.0f })
    {
        p.startNewSubPath (13.0f, y);
        p.lineTo (26.0f, y);
        p.addTriangle (26.0f, y - 2.5f, 26.0f, y + 2.5f, 29.0f, y);
    }
    return p;
}

juce::Path TabIcons::mainLR()
{
    // main left and right
    juce::Path p;
    bar (p, 14.0f, 8.0f, 28.0f, 16.0f);
    bar (p, 22.0f, 8.0f, 28.0f, 16.0f);
    return p;
}

juce::Path TabIcons::wave()
{
    // an effect's wave
    juce::Path p;
    p.startNewSubPath (7.0f, 18.0f);
    // The three arcs meet on the centre line y = 18, each swinging less far than the one before.
    p.cubicTo (10.0f, 6.0f, 13.0f, 6.0f, 15.0f, 18.0f);
    p.cubicTo (17.0f, 28.0f, 19.0f, 28.0f, 21.0f, 18.0f);
    p.cubicTo (23.0f, 12.0f, 25.0f, 12.0f, 29.0f, 18.0f);
    return p;
}

juce::Path TabIcons::meters()
{
    // meter bars
    juce::Path p;
    // In each bar y + height is 28, so they share a base line; a new bar must keep that sum.
    p.addRectangle (9.0f, 20.0f, 3.0f, 8.0f);
    p.addRectangle (15.0f, 15.0f, 3.0f, 13.0f);
    p.addRectangle (21.0f, 11.0f, 3.0f, 17.0f);
    p.addRectangle (27.0f, 17.0f, 3.0f, 11.0f);
    return p;
}

juce::Image TabIcons::get (const juce::Path& shape, bool lit)
{
    // Drawn at the largest GUI scale, so that the button only ever shrinks it.
    constexpr int resolution = 3;
    // 108 x 108 pixels, cleared to transparent so that the button shows through around the lines.
    juce::Image image (juce::Image::ARGB, size * resolution, size * resolution, true);
    juce::Graphics g (image);
    // Scales the line width along with the shape: a lit stroke of 2 units becomes 6 pixels.
    g.addTransform (juce::AffineTransform::scale ((float) resolution));
    g.setColour (juce::Colour (lit ? Palette::accent : Palette::inactiveLight));
    g.strokePath (shape, juce::PathStrokeType (lit ? 2.0f : 1.5f, juce::PathStrokeType::curved,
                                               juce::PathStrokeType::rounded));
    return image;
}

} // namespace orva
