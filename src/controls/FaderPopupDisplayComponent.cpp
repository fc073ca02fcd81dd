/*
 * Shows a slider's value in a small bubble window of its own. show() fetches the font, puts the
 * window on the desktop if it is not there yet, then sets text and position; hide() takes it off
 * again. setText() alone updates an open bubble.
 */
#include "FaderPopupDisplayComponent.h"

namespace orva
{

FaderPopupDisplayComponent::FaderPopupDisplayComponent (juce::Slider& s)
    : owner (s),
      font (s.getLookAndFeel().getSliderPopupFont (s))
{
    setAlwaysOnTop (true);
    setAllowedPlacement (owner.getLookAndFeel().getSliderPopupPlacement (owner));
}

void FaderPopupDisplayComponent::show (const juce::String& newText)
{
    // Fetched before setText, because getContentSize measures the text with it.
    font = owner.getLookAndFeel().getSliderPopupFont (owner);

    if (! isOnDesktop())
    {
        // On the desktop the bubble is outside the editor's scaled tree, so it
        // takes the GUI scale over explicitly to match the slider it labels.
        setTransform (juce::AffineTransform::scale (juce::Component::getApproximateScaleFactorForComponent (&owner)));
        addToDesktop (juce::ComponentPeer::windowIsTemporary
                      | juce::ComponentPeer::windowIgnoresKeyPresses
                      | juce::ComponentPeer::windowIgnoresMouseClicks);
    }

    setText (newText);
    setVisible (true);
}

void FaderPopupDisplayComponent::hide()
{
    setVisible (false);

    if (isOnDesktop())
        removeFromDesktop();
}

void FaderPopupDisplayComponent::setText (const juce::String& newText)
{
    text = newText;
    // Sizes the bubble through getContentSize, so the new text must already be stored.
    BubbleComponent::setPosition (&owner);

    // A new text of equal size may leave the bounds unchanged, so the repaint is requested
    // explicitly.
    repaint();
}

void FaderPopupDisplayComponent::paintContent (juce::Graphics& g, int width, int height)
{
    g.setFont (font);
    g.setColour (owner.findColour (juce::TooltipWindow::textColourId, true));
    g.drawFittedText (text, juce::Rectangle<int> (width, height), juce::Justification::centred, 1);
}

void FaderPopupDisplayComponent::getContentSize (int& width, int& height)
{
    width = font.getStringWidth (text) + 18;
    height = (int) (font.getHeight() * 1.6f);
}

} // namespace orva
