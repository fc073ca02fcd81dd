/*
 * Draws tabs and table headers in the palette's colours and supplies the title-bar buttons of
 * document windows. JUCE calls these overrides while painting or building its components, and they
 * keep no state of their own between calls.
 */
#include "DefaultLookAndFeel.h"

#include "DocumentWindowButton.h"
#include "controls/Palette.h"

namespace orva
{

using juce::Colour;

void DefaultLookAndFeel::fillTabButtonShape (juce::TabBarButton& button, juce::Graphics& g, const juce::Path& path,
                                             bool, bool)
{
    const auto tabColour = button.isFrontTab() ? button.getTabBackgroundColour() : Colour (Palette::tabInactive);
    g.setColour (tabColour);
    g.fillPath (path);

    g.setColour (button.findColour (juce::TabbedComponent::outlineColourId));
    g.strokePath (path, juce::PathStrokeType (1.0f));
}

void DefaultLookAndFeel::drawTabButtonText (juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver, bool)
{
    const auto area = button.getTextArea().toFloat();
    const bool front = button.isFrontTab();
    // The front tab ignores the mouse; the others switch to the accent colour while hovered.
    const auto colour = Colour (front ? Palette::text : (isMouseOver ? Palette::accent : Palette::inactiveLight));

    g.setColour (colour);
    // The text follows the tab's height up to a limit: a text area 20 high gives a 12 point font,
    // one 30 high would give 18 and is held at 14.
    g.setFont (arialBold (juce::jmin (14.0f, area.getHeight() * 0.6f)));
    g.drawFittedText (button.getButtonText().trim(), area.toNearestInt(), juce::Justification::centred, 1);
}

//==============================================================================
void DefaultLookAndFeel::drawTableHeaderBackground (juce::Graphics& g, juce::TableHeaderComponent& header)
{
    g.fillAll (Colour (Palette::black));

    g.setColour (Colour (Palette::inactiveLight));
    auto area = header.getLocalBounds();
    g.fillRect (area.removeFromBottom (1));

    // Counts and indexes visible columns only, so hidden ones leave no stray separator. Each line
    // is the last pixel column of its header cell.
    for (int i = header.getNumColumns (true); --i >= 0;)
        g.fillRect (header.getColumnPosition (i).removeFromRight (1));
}

void DefaultLookAndFeel::drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent&,
                                                const juce::String& columnName, int, int width, int height,
                                                bool isMouseOver, bool isMouseDown, int)
{
    // Pressed is tested before hovered, since both are normally true during a click. The tint is
    // translucent, so the header background shows through.
    if (isMouseDown)
        g.fillAll (Colour (Palette::accent).withAlpha (0.25f));
    else if (isMouseOver)
        g.fillAll (Colour (Palette::accent).withAlpha (0.12f));

    g.setColour (Colour (Palette::text));
    g.setFont (arial ((float) height * 0.6f));
    // Leaves 4 pixels free on either side: a column 100 wide gives its name 92.
    g.drawFittedText (columnName, 4, 0, width - 8, height, juce::Justification::centredLeft, 1);
}

//==============================================================================
juce::Button* DefaultLookAndFeel::createDocumentWindowButton (int buttonType)
{
    return DocumentWindowButton::create (buttonType);
}

} // namespace orva
