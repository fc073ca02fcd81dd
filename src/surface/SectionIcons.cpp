/*
 * Draws button pictures from vector shapes instead of loading image files. SectionIcons::get asks
 * drawingOf for the shapes and colourOf for the colour, then paints them into a new transparent
 * image. The shapes are laid out on a square of 36 units with y pointing down, and a transform
 * scales them to the requested pixel size. No pictures are cached, so each call draws again.
 */
#include "SectionIcons.h"

#include "controls/Palette.h"

#include <cmath>
#include <utility>

namespace orva
{

namespace
{
    // The two paths are kept apart because one is stroked and the other filled; both get the same
    // colour.
    struct Drawing
    {
        juce::Path lines;  // stroked
        juce::Path solids; // filled
    };

    // Adds a shaft from (x0, y0) to the tip at (x1, y1) and two barbs running back from the tip.
    // Each barb is 5 units long and turned 2.5 * 0.25 = 0.625 radians, about 36 degrees, from the
    // shaft. An arrow from (4, 15) to (12, 15) gets barbs ending near (7.9, 12.1) and (7.9, 17.9).
    void arrow (juce::Path& p, float x0, float y0, float x1, float y1)
    {
        p.startNewSubPath (x0, y0);
        p.lineTo (x1, y1);
        // atan2 also copes with vertical shafts, where x1 - x0 is 0, as in the save and load
        // icons.
        const float angle = std::atan2 (y1 - y0, x1 - x0);
        for (float side : { -2.5f, 2.5f })
        {
            p.startNewSubPath (x1, y1);
            p.lineTo (x1 - 5.0f * std::cos (angle + side * 0.25f), y1 - 5.0f * std::sin (angle + side * 0.25f));
        }
    }

    void line (juce::Path& p, float x0, float y0, float x1, float y1)
    {
        // A new sub-path keeps the line from being joined to whatever the path already holds.
        p.startNewSubPath (x0, y0);
        p.lineTo (x1, y1);
    }

    // A circle of radius 5 around the centre (18, 18) with eight separate teeth, 45 degrees apart,
    // reaching from radius 6.5 to 10. For k = 2 the tooth runs straight down from (18, 24.5) to
    // (18, 28).
    void gear (juce::Path& p)
    {
        p.addEllipse (13.0f, 13.0f, 10.0f, 10.0f);
        for (int k = 0; k < 8; ++k)
        {
            const float a = k * juce::MathConstants<float>::pi / 4.0f;
            p.startNewSubPath (18.0f + 6.5f * std::cos (a), 18.0f + 6.5f * std::sin (a));
            p.lineTo (18.0f + 10.0f * std::cos (a), 18.0f + 10.0f * std::sin (a));
        }
    }

    void sheet (juce::Path& p, float x, float y)
    {
        p.addRoundedRectangle (x, y, 13.0f, 17.0f, 1.5f);
    }

    // x, y, w and h give the bounding box, and the tip lies halfway down its right or left side.
    // The play icon's box (12, 9, 15, 18) gives the corners (12, 9), (12, 27) and (27, 18).
    void triangle (juce::Path& p, float x, float y, float w, float h, bool right)
    {
        if (right)
            p.addTriangle (x, y, x, y + h, x + w, y + h / 2.0f);
        else
            p.addTriangle (x + w, y, x + w, y + h, x, y + h / 2.0f);
    }

    /** A fader: its slot and its cap at height y. */
    void fader (Drawing& d, float x, float y)
    {
        line (d.lines, x, 8.0f, x, 28.0f);
        // The cap is centred on y: at y = 14 it covers 12.5 to 15.5 of the slot.
        d.solids.addRectangle (x - 3.0f, y - 1.5f, 6.0f, 3.0f);
    }

    // Builds the shapes of one icon in 36-unit coordinates, without regard to colour or lit state.
    Drawing drawingOf (SectionIcons::Icon icon)
    {
        using namespace SectionIcons;
        Drawing d;
        // These are references into d, so whatever is added to them ends up in the returned
        // drawing.
        auto& l = d.lines;
        auto& s = d.solids;

        // There is no default case: an icon added to the enum needs a case here, or its picture
        // stays empty.
        switch (icon)
        {
            case setup:
                gear (l);
                break;
            case inOut: // a connector with a signal in and one out
                l.addRoundedRectangle (13.0f, 11.0f, 10.0f, 14.0f, 2.0f);
                arrow (l, 4.0f, 15.0f, 12.0f, 15.0f);
                arrow (l, 24.0f, 21.0f, 32.0f, 21.0f);
                break;
            case utility: // a stack of windows
                l.addRectangle (6.0f, 8.0f, 16.0f, 12.0f);
                l.addRectangle (14.0f, 16.0f, 16.0f, 12.0f);
                // The title bar of the front window, 3 units below its top edge.
                l.startNewSubPath (14.0f, 19.0f);
                l.lineTo (30.0f, 19.0f);
                break;
            case resize: // a frame with arrows out of two corners
                l.addRectangle (12.0f, 12.0f, 12.0f, 12.0f);
                arrow (l, 12.0f, 12.0f, 5.0f, 5.0f);
                arrow (l, 24.0f, 24.0f, 31.0f, 31.0f);
                break;
            case save: // into a tray
            case load: // out of it
                // Both icons share one shaft between y = 6 and y = 22; the tip is at the bottom
                // for save and at the top for load.
                arrow (l, 18.0f, icon == save ? 6.0f : 22.0f, 18.0f, icon == save ? 22.0f : 6.0f);
                l.startNewSubPath (7.0f, 20.0f);
                l.lineTo (7.0f, 29.0f);
                l.lineTo (29.0f, 29.0f);
                l.lineTo (29.0f, 20.0f);
                break;
            case copy:
                sheet (l, 8.0f, 6.0f);
                sheet (l, 15.0f, 13.0f);
                break;
            case paste: // a clipboard
                l.addRoundedRectangle (9.0f, 8.0f, 18.0f, 22.0f, 2.0f);
                l.addRectangle (14.0f, 5.0f, 8.0f, 5.0f);
                for (float y : { 16.0f, 21.0f, 26.0f })
                {
                    l.startNewSubPath (13.0f, y);
                    l.lineTo (23.0f, y);
                }
                break;
            case snapshot: // a camera
                l.addRoundedRectangle (6.0f, 12.0f, 24.0f, 16.0f, 2.0f);
                l.addEllipse (13.0f, 15.0f, 10.0f, 10.0f);
                l.addRectangle (13.0f, 8.0f, 8.0f, 4.0f);
                break;
            case recorder: // a cassette
                l.addRoundedRectangle (5.0f, 10.0f, 26.0f, 17.0f, 2.0f);
                l.addEllipse (10.0f, 14.0f, 6.0f, 6.0f);
                l.addEllipse (20.0f, 14.0f, 6.0f, 6.0f);
                l.startNewSubPath (11.0f, 27.0f);
                l.lineTo (13.0f, 23.0f);
                l.lineTo (23.0f, 23.0f);
                l.lineTo (25.0f, 27.0f);
                break;
            case stop:
                s.addRectangle (11.0f, 11.0f, 14.0f, 14.0f);
                break;
            case play:
                triangle (s, 12.0f, 9.0f, 15.0f, 18.0f, true);
                break;
            case pause:
            // Both pauses have the same two bars and differ in colour alone, which colourOf
            // decides.
            case recordPause:
                s.addRectangle (11.0f, 10.0f, 5.0f, 16.0f);
                s.addRectangle (20.0f, 10.0f, 5.0f, 16.0f);
                break;
            case rewind:
                // The second triangle starts at 17, where the first one ends (5 + 12), so the two
                // touch.
                triangle (s, 5.0f, 11.0f, 12.0f, 14.0f, false);
                triangle (s, 17.0f, 11.0f, 12.0f, 14.0f, false);
                break;
            case fastForward:
                triangle (s, 7.0f, 11.0f, 12.0f, 14.0f, true);
                triangle (s, 19.0f, 11.0f, 12.0f, 14.0f, true);
                break;
            case record:
                s.addEllipse (10.0f, 10.0f, 16.0f, 16.0f);
                break;
            case chooseStrips: // strips in a row, one more to add
                for (float x : { 5.0f, 12.0f })
                    l.addRectangle (x, 9.0f, 5.0f, 20.0f);
                // The two lines cross at (25, 19) and form a plus sign beside the strips.
                line (l, 25.0f, 12.0f, 25.0f, 26.0f);
                line (l, 18.0f, 19.0f, 32.0f, 19.0f);
                break;
            case moveStrips: // a strip taken sideways
                l.addRectangle (15.5f, 9.0f, 5.0f, 18.0f);
                arrow (l, 13.0f, 18.0f, 4.0f, 18.0f);
                arrow (l, 23.0f, 18.0f, 32.0f, 18.0f);
                break;
            case chooseDca: // the four DCA faders
                // The faders stand at x = 9, 15, 21 and 27, with their caps alternating between 14
                // and 22.
                for (int k = 0; k < 4; ++k)
                    fader (d, 9.0f + 6.0f * (float) k, k % 2 == 0 ? 14.0f : 22.0f);
                break;
            case showMixerStrips: // a mixer strip's send bars above its channel strip's fader
                l.addRoundedRectangle (10.0f, 4.0f, 16.0f, 28.0f, 2.0f);
                // Each pair is a bar's height and length. The first must be spelled out as
                // std::pair, since the type of the list cannot be deduced from bare braces.
                for (auto [y, length] : { std::pair { 9.0f, 9.0f }, { 13.0f, 5.0f }, { 17.0f, 7.0f } })
                    line (l, 13.5f, y, 13.5f + length, y);
                line (l, 18.0f, 21.0f, 18.0f, 29.0f);
                s.addRectangle (15.0f, 24.0f, 6.0f, 3.0f);
                break;
        }

        return d;
    }

    juce::Colour colourOf (SectionIcons::Icon icon, bool lit)
    {
        const bool red = icon == SectionIcons::record || icon == SectionIcons::recordPause;
        // Unlit record icons stay red but are dimmed to 70 percent brightness, while lit ones keep
        // the full meter red.
        if (red)
            return juce::Colour (lit ? Palette::meterRed : Palette::stripMuteText).withMultipliedBrightness (lit ? 1.0f : 0.7f);
        return juce::Colour (lit ? Palette::accent : Palette::inactiveLight);
    }
}

juce::Image SectionIcons::get (Icon icon, bool lit, int pixels)
{
    // The last argument clears the image, so whatever the drawing leaves open stays transparent.
    juce::Image image (juce::Image::ARGB, pixels, pixels, true);
    juce::Graphics g (image);
    // At 72 pixels the factor is 2, and line widths grow with the shapes. Without the casts, 24 /
    // 36 would be an integer division and give 0.
    g.addTransform (juce::AffineTransform::scale ((float) pixels / (float) size));

    const auto d = drawingOf (icon);
    g.setColour (colourOf (icon, lit));
    // Lit icons are stroked a little thicker, so they differ from unlit ones in weight as well as
    // in colour.
    g.strokePath (d.lines, juce::PathStrokeType (lit ? 2.0f : 1.6f, juce::PathStrokeType::curved,
                                                 juce::PathStrokeType::rounded));
    // Filling comes after stroking, so a fader's cap lies over its slot.
    g.fillPath (d.solids);
    return image;
}

} // namespace orva
