/*
 * Paints unit fronts and rack pictures in a type's own colour, and switch faces and meter needles
 * in fixed palette colours. paintFront and paintPicture draw straight into the caller's graphics
 * context and share the plate and the screw. switchFace and needleStrip return new images with
 * twice the requested pixels in each direction. Nothing is kept between calls.
 */
#include "EffectArt.h"

#include "EffectPanelTable.h"
#include "model/EffectTypes.h"
#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"

namespace orva
{

juce::Colour EffectArt::faceColour (int type)
{
    return juce::Colour (EffectPanelTable::rowFor (type).face);
}

void EffectArt::paintScrew (juce::Graphics& g, juce::Point<float> centre, float radius)
{
    g.setColour (juce::Colour (Palette::faceScrew));
    g.fillEllipse (juce::Rectangle<float> (2 * radius, 2 * radius).withCentre (centre));
    g.setColour (juce::Colour (Palette::faceShade));
    // The slot is 1.4 radii long, so it stays inside the disc: 4.9 for a radius of 3.5.
    g.drawLine (centre.x - radius * 0.7f, centre.y, centre.x + radius * 0.7f, centre.y, 1.2f);
}

void EffectArt::paintPlate (juce::Graphics& g, int type, juce::Rectangle<float> r, float lighter, float darker)
{
    const auto face = faceColour (type);
    // Both gradient points share one x, so the colour changes only from top to bottom. They come
    // from r, so the shading fits the plate wherever it stands.
    g.setGradientFill (juce::ColourGradient (face.brighter (lighter), r.getX(), r.getY(), face.darker (darker), r.getX(),
                                             r.getBottom(), false));
    g.fillRect (r);
}

void EffectArt::paintFront (juce::Graphics& g, int type, juce::Rectangle<int> area)
{
    const auto r = area.toFloat();
    paintPlate (g, type, r, 0.25f, 0.45f);

    // The light top edge and the dark bottom edge of a metal front.
    g.setColour (juce::Colour (Palette::faceShine));
    g.fillRect (r.withHeight (2.0f));
    g.setColour (juce::Colour (Palette::faceShade));
    g.fillRect (r.withTop (r.getBottom() - 3.0f));
    g.drawRect (r, 1.0f);

    // Rack ears with their screws at both ends.
    for (float x : { r.getX() + 7.0f, r.getRight() - 7.0f })
        for (float y : { r.getY() + 14.0f, r.getBottom() - 14.0f })
            paintScrew (g, { x, y }, 3.5f);

    g.setColour (juce::Colour (Palette::rackName));
    g.setFont (ControlLookAndFeel::arialBold (16.0f));
    // The text starts 20 from the left to clear the ear screws, which end at 10.5.
    g.drawText (EffectTypes::displayName (type), area.withTrimmedLeft (20).withHeight (28), juce::Justification::centredLeft,
                false);
    g.setColour (juce::Colour (Palette::faceShade));
    g.fillRect (r.getX() + 18.0f, r.getY() + 28.0f, r.getWidth() - 36.0f, 1.0f);
}

void EffectArt::paintPicture (juce::Graphics& g, int type, juce::Rectangle<int> area)
{
    const auto r = area.toFloat();
    paintPlate (g, type, r, 0.3f, 0.5f);
    g.setColour (juce::Colour (Palette::faceShade));
    g.drawRect (r, 1.0f);
    paintScrew (g, { r.getX() + 6.0f, r.getCentreY() }, 2.5f);
    paintScrew (g, { r.getRight() - 6.0f, r.getCentreY() }, 2.5f);

    g.setColour (juce::Colour (Palette::rackName));
    g.setFont (ControlLookAndFeel::arialBold (12.0f));
    g.drawText (EffectTypes::word (type), area.withTrimmedLeft (14).withHeight (20), juce::Justification::centredLeft,
                false);

    // A row of small knobs, one for each parameter up to eight.
    const int knobs = juce::jlimit (1, 8, EffectTypes::effectParameterCount (type));
    // The knobs share the width less 20 at either side: at 240 wide, eight knobs stand 25 apart.
    // The lower limit of one knob keeps this from dividing by zero.
    const float step = (r.getWidth() - 40.0f) / (float) knobs;
    for (int k = 0; k < knobs; ++k)
    {
        const juce::Point<float> c (r.getX() + 20.0f + step * ((float) k + 0.5f), r.getY() + 44.0f);
        g.setColour (juce::Colour (Palette::faceShade));
        // Two wider than the knob and moved by one, this disc shows as a shadow at the lower
        // right.
        g.fillEllipse (juce::Rectangle<float> (18.0f, 18.0f).withCentre (c.translated (1.0f, 1.0f)));
        g.setColour (juce::Colour (Palette::panelLight));
        g.fillEllipse (juce::Rectangle<float> (16.0f, 16.0f).withCentre (c));
        // The product modulo 8 gives the knobs mixed settings that do not repeat: 0, 5, 2, 7, 4,
        // 1, 6, 3. They spread over -135 to 135 degrees clockwise from straight up, so knob 0
        // points to -135, knob 1 to about 58 and knob 3 to 135.
        const float angle = juce::MathConstants<float>::pi * (-0.75f + 1.5f * (float) ((k * 5) % 8) / 7.0f);
        g.setColour (juce::Colour (Palette::text));
        g.drawLine ({ c, c.getPointOnCircumference (7.0f, angle) }, 1.5f);
    }
}

juce::Image EffectArt::switchFace (int width, int height, bool lit)
{
    constexpr int resolution = 2;
    juce::Image image (juce::Image::ARGB, width * resolution, height * resolution, true);
    juce::Graphics g (image);
    // From here on the drawing uses the requested units: a 30 by 16 face fills a 60 by 32 image.
    g.addTransform (juce::AffineTransform::scale ((float) resolution));
    const auto r = juce::Rectangle<float> ((float) width, (float) height).reduced (1.0f);

    g.setColour (juce::Colour (Palette::faceShade));
    g.fillRoundedRectangle (r, 3.0f);
    const auto lamp = r.reduced (2.0f);
    const auto colour = juce::Colour (lit ? Palette::switchLit : Palette::switchDark);
    g.setGradientFill (juce::ColourGradient (colour.brighter (0.3f), lamp.getX(), lamp.getY(), colour.darker (0.3f),
                                             lamp.getX(), lamp.getBottom(), false));
    g.fillRoundedRectangle (lamp, 2.0f);
    return image;
}

juce::Image EffectArt::needleStrip (int frames, int width, int height)
{
    constexpr int resolution = 2;
    constexpr float sweep = 1.6f;   // radians from one end of the scale to the other
    constexpr int ticks = 11;
    // Frame k starts at pixel k * width * 2, so whoever cuts the strip must step by the doubled
    // width.
    juce::Image strip (juce::Image::ARGB, frames * width * resolution, height * resolution, true);
    juce::Graphics g (strip);
    g.addTransform (juce::AffineTransform::scale ((float) resolution));

    const auto card = juce::Rectangle<float> ((float) width, (float) height).reduced (1.0f);
    // The needle turns about a point below the card, as in a moving-coil meter.
    const juce::Point<float> pivot (card.getCentreX(), card.getBottom() + card.getHeight() * 0.35f);
    const float radius = card.getHeight() * 1.05f;
    // Angles run clockwise from straight up while the proportion runs leftwards: 0 gives 0.8
    // radians at the right, 0.5 the middle and 1 gives -0.8 at the left.
    const auto angleAt = [&] (float proportion) { return sweep * (0.5f - proportion); };

    for (int k = 0; k < frames; ++k)
    {
        // Restores the shift and the clip after each pass. Without it the shifts would add up, and
        // the clips of separate cards would leave nothing to draw on from the second frame.
        juce::Graphics::ScopedSaveState state (g);
        g.addTransform (juce::AffineTransform::translation ((float) (k * width), 0.0f));
        g.reduceClipRegion (card.toNearestInt());

        g.setColour (juce::Colour (Palette::white));
        g.fillRoundedRectangle (card, 3.0f);

        // The scale turns red where the reduction is deep.
        juce::Path scale, red;
        // The two arcs meet at proportion 0.7, or -0.32 radians, which leaves the leftmost 30
        // percent to the red one.
        scale.addCentredArc (pivot.x, pivot.y, radius, radius, 0.0f, angleAt (0.7f), angleAt (0.0f), true);
        red.addCentredArc (pivot.x, pivot.y, radius, radius, 0.0f, angleAt (1.0f), angleAt (0.7f), true);
        g.setColour (juce::Colour (Palette::black));
        g.strokePath (scale, juce::PathStrokeType (1.2f));
        g.setColour (juce::Colour (Palette::meterRed));
        g.strokePath (red, juce::PathStrokeType (2.5f));

        g.setColour (juce::Colour (Palette::black));
        for (int t = 0; t < ticks; ++t)
        {
            const float a = angleAt ((float) t / (float) (ticks - 1));
            // Ticks 0, 5 and 10 are the long ones: both ends and the middle.
            const float length = t % 5 == 0 ? 8.0f : 4.0f;
            g.drawLine ({ pivot.getPointOnCircumference (radius, a), pivot.getPointOnCircumference (radius + length, a) }, 1.0f);
        }

        // Dividing by frames - 1 brings the last frame exactly to the left end; of 21 frames,
        // frame 10 stands upright. The lower limit of 1 covers a strip of a single frame.
        const float a = angleAt ((float) k / (float) juce::jmax (1, frames - 1));
        g.drawLine ({ pivot.getPointOnCircumference (radius * 0.45f, a), pivot.getPointOnCircumference (radius + 6.0f, a) }, 1.5f);
        g.setColour (juce::Colour (Palette::faceShade));
        g.drawRoundedRectangle (card, 3.0f, 1.5f);
    }
    return strip;
}

} // namespace orva
