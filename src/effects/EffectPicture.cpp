/*
 * Paints the picture of an effect type, again whenever the type changes, and reports clicks
 * through onClick.
 */
#include "EffectPicture.h"

#include "EffectArt.h"

namespace orva
{

EffectPicture::EffectPicture()
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setOpaque (true);
}

void EffectPicture::setType (int t)
{
    if (t != type)
    {
        type = t;
        repaint();
    }
}

void EffectPicture::paint (juce::Graphics& g)
{
    EffectArt::paintPicture (g, type, getLocalBounds());
}

void EffectPicture::mouseUp (const juce::MouseEvent& e)
{
    // A press dragged outside before release does not count as a click.
    if (onClick && getLocalBounds().contains (e.getPosition()))
        onClick();
}

} // namespace orva
