/*
 * Paints the tabs, table headers and title bars of the application and lays out the title-bar
 * buttons, with colours from the shared palette. JUCE calls these methods while it paints or
 * resizes a component; they keep no state between calls, so what they draw follows from the
 * arguments and the component's current colours. The title bar takes its font from titleFont(),
 * which measures the title against the room the buttons leave.
 */
#include "DefaultLookAndFeel.h"

#include "DocumentWindowButton.h"
#include "controls/Palette.h"

#include <array>
#include <cmath>

namespace orva
{

using juce::Colour;

void DefaultLookAndFeel::fillTabButtonShape (juce::TabBarButton& button, juce::Graphics& g, const juce::Path& path,
                                             bool, bool)
{
    // Only the front tab shows the background colour it was given; the others share one colour, so
    // a tab's own colour appears once it is selected.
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
    // The front tab keeps its text colour under the mouse, as hovering marks only tabs that a
    // click would bring forward.
    const auto colour = Colour (front ? Palette::text : (isMouseOver ? Palette::accent : Palette::inactiveLight));

    g.setColour (colour);
    // The font follows the text area up to a cap of 14: an area 20 high gives 12, one 30 high
    // would give 18 and gets 14.
    g.setFont (arialBold (juce::jmin (14.0f, area.getHeight() * 0.6f)));
    g.drawFittedText (button.getButtonText().trim(), area.toNearestInt(), juce::Justification::centred, 1);
}

//==============================================================================
void DefaultLookAndFeel::drawTableHeaderBackground (juce::Graphics& g, juce::TableHeaderComponent& header)
{
    // The fill has to come first, as it covers the whole header; the bottom line and the column
    // separators go on top.
    g.fillAll (Colour (Palette::black));

    g.setColour (Colour (Palette::inactiveLight));
    auto area = header.getLocalBounds();
    g.fillRect (area.removeFromBottom (1));

    // With true only visible columns are counted, which matches getColumnPosition, whose index
    // skips hidden columns too.
    for (int i = header.getNumColumns (true); --i >= 0;)
        g.fillRect (header.getColumnPosition (i).removeFromRight (1));
}

void DefaultLookAndFeel::drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent&,
                                                const juce::String& columnName, int, int width, int height,
                                                bool isMouseOver, bool isMouseDown, int)
{
    // Pressed is tested before hovered because a pressed column usually has the mouse over it as
    // well. Both tints are translucent, so the background painted before stays visible.
    if (isMouseDown)
        g.fillAll (Colour (Palette::accent).withAlpha (0.25f));
    else if (isMouseOver)
        g.fillAll (Colour (Palette::accent).withAlpha (0.12f));

    g.setColour (Colour (Palette::text));
    g.setFont (arial ((float) height * 0.6f));
    g.drawFittedText (columnName, 4, 0, width - 8, height, juce::Justification::centredLeft, 1);
}

//==============================================================================
juce::Button* DefaultLookAndFeel::createDocumentWindowButton (int buttonType)
{
    return DocumentWindowButton::create (buttonType);
}

void DefaultLookAndFeel::positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY,
                                                        int titleBarW, int titleBarH, juce::Button* minimiseButton,
                                                        juce::Button* maximiseButton, juce::Button* closeButton,
                                                        bool onLeft)
{
    // The product is formed before the division, as 3 / 4 alone would be 0 in integers. A bar 24
    // high gives buttons 18 wide that lie 20 apart; in a bar 300 wide starting at 0 they stand at
    // x 280, 260 and 240.
    const int buttonW = titleBarH * 3 / 4, gap = 2;
    int x = onLeft ? titleBarX + gap : titleBarX + titleBarW - buttonW - gap;
    const int step = onLeft ? buttonW + gap : -(buttonW + gap);

    // From the outer edge inwards: close, then the pin, then minimise.
    const std::array<juce::Button*, 3> order { closeButton, onLeft ? minimiseButton : maximiseButton,
                                                onLeft ? maximiseButton : minimiseButton };
    for (auto* b : order)
    {
        // A window without one of the buttons passes null. Skipping it before x moves on lets the
        // next button close up instead of leaving a hole.
        if (b == nullptr)
            continue;
        b->setBounds (x, titleBarY, buttonW, titleBarH);
        x += step;
    }
}

juce::Font DefaultLookAndFeel::titleFont (const juce::String& title, int barHeight, int width)
{
    // Below this a title no longer reads; drawFittedText squeezes it instead.
    constexpr float leastHeight = 9.0f;
    auto font = arialBold ((float) barHeight * 0.65f);
    // Trailing blanks are not measured, so they cannot shrink the font of a title that fits
    // without them.
    const float textWidth = font.getStringWidthFloat (title.trimEnd());
    // Width scales with height, so the ratio gives the fitting size: in a bar 24 high the font
    // starts at 15.6, and a title 200 wide with room for 150 gets 11.7. The second test keeps an
    // empty title from dividing by zero when the width is negative.
    if (textWidth > (float) width && textWidth > 0.0f)
        font = font.withHeight (juce::jmax (leastHeight, font.getHeight() * (float) width / textWidth));
    return font;
}

void DefaultLookAndFeel::drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int w, int h,
                                                     int titleSpaceX, int titleSpaceW, const juce::Image*,
                                                     bool drawTitleTextOnLeft)
{
    if (w * h == 0)
        return;

    // Darker than the window, as JUCE's lighter bar left the light-blue
    // title below 4.5:1 (4.3:1) on the utility windows' grey.
    const auto background = window.getBackgroundColour();
    g.setGradientFill (juce::ColourGradient::vertical (background.darker (0.5f), 0.0f, background.darker (0.2f), (float) h));
    g.fillAll();

    // "User 1 " keeps its trailing blank as its name; only its ink is laid out.
    const auto title = window.getName().trimEnd();
    const auto font = titleFont (title, h, titleSpaceW);
    // Rounded up, so that a fraction of a pixel does not make drawFittedText squeeze a title that
    // fits.
    const int textW = juce::jmin (titleSpaceW, (int) std::ceil (font.getStringWidthFloat (title)));
    // The title is centred on the whole bar, then pushed left if it would run under the buttons.
    // With w 300, a title space of 230 from x 6 and a text 200 wide, the centre gives 50 and the
    // limit 36. As textW is at most titleSpaceW, the limit never lies left of titleSpaceX.
    int textX = drawTitleTextOnLeft ? titleSpaceX : juce::jmax (titleSpaceX, (w - textW) / 2);
    textX = juce::jmin (textX, titleSpaceX + titleSpaceW - textW);

    // A title colour set on the window or in this look and feel wins; without one, the text is
    // derived from the background so that it stays readable on it.
    const bool coloured = window.isColourSpecified (juce::DocumentWindow::textColourId)
                       || isColourSpecified (juce::DocumentWindow::textColourId);
    g.setColour (coloured ? window.findColour (juce::DocumentWindow::textColourId) : background.contrasting (0.7f));
    g.setFont (font);
    g.drawFittedText (title, textX, 0, textW, h, juce::Justification::centredLeft, 1, 0.7f);
}

} // namespace orva
