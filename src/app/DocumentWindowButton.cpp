/*
 * Builds the title-bar buttons from paths drawn in a unit square and scales them to the button
 * when painting. create picks the colour and the two shapes for a button type, and paintButton
 * chooses between those shapes by the toggle state.
 */
#include "DocumentWindowButton.h"

#include "controls/Palette.h"

namespace orva
{

namespace
{
    juce::Path crossShape()
    {
        juce::Path p;
        p.addLineSegment ({ 0.0f, 0.0f, 1.0f, 1.0f }, 0.35f);
        p.addLineSegment ({ 1.0f, 0.0f, 0.0f, 1.0f }, 0.35f);
        return p;
    }

    juce::Path barShape()
    {
        juce::Path p;
        p.addLineSegment ({ 0.0f, 0.5f, 1.0f, 0.5f }, 0.25f);
        return p;
    }

    // A drawing pin seen from the side, lying (loose) or stuck upright.
    juce::Path pinShape (bool pinned)
    {
        juce::Path p;
        p.addRoundedRectangle (0.3f, 0.0f, 0.4f, 0.14f, 0.04f);
        p.addRectangle (0.4f, 0.14f, 0.2f, 0.34f);
        p.addTriangle (0.15f, 0.62f, 0.85f, 0.62f, 0.5f, 0.46f);
        p.addRectangle (0.15f, 0.6f, 0.7f, 0.08f);
        p.addLineSegment ({ 0.5f, 0.68f, 0.5f, 1.0f }, 0.08f);

        // Turns the upright pin by 45 degrees about the centre of the unit square, which makes it
        // the loose one.
        if (! pinned)
            p.applyTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::pi * 0.25f, 0.5f, 0.5f));
        return p;
    }
}

DocumentWindowButton::DocumentWindowButton (const juce::String& name, juce::Colour c,
                                            juce::Path normal, juce::Path toggled)
    : juce::Button (name), colour (c), normalShape (std::move (normal)), toggledShape (std::move (toggled))
{
}

// The caller owns the returned button. Close and minimise get the same shape twice, so toggling
// would not alter their look; only maximise changes, from loose to stuck pin.
DocumentWindowButton* DocumentWindowButton::create (int buttonType)
{
    switch (buttonType)
    {
        case juce::DocumentWindow::closeButton:
            return new DocumentWindowButton ("close", juce::Colour (Palette::closeButton), crossShape(), crossShape());
        case juce::DocumentWindow::minimiseButton:
            return new DocumentWindowButton ("minimise", juce::Colour (Palette::minimiseButton), barShape(), barShape());
        case juce::DocumentWindow::maximiseButton:
            return new DocumentWindowButton ("maximise", juce::Colour (Palette::pinButton), pinShape (false), pinShape (true));
        default:
            return nullptr;
    }
}

void DocumentWindowButton::paintButton (juce::Graphics& g, bool isMouseOverButton, bool isButtonDown)
{
    auto c = colour;
    // The first match wins: a disabled button fades whatever the mouse does, and a pressed one
    // brightens more than a hovered one.
    if (! isEnabled())
        c = c.withAlpha (0.4f);
    else if (isButtonDown)
        c = c.brighter (0.4f);
    else if (isMouseOverButton)
        c = c.brighter (0.2f);

    // The shorter side sets the size, so a button of 40 by 30 gets a centred square of 16.5.
    const float size = (float) juce::jmin (getWidth(), getHeight()) * 0.55f;
    const auto area = getLocalBounds().toFloat().withSizeKeepingCentre (size, size);
    const auto& shape = getToggleState() ? toggledShape : normalShape;

    g.setColour (c);
    // Passing true keeps the proportions. The minimise bar, 1 by 0.25 in its own units, becomes
    // 16.5 by about 4.1 in that square; without it the bar would be stretched into a solid block.
    g.fillPath (shape, shape.getTransformToScaleToFit (area, true));
}

} // namespace orva
