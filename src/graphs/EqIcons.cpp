/*
 * Renders square switch icons as images: a rounded plate with either a short word or a line
 * drawing on it, in brighter or duller colours depending on whether the switch is lit. get paints
 * the plate, asks wordOf for a text and strokes the path from shapeOf only when there is none.
 * Measures are given for a 24-unit square and scaled to the requested size. Each call draws a new
 * image, so a caller that paints often may want to keep the result.
 */
#include "EqIcons.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"

namespace orva
{

namespace
{
    /** Drawn on a 24-unit square, scaled to the icon's size. */
    juce::Path shapeOf (EqIcons::Icon icon)
    {
        juce::Path p;
        if (icon == EqIcons::lowCut)
        {
            // A slope rising into a flat line.
            p.startNewSubPath (4.0f, 19.0f);
            // The control point is level with the end point, so the slope arrives flat and joins
            // the line without a kink.
            p.quadraticTo (8.0f, 8.0f, 12.0f, 8.0f);
            p.lineTo (20.0f, 8.0f);
        }
        else if (icon == EqIcons::linkEven || icon == EqIcons::linkOdd || icon == EqIcons::sendsLink)
        {
            // Two chain links; a channel's half points towards its partner.
            p.addRoundedRectangle (3.0f, 9.0f, 10.0f, 6.0f, 3.0f);
            // The links span 3 to 13 and 11 to 21, and the shared 2 units make them look joined.
            p.addRoundedRectangle (11.0f, 9.0f, 10.0f, 6.0f, 3.0f);
            const float x = icon == EqIcons::linkOdd ? 4.0f : 20.0f;
            if (icon != EqIcons::sendsLink)
            {
                p.startNewSubPath (x, 4.0f);
                p.lineTo (x, 6.0f);
                p.startNewSubPath (x, 18.0f);
                p.lineTo (x, 20.0f);
            }
        }
        else
        {
            // A switch symbol: an open ring with a bar through its gap.
            p.addCentredArc (12.0f, 13.0f, 6.5f, 6.5f, 0.0f, 0.6f, 2.0f * juce::MathConstants<float>::pi - 0.6f, true);
            // JUCE measures arc angles clockwise from the top, so leaving out 0.6 radians at both
            // ends opens the ring there, and this bar passes through the gap.
            p.startNewSubPath (12.0f, 4.0f);
            p.lineTo (12.0f, 12.0f);
        }
        return p;
    }

    /** The switches whose picture is a word. */
    const char* wordOf (EqIcons::Icon icon)
    {
        switch (icon)
        {
            case EqIcons::phantom:     return "48V";
            // These two bytes are UTF-8, which is why get converts words with fromUTF8.
            case EqIcons::polarity:    return "\xc3\x98"; // a slashed O
            case EqIcons::analogInput: return "A/D";
            case EqIcons::usbReturn:   return "USB";
            case EqIcons::insert:      return "FX";
            case EqIcons::sendOn:      return "ON";
            case EqIcons::mainStereo:  return "LR";
            // Null tells get to draw a shape instead.
            default:                   return nullptr;
        }
    }
}

juce::Image EqIcons::get (Icon icon, bool lit, int pixels)
{
    // The image starts out transparent, so the corners outside the rounded plate let the
    // background through.
    juce::Image image (juce::Image::ARGB, pixels, pixels, true);
    juce::Graphics g (image);
    const float scale = (float) pixels / 24.0f;

    g.setColour (juce::Colour (Palette::panelDarkest));
    g.fillRoundedRectangle (0.5f, 0.5f, (float) pixels - 1.0f, (float) pixels - 1.0f, 2.0f * scale);
    g.setColour (juce::Colour (lit ? Palette::accent : Palette::outline));
    // The half-pixel inset centres the one-pixel outline within the outermost pixels, so it is
    // neither blurred nor cut off.
    g.drawRoundedRectangle (0.5f, 0.5f, (float) pixels - 1.0f, (float) pixels - 1.0f, 2.0f * scale, 1.0f);

    g.setColour (juce::Colour (lit ? Palette::accent : Palette::inactive));
    if (const char* word = wordOf (icon))
    {
        g.setFont (ControlLookAndFeel::arialBold (9.0f * scale));
        g.drawText (juce::String::fromUTF8 (word), image.getBounds(), juce::Justification::centred);
        return image;
    }
    g.strokePath (shapeOf (icon), juce::PathStrokeType (2.0f * scale, juce::PathStrokeType::curved, juce::PathStrokeType::rounded),
                  juce::AffineTransform::scale (scale));
    return image;
}

} // namespace orva
