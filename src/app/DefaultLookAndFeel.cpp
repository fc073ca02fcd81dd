#include "DefaultLookAndFeel.h"

#include "DocumentWindowButton.h"

namespace orva
{

using juce::Colour;

namespace
{
    constexpr juce::uint32 stripOffText = 0xffff4242;
    constexpr juce::uint32 stripOnTextA = 0xfffed641;
    constexpr juce::uint32 stripOnTextB = 0xff22ff22;

    Colour shaded (Colour c, bool over, bool down)
    {
        if (down)
            return c.brighter (0.3f);
        return over ? c.brighter (0.12f) : c;
    }

    bool isTransparent (Colour c) { return c.getAlpha() == 0; }
}

DefaultLookAndFeel::DefaultLookAndFeel()
{
    setPalette();
}

void DefaultLookAndFeel::setPalette()
{
    using namespace juce;

    setColour (Slider::thumbColourId, Colour (0xfffffaf8));
    setColour (Slider::trackColourId, Colour (0xff000000));
    setColour (Slider::rotarySliderFillColourId, Colour (accent));
    setColour (Slider::rotarySliderOutlineColourId, Colour (inactiveLight));
    setColour (Slider::backgroundColourId, Colour (0xff000000));
    setColour (Slider::textBoxOutlineColourId, Colour (0x00ffffff));

    setColour (TextButton::buttonColourId, Colour (inactiveLight));
    setColour (TextButton::buttonOnColourId, Colour (accent));
    setColour (TextButton::textColourOffId, Colour (accent));
    setColour (TextButton::textColourOnId, Colour (text));

    setColour (TextEditor::backgroundColourId, Colour (0xff000000));
    setColour (TextEditor::textColourId, Colour (text));
    setColour (TextEditor::highlightColourId, Colour (accent));
    setColour (TextEditor::highlightedTextColourId, Colour (text));
    setColour (TextEditor::outlineColourId, Colour (outline));
    setColour (TextEditor::focusedOutlineColourId, Colour (accent));
    setColour (CaretComponent::caretColourId, Colour (accent));

    setColour (TabbedComponent::backgroundColourId, Colour (0x00000000));
    setColour (TabbedComponent::outlineColourId, Colour (tabBack));

    setColour (ListBox::backgroundColourId, Colour (0xff2a2a2a));
    setColour (ListBox::outlineColourId, Colour (outline));
    setColour (ListBox::textColourId, Colour (text));

    setColour (AlertWindow::backgroundColourId, Colour (panelDark));
    setColour (AlertWindow::textColourId, Colour (text));
    setColour (AlertWindow::outlineColourId, Colour (accent));
}

juce::Font DefaultLookAndFeel::arialBold (float height)
{
    return juce::Font ("Arial", height, juce::Font::bold);
}

juce::Font DefaultLookAndFeel::arial (float height)
{
    return juce::Font ("Arial", height, juce::Font::plain);
}

juce::Font DefaultLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // The large transport buttons are exactly 55 pixels high and carry bigger text.
    const float limit = buttonHeight == 55 ? 20.0f : 14.0f;
    return arialBold (juce::jmin (0.9f * (float) buttonHeight, limit));
}

//==============================================================================
void DefaultLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                               const juce::Colour& backgroundColour,
                                               bool isMouseOverButton, bool isButtonDown)
{
    const auto w = (float) button.getWidth();
    const auto h = (float) button.getHeight();
    const auto fill = shaded (backgroundColour, isMouseOverButton, isButtonDown);

    if (drawSpecialButton (g, button, fill, w, h))
        return;

    const bool on = button.getToggleState();

    if (w > 10.0f)
    {
        g.setColour (fill);
        g.fillRoundedRectangle (1.0f, 1.0f, w - 2.0f, h - 2.0f, 3.0f);
    }

    g.setColour (juce::Colours::white.withAlpha (0.03f));
    g.fillRect (1.0f, 1.0f, w - 2.0f, h / 2.0f - 1.0f);

    if (isTransparent (button.findColour (juce::TextButton::textColourOffId)))
    {
        // Overlays on thumbnails: a thin frame keeps the picture below visible.
        g.setColour (on ? Colour (accent).withAlpha (0.7f) : Colour (outline));
        g.drawRect (0.0f, 0.0f, w, h, 1.0f);
    }
    else if (w <= 10.0f)
    {
        g.setColour (on ? button.findColour (juce::TextButton::textColourOnId) : Colour (inactiveLight));
        g.drawRect (0.0f, 0.0f, w, h, 1.0f);
    }
    else
    {
        g.setColour (on ? button.findColour (juce::TextButton::textColourOnId) : Colour (inactiveLight));
        g.drawRoundedRectangle (1.0f, 1.0f, w - 2.0f, h - 2.0f, 3.0f, 2.0f);
    }
}

bool DefaultLookAndFeel::drawSpecialButton (juce::Graphics& g, juce::Button& button, Colour fill, float w, float h)
{
    const auto offText = button.findColour (juce::TextButton::textColourOffId);
    const auto onText = button.findColour (juce::TextButton::textColourOnId);

    if (isTransparent (onText))
    {
        if (! button.getToggleState())
        {
            g.setColour (fill);
            g.fillRect (1.0f, 1.0f, w - 2.0f, h - 2.0f);
            g.setColour (Colour (inactiveLight));
            g.drawRect (0.0f, 0.0f, w, h, 1.0f);
        }
        return true;
    }

    if (offText.getARGB() == stripOffText && (onText.getARGB() == stripOnTextA || onText.getARGB() == stripOnTextB))
    {
        drawStripCornerButton (g, button, w, h);
        return true;
    }

    if (h < 13.0f)
    {
        g.setColour (fill);
        g.drawRect (0.0f, 0.0f, w, h - 1.0f, 1.0f);
        return true;
    }

    return false;
}

void DefaultLookAndFeel::drawStripCornerButton (juce::Graphics& g, juce::Button& button, float w, float h)
{
    // The strip's record-style buttons: a corner mark instead of a body, so
    // the strip's own colour stays visible under the text.
    const bool on = button.getToggleState();
    const auto mark = button.findColour (on ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId);
    const float size = juce::jmin (w, h) * 0.4f;

    juce::Path corner;
    corner.addTriangle (1.0f, 1.0f, 1.0f + size, 1.0f, 1.0f, 1.0f + size);
    g.setColour (mark);
    g.fillPath (corner);

    g.setColour (Colour (inactiveLight));
    g.drawRect (0.0f, 0.0f, w, h, 1.0f);
}

//==============================================================================
void DefaultLookAndFeel::fillTabButtonShape (juce::TabBarButton& button, juce::Graphics& g, const juce::Path& path,
                                             bool, bool)
{
    const auto tabColour = button.isFrontTab() ? button.getTabBackgroundColour() : Colour (tabBack);
    g.setColour (tabColour);
    g.fillPath (path);

    g.setColour (button.findColour (juce::TabbedComponent::outlineColourId));
    g.strokePath (path, juce::PathStrokeType (1.0f));
}

void DefaultLookAndFeel::drawTabButtonText (juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver, bool)
{
    const auto area = button.getTextArea().toFloat();
    const bool front = button.isFrontTab();
    const auto colour = front ? Colour (text) : (isMouseOver ? Colour (accent) : Colour (inactiveLight));

    g.setColour (colour);
    g.setFont (arialBold (juce::jmin (14.0f, area.getHeight() * 0.6f)));
    g.drawFittedText (button.getButtonText().trim(), area.toNearestInt(), juce::Justification::centred, 1);
}

//==============================================================================
void DefaultLookAndFeel::drawTableHeaderBackground (juce::Graphics& g, juce::TableHeaderComponent& header)
{
    g.fillAll (juce::Colours::black);

    g.setColour (Colour (inactiveLight));
    auto area = header.getLocalBounds();
    g.fillRect (area.removeFromBottom (1));

    for (int i = header.getNumColumns (true); --i >= 0;)
        g.fillRect (header.getColumnPosition (i).removeFromRight (1));
}

void DefaultLookAndFeel::drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent&,
                                                const juce::String& columnName, int, int width, int height,
                                                bool isMouseOver, bool isMouseDown, int)
{
    if (isMouseDown)
        g.fillAll (Colour (accent).withAlpha (0.25f));
    else if (isMouseOver)
        g.fillAll (Colour (accent).withAlpha (0.12f));

    g.setColour (Colour (text));
    g.setFont (arial ((float) height * 0.6f));
    g.drawFittedText (columnName, 4, 0, width - 8, height, juce::Justification::centredLeft, 1);
}

//==============================================================================
void DefaultLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    // Image knobs draw themselves and hide this by a transparent thumb colour.
    if (isTransparent (slider.findColour (juce::Slider::thumbColourId)))
        return;

    const float side = (float) juce::jmin (width, height);
    const float radius = side / 2.0f - 2.0f;
    if (radius <= 0.0f)
        return;

    const float centreX = (float) x + (float) width * 0.5f;
    const float centreY = (float) y + (float) height * 0.5f;
    const float angle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);
    const bool over = slider.isEnabled() && slider.isMouseOverOrDragging();

    const Colour colour = slider.isEnabled()
                              ? slider.findColour (juce::Slider::rotarySliderFillColourId).withAlpha (over ? 1.0f : 0.7f)
                              : Colour (0x80808080);

    juce::Path value;
    value.addPieSegment (centreX - radius, centreY - radius, radius * 2.0f, radius * 2.0f,
                         rotaryStartAngle, angle, 0.0f);
    g.setColour (colour);
    g.fillPath (value);

    juce::Path range;
    range.addPieSegment (centreX - radius, centreY - radius, radius * 2.0f, radius * 2.0f,
                         rotaryStartAngle, rotaryEndAngle, 0.0f);
    range.closeSubPath();
    g.strokePath (range, juce::PathStrokeType (0.1f * juce::jmin (0.45f * side, 15.0f)));
}

//==============================================================================
juce::Button* DefaultLookAndFeel::createDocumentWindowButton (int buttonType)
{
    return DocumentWindowButton::create (buttonType);
}

} // namespace orva
