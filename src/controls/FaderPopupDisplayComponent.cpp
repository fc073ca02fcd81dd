#include "FaderPopupDisplayComponent.h"

namespace orva
{

FaderPopupDisplayComponent::FaderPopupDisplayComponent (juce::Slider& s)
    : owner (s),
      font (s.getLookAndFeel().getSliderPopupFont (s))
{
    setAlwaysOnTop (true);
}

int FaderPopupDisplayComponent::placementsFor (juce::Slider& slider)
{
    // The bubble goes beside a long, thin slider's long side. The bubble
    // aims at the slider grown by a margin (placeBesideOwner), which may no
    // longer look long and thin, so that side is chosen here.
    const int allowed = slider.getLookAndFeel().getSliderPopupPlacement (slider);
    const auto b = slider.getLocalBounds();
    const int side = b.getWidth() > b.getHeight() * 2   ? (above | below)
                   : b.getWidth() < b.getHeight() / 2 ? (left | right)
                                                       : allowed;
    return (allowed & side) != 0 ? (allowed & side) : allowed;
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
    placeBesideOwner();
    repaint();
}

void FaderPopupDisplayComponent::placeBesideOwner()
{
    // The bubble's bounds include the margin its arrow is drawn in, and
    // JUCE puts the arrow's tip on the target's edge: the margin beyond the
    // arrow would lie over the slider. A window there takes the pointer from
    // the slider, which sees the mouse leave, hides the bubble, sees it come
    // back and shows it again, over and over while the pointer rests there.
    // Aiming at the slider grown by that margin keeps the bubble beside it.
    constexpr int distance = 15, arrow = 10, gap = 1;
    auto target = owner.getScreenBounds().transformedBy (getTransform().inverted());
    if (auto* parent = getParentComponent())
        target = parent->getLocalArea (&owner, owner.getLocalBounds());
    setAllowedPlacement (placementsFor (owner));
    BubbleComponent::setPosition (target.expanded (distance - arrow + gap), distance, arrow);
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
