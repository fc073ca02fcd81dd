/*
 * Gives the editor's components their colours and paints buttons, sliders, combo boxes and file
 * browser rows over JUCE's LookAndFeel_V3. The constructor fills the colour table, and the drawing
 * methods read it back through findColour, so a component that sets a colour of its own changes
 * its look without a subclass. Some colours also act as switches: a transparent text or thumb
 * colour selects another drawing, or none. Sliders are told apart by style and by component name,
 * and getSliderLayout and drawLinearSlider depend on the same names: the first reserves the room
 * at the ends of the travel that the second's caps need. The button background and the button
 * label are likewise drawn by two methods that must agree on which buttons have a filled body.
 */
#include "ControlLookAndFeel.h"
#include "ControlRule.h"

#include "Palette.h"

#include <cmath>

namespace orva
{

namespace
{
    // Pressed is tested before hovering, because a button held down is normally also under the
    // mouse: it gets the 0.25 step alone, not both steps added.
    juce::Colour shade (juce::Colour c, bool over, bool down)
    {
        if (down)  return c.brighter (0.25f);
        if (over)  return c.brighter (0.1f);
        return c;
    }

    /** Relative luminance as WCAG defines it (sRGB, 0 black .. 1 white). */
    double luminance (juce::Colour c)
    {
        // Undoes the sRGB curve for one component, since luminance is a weighted sum of linear
        // light. For the grey 0x8a, 138 / 255 is 0.541 and comes out as about 0.254; as the three
        // weights add up to 1, that is also the luminance of the whole grey. Alpha is not looked
        // at, so a half-transparent colour counts as if it were opaque.
        auto channel = [] (juce::uint8 v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow ((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel (c.getRed()) + 0.7152 * channel (c.getGreen()) + 0.0722 * channel (c.getBlue());
    }

    // The order of the two colours does not matter. The result runs from 1 for equal luminance to
    // 21 for black on white (1.05 / 0.05), and the 0.05 also keeps the divisor above zero.
    double contrast (juce::Colour a, juce::Colour b)
    {
        const double la = luminance (a), lb = luminance (b);
        return (juce::jmax (la, lb) + 0.05) / (juce::jmin (la, lb) + 0.05);
    }

    /** The label of a disabled button on its body: dark on a light body,
        light on a dark one, so that it stays readable (3:1 at least). On the
        standard grey body (0xff8a8a8a) that is the dark panel colour at
        4.7:1; the half-transparent accent it replaces came to 1.2:1. On a
        dark body it is a grey, dimmer than an enabled button's label but
        still 3:1 (3.9:1 on the plain buttons' body). */
    juce::Colour disabledText (juce::Colour body)
    {
        const juce::Colour dark (Palette::panel), grey (Palette::inactiveLight), light (Palette::text);
        // Dark wins a tie. The grey is considered only once light has beaten dark, so it can only
        // ever stand in for the light colour.
        if (contrast (dark, body) >= contrast (light, body))
            return dark;
        return contrast (grey, body) >= 3.0 ? grey : light;
    }

    /** A label colour that reads on a filled body as text must (4.5:1): the
        one wanted where it does, otherwise the light text colour or the dark
        panel colour, whichever stands out more. The lit accent body of the
        palette takes the dark one (6.5:1; its light text came to 2.1:1), as
        does the grey of a switch that is off (4.7:1, against 2.9:1). */
    juce::Colour readableLabel (juce::Colour wanted, juce::Colour body)
    {
        // The wanted colour is kept even if dark or light would stand out more, so that a button's
        // own hue survives wherever it can be read.
        if (contrast (wanted, body) >= 4.5)
            return wanted;
        const juce::Colour dark (Palette::panel), light (Palette::text);
        return contrast (dark, body) >= contrast (light, body) ? dark : light;
    }

    // No flag marks a strip button; it is known by its exact text colours, alpha included. Giving
    // such a button another off or on colour moves it to the ordinary drawing, for its background
    // as well as its label.
    bool isStripButton (juce::Button& b)
    {
        const auto offText = b.findColour (juce::TextButton::textColourOffId).getARGB();
        const auto onText = b.findColour (juce::TextButton::textColourOnId).getARGB();
        return offText == Palette::stripMuteText
            && (onText == Palette::stripSoloText || onText == Palette::stripGreenText);
    }
}

// These are the defaults that findColour falls back on; a colour set on a component itself takes
// precedence.
ControlLookAndFeel::ControlLookAndFeel()
{
    using juce::Colour;

    setColour (juce::Slider::thumbColourId, Colour (Palette::sliderThumb));
    setColour (juce::Slider::trackColourId, Colour (Palette::black));
    setColour (juce::Slider::rotarySliderFillColourId, Colour (Palette::accent));
    setColour (juce::Slider::rotarySliderOutlineColourId, Colour (Palette::rotaryOutline));
    setColour (juce::Slider::backgroundColourId, Colour (Palette::black));
    setColour (juce::Slider::textBoxOutlineColourId, Colour (Palette::transparentWhite));

    // A plain button's light-blue label would not read on the grey of the
    // switches (1.4:1): plain buttons (the dialogs', the pages' own) get a
    // dark body instead, on which it does.
    setColour (juce::TextButton::buttonColourId, Colour (Palette::plainButton));
    setColour (juce::TextButton::buttonOnColourId, Colour (Palette::accent));
    setColour (juce::TextButton::textColourOffId, Colour (Palette::accent));
    // On the accent body this light colour falls short of the 4.5:1 that readableLabel asks for,
    // so a lit button with the default colours gets a dark label. The colour still shows in the
    // frame that drawButtonBackground draws around it.
    setColour (juce::TextButton::textColourOnId, Colour (Palette::text));

    setColour (juce::TextEditor::backgroundColourId, Colour (Palette::black));
    setColour (juce::TextEditor::textColourId, Colour (Palette::text));
    setColour (juce::TextEditor::highlightColourId, Colour (Palette::accent));
    setColour (juce::TextEditor::highlightedTextColourId, Colour (Palette::text));
    setColour (juce::TextEditor::outlineColourId, Colour (Palette::outline));
    setColour (juce::TextEditor::focusedOutlineColourId, Colour (Palette::accent));
    setColour (juce::CaretComponent::caretColourId, Colour (Palette::accent));

    setColour (juce::TabbedComponent::backgroundColourId, Colour (Palette::transparent));
    setColour (juce::TabbedComponent::outlineColourId, Colour (Palette::tabInactive));
    setColour (juce::ListBox::backgroundColourId, Colour (Palette::listBackground));
    setColour (juce::ListBox::outlineColourId, Colour (Palette::outline));
    setColour (juce::ListBox::textColourId, Colour (Palette::text));
    setColour (juce::AlertWindow::backgroundColourId, Colour (Palette::panelDarkest));
    setColour (juce::AlertWindow::textColourId, Colour (Palette::text));
    setColour (juce::AlertWindow::outlineColourId, Colour (Palette::accent));

    // Value bubbles of the faders and knobs.
    setColour (juce::BubbleComponent::backgroundColourId, Colour (Palette::panel));
    setColour (juce::BubbleComponent::outlineColourId, Colour (Palette::accent));
    setColour (juce::TooltipWindow::textColourId, Colour (Palette::text));
    setColour (juce::TooltipWindow::backgroundColourId, Colour (Palette::panelDarkest));
    setColour (juce::TooltipWindow::outlineColourId, Colour (Palette::accent));

    // JUCE's own file dialogs, drawn for a light theme by default.
    setColour (juce::FileChooserDialogBox::titleTextColourId, Colour (Palette::text));
    setColour (juce::DirectoryContentsDisplayComponent::textColourId, Colour (Palette::text));
    setColour (juce::DirectoryContentsDisplayComponent::highlightColourId, Colour (Palette::accent));
    // drawFileBrowserRow uses the same colour for the size and date of a selected row, so change
    // both together or the row shows two text colours.
    setColour (juce::DirectoryContentsDisplayComponent::highlightedTextColourId, Colour (Palette::panelDarkest));
    setColour (juce::FileBrowserComponent::currentPathBoxBackgroundColourId, Colour (Palette::black));
    setColour (juce::FileBrowserComponent::currentPathBoxTextColourId, Colour (Palette::text));
    setColour (juce::FileBrowserComponent::currentPathBoxArrowColourId, Colour (Palette::accent));
    setColour (juce::FileBrowserComponent::filenameBoxBackgroundColourId, Colour (Palette::black));
    setColour (juce::FileBrowserComponent::filenameBoxTextColourId, Colour (Palette::text));

    setColour (juce::ComboBox::backgroundColourId, Colour (Palette::panelDarkest));
    setColour (juce::ComboBox::outlineColourId, Colour (Palette::outline));
    setColour (juce::ComboBox::textColourId, Colour (Palette::text));
    setColour (juce::ComboBox::arrowColourId, Colour (Palette::accent));
    setColour (juce::PopupMenu::backgroundColourId, Colour (Palette::panelDarkest));
    setColour (juce::PopupMenu::textColourId, Colour (Palette::text));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, Colour (Palette::accent));
    setColour (juce::ToggleButton::textColourId, Colour (Palette::text));
    setColour (juce::ToggleButton::tickColourId, Colour (Palette::text));
}

//==============================================================================
void ControlLookAndFeel::drawFileBrowserRow (juce::Graphics& g, int width, int height, const juce::File& file,
                                             const juce::String& filename, juce::Image* icon,
                                             const juce::String& fileSizeDescription,
                                             const juce::String& fileTimeDescription, bool isDirectory,
                                             bool isItemSelected, int itemIndex,
                                             juce::DirectoryContentsDisplayComponent& list)
{
    // JUCE draws size and date in a fixed dark grey, meant for a white list.
    LookAndFeel_V3::drawFileBrowserRow (g, width, height, file, filename, icon, {}, {}, isDirectory, isItemSelected,
                                        itemIndex, list);
    // The base class sets columns aside for size and date under the same condition. In narrower
    // rows and for folders the name may take the full width, and text drawn here would run into
    // it.
    if (width <= 450 || isDirectory)
        return;

    // The columns start where the base class, which was handed empty strings, has left them blank.
    // In a row 600 wide the size is set in 420 to 472 and the date in 480 to 592, with 8 pixels
    // free after each.
    const int sizeX = juce::roundToInt ((float) width * 0.7f), dateX = juce::roundToInt ((float) width * 0.8f);
    g.setFont ((float) height * 0.5f);
    g.setColour (juce::Colour (isItemSelected ? Palette::panelDarkest : Palette::secondaryText));
    g.drawFittedText (fileSizeDescription, sizeX, 0, dateX - sizeX - 8, height, juce::Justification::centredRight, 1);
    g.drawFittedText (fileTimeDescription, dateX, 0, width - 8 - dateX, height, juce::Justification::centredRight, 1);
}

// Uses the layout pass to recolour the label: JUCE hands over the list, the boxes and the button
// but not the label, which therefore has to be found among the browser's children. JUCE lays out
// again on each resize, and setting the same colour again does no harm.
void ControlLookAndFeel::layoutFileBrowserComponent (juce::FileBrowserComponent& browser,
                                                     juce::DirectoryContentsDisplayComponent* list,
                                                     juce::FilePreviewComponent* preview, juce::ComboBox* pathBox,
                                                     juce::TextEditor* filenameBox, juce::Button* goUp)
{
    LookAndFeel_V3::layoutFileBrowserComponent (browser, list, preview, pathBox, filenameBox, goUp);
    // The browser's one label, "file:", is black by JUCE's default.
    for (auto* child : browser.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            label->setColour (juce::Label::textColourId, juce::Colour (Palette::text));
}

// The caller takes ownership of the returned button.
juce::Button* ControlLookAndFeel::createFileBrowserGoUpButton()
{
    auto* up = new juce::DrawableButton ("up", juce::DrawableButton::ImageOnButtonBackground);
    juce::Path arrow;
    // The line runs from y 100 up to y 0, so the arrow points upwards: the head fills the upper
    // half at full width, the shaft the lower half from x 30 to 70. The units are arbitrary, as
    // the button scales the picture to its size.
    arrow.addArrow ({ 50.0f, 100.0f, 50.0f, 0.0f }, 40.0f, 100.0f, 50.0f);
    juce::DrawablePath image;
    image.setFill (juce::Colour (Palette::accent));
    image.setPath (arrow);
    // setImages keeps a copy of the drawable, so the local one may go out of scope.
    up->setImages (&image);
    return up;
}

//==============================================================================
juce::Font ControlLookAndFeel::arial (float height)
{
    return juce::Font ("Arial", height, juce::Font::plain);
}

juce::Font ControlLookAndFeel::arialBold (float height)
{
    return juce::Font ("Arial", height, juce::Font::bold);
}

juce::Font ControlLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // The large transport buttons are exactly 55 pixels high and carry bigger text.
    const float limit = buttonHeight == 55 ? 20.0f : 14.0f;
    // The text takes 90 % of the height until the limit stops it: a button 12 high gets 10.8, one
    // 20 high gets 14 instead of 18, and one 55 high gets 20, while 54 or 56 fall back to 14.
    return arialBold (juce::jmin (0.9f * (float) buttonHeight, limit));
}

// JUCE calls this as it sets up a popup menu's window, so menus reach ControlRule without the code
// that opens them having to take part.
void ControlLookAndFeel::preparePopupMenuWindow (juce::Component& menuWindow)
{
    juce::LookAndFeel_V3::preparePopupMenuWindow (menuWindow);
    ControlRule::holdMenu (menuWindow);
}

// The cases are tried in order and the first three return, so a button that fits several gets the
// earliest: a transparent on colour, then a strip button, then a very low one. Only what is left
// gets a body, a sheen and a frame.
void ControlLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour& background,
                                               bool over, bool down)
{
    const int w = b.getWidth();
    const int h = b.getHeight();
    const bool on = b.getToggleState();
    const auto c = shade (background, over, down);
    const auto inner = juce::Rectangle<float> (1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f);
    const auto onText = b.findColour (juce::TextButton::textColourOnId);
    const auto offText = b.findColour (juce::TextButton::textColourOffId);

    // While such a button is lit it draws no background, so whatever its owner painted beneath it
    // shows through. Unlit it covers that with a flat, framed rectangle.
    if (onText.isTransparent())
    {
        if (! on)
        {
            g.setColour (c);
            g.fillRect (inner);
            g.setColour (juce::Colour (Palette::inactiveLight));
            g.drawRect (0, 0, w, h, 1);
        }
        return;
    }

    // The state shows only in the colour of the corner triangle, whose legs are 8 pixels long on a
    // button 20 high. The shaded background colour is not used, so hovering and pressing change
    // nothing here.
    if (isStripButton (b))
    {
        juce::Path corner;
        corner.addTriangle (1.0f, 1.0f, (float) h * 0.45f, 1.0f, 1.0f, (float) h * 0.45f);
        g.setColour (on ? onText : offText);
        g.fillPath (corner);
        g.setColour (juce::Colour (Palette::inactiveLight));
        g.drawRect (0, 0, w, h, 1);
        return;
    }

    // Too low for a body: only a frame in the background colour, with the bottom pixel row left
    // free. drawButtonText repeats this limit of 13 and the width limit of 10 below to know
    // whether its label lies on a filled body; change them in both places.
    if (h < 13)
    {
        g.setColour (c);
        g.drawRect (0, 0, w, h - 1, 1);
        return;
    }

    if (w > 10)
    {
        g.setColour (c);
        g.fillRoundedRectangle (inner, 3.0f);
    }

    // A faint sheen over the upper half, from y 1 to 10 on a button 20 high. It is drawn after the
    // body, which would otherwise cover it.
    g.setColour (juce::Colour (Palette::white).withAlpha (0.03f));
    g.fillRect (juce::Rectangle<float> (1.0f, 1.0f, (float) w - 2.0f, (float) h / 2.0f - 1.0f));

    // A transparent off colour asks for a thin square frame at any width. The lit frame then comes
    // from the palette's accent and not from the button's on colour.
    if (offText.isTransparent())
    {
        g.setColour (on ? juce::Colour (Palette::accent).withAlpha (0.7f) : juce::Colour (Palette::outline));
        g.drawRect (0, 0, w, h, 1);
    }
    else if (w <= 10)
    {
        g.setColour (on ? onText : juce::Colour (Palette::inactiveLight));
        g.drawRect (0, 0, w, h, 1);
    }
    else
    {
        g.setColour (on ? onText : juce::Colour (Palette::inactiveLight));
        // The stroke is centred on the edge of the body, which lies one pixel inside the button,
        // so its two pixels just reach the button's edge and are not clipped.
        g.drawRoundedRectangle (inner, 3.0f, 2.0f);
    }
}

void ControlLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const bool on = b.getToggleState();
    auto colour = b.findColour (on ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId);

    // A lit TextSwitch's on colour is both its fill and its text colour, and
    // light text on the accent or on a switch's grey is hard to read: on a
    // filled body the label takes a colour that reads on it.
    const bool bodyFilled = ! isStripButton (b) && b.getWidth() > 10 && b.getHeight() >= 13;
    const auto body = b.findColour (on ? juce::TextButton::buttonOnColourId : juce::TextButton::buttonColourId);

    // Through a transparent body shows whatever lies beneath, so there is no colour to measure
    // against and the label keeps its own.
    if (bodyFilled && ! body.isTransparent())
        colour = readableLabel (colour, body);

    const auto font = getTextButtonFont (b, b.getHeight());
    g.setFont (font);
    // On a filled body a disabled label gets an opaque colour chosen for contrast, since fading it
    // would blend it into the body. Without a body the background is unknown, and halving the
    // alpha is all that marks the label as disabled.
    if (b.isEnabled())
        g.setColour (colour);
    else if (bodyFilled)
        g.setColour (disabledText (b.findColour (on ? juce::TextButton::buttonOnColourId
                                                    : juce::TextButton::buttonColourId)));
    else
        g.setColour (colour.withMultipliedAlpha (0.5f));

    const int yIndent = juce::jmin (4, b.proportionOfHeight (0.3f));
    const int cornerSize = juce::jmin (b.getHeight(), b.getWidth()) / 2;
    const int fontHeight = juce::roundToInt (font.getHeight() * 0.6f);
    // A side joined to a neighbouring button needs less room for its corner. On a button 80 by 24
    // with 14 point text, a free side is indented by 8 pixels and a joined one by 5, so two free
    // sides leave 64 for the text.
    const int leftIndent = juce::jmin (fontHeight, 2 + cornerSize / (b.isConnectedOnLeft() ? 4 : 2));
    const int rightIndent = juce::jmin (fontHeight, 2 + cornerSize / (b.isConnectedOnRight() ? 4 : 2));
    const int textWidth = b.getWidth() - leftIndent - rightIndent;

    // A button can be narrower than its indents: at 8 by 24 each side takes 4 and nothing is left
    // to draw in.
    if (textWidth > 0)
        g.drawFittedText (b.getButtonText(), leftIndent, yIndent, textWidth, b.getHeight() - yIndent * 2,
                          juce::Justification::centred, 2);
}

//==============================================================================
void ControlLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                           float startAngle, float endAngle, juce::Slider& slider)
{
    // A knob with a transparent thumb colour paints nothing but still works as a slider, so its
    // owner can draw the picture itself.
    if (slider.findColour (juce::Slider::thumbColourId).isTransparent())
        return;

    const float size = (float) juce::jmin (width, height);
    const float radius = size / 2.0f - 2.0f;
    const float centreX = (float) x + (float) width * 0.5f;
    const float centreY = (float) y + (float) height * 0.5f;
    // sliderPos is a proportion from 0 to 1 here, unlike the pixel position that the linear
    // sliders get. Between 1.2 pi and 2.8 pi, for example, 0.5 gives 2 pi, which is straight up.
    const float angle = startAngle + sliderPos * (endAngle - startAngle);
    const auto circle = juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre ({ centreX, centreY });

    juce::Colour fill (Palette::disabledFill);
    if (slider.isEnabled())
        fill = slider.findColour (juce::Slider::rotarySliderFillColourId)
                   .withAlpha (slider.isMouseOverOrDragging() ? 1.0f : 0.7f);

    juce::Path pie;
    pie.addPieSegment (circle, startAngle, angle, 0.0f);
    g.setColour (fill);
    g.fillPath (pie);

    juce::Path outline;
    outline.addPieSegment (circle, startAngle, endAngle, 0.0f);
    g.setColour (slider.findColour (juce::Slider::rotarySliderOutlineColourId));
    // The line grows with the knob up to a limit: 0.9 pixels at size 20, and 1.5 from about size
    // 34 on. The 2 pixels taken off the radius keep it inside the bounds.
    g.strokePath (outline, juce::PathStrokeType (0.1f * juce::jmin (0.45f * size, 15.0f)));
}

// The offsets below are fixed pixels made for the cap of 23 by 40 that drawLinearSlider passes.
// The outer ridges reach 15 pixels below the centre, so a cap lower than 30 would have them
// outside its body.
void ControlLookAndFeel::drawMainCap (juce::Graphics& g, juce::Rectangle<float> cap, juce::Colour markColour)
{
    g.setGradientFill (juce::ColourGradient (juce::Colour (Palette::capTop), cap.getX(), cap.getY(),
                                             juce::Colour (Palette::capBottom), cap.getX(), cap.getBottom(), false));
    g.fillRoundedRectangle (cap, 2.5f);

    // Ridges that a finger feels, lighter above, darker below.
    g.setColour (juce::Colour (Palette::capRidge));
    for (float dy : { -14.0f, -10.0f, 10.0f, 14.0f })
        g.fillRect (juce::Rectangle<float> (cap.getX() + 2.0f, cap.getCentreY() + dy, cap.getWidth() - 4.0f, 1.0f));

    g.setColour (juce::Colour (Palette::capEdge));
    // Half a pixel inwards, so that the one-pixel stroke falls inside the cap and not across its
    // edge.
    g.drawRoundedRectangle (cap.reduced (0.5f), 2.5f, 1.0f);
    g.setColour (juce::Colour (Palette::text));
    g.fillRect (juce::Rectangle<float> (cap.getX() + 1.0f, cap.getCentreY() - 0.5f, cap.getWidth() - 2.0f, 1.0f));

    // The marks come last because they cross the inner ridges: each covers 2.5 to 11.5 pixels from
    // the centre, which leaves the white centre line untouched.
    g.setColour (markColour);
    g.fillRect (juce::Rectangle<float> (3.0f, 9.0f).withCentre ({ cap.getCentreX(), cap.getCentreY() - 7.0f }));
    g.fillRect (juce::Rectangle<float> (3.0f, 9.0f).withCentre ({ cap.getCentreX(), cap.getCentreY() + 7.0f }));
}

// Takes no slider and draws from the palette alone, so a thumb colour set on such a fader has no
// effect on its cap.
void ControlLookAndFeel::drawSmallCap (juce::Graphics& g, juce::Rectangle<float> cap)
{
    g.setGradientFill (juce::ColourGradient (juce::Colour (Palette::smallCapTop), cap.getX(), cap.getY(),
                                             juce::Colour (Palette::smallCapBottom), cap.getX(), cap.getBottom(), false));
    g.fillRoundedRectangle (cap, 2.0f);
    g.setColour (juce::Colour (Palette::capEdge));
    g.drawRoundedRectangle (cap.reduced (0.5f), 2.0f, 1.0f);
    g.setColour (juce::Colour (Palette::text));
    g.fillRect (juce::Rectangle<float> (cap.getX() + 2.0f, cap.getCentreY() - 0.5f, cap.getWidth() - 4.0f, 1.0f));
}

void ControlLookAndFeel::drawPlainFader (juce::Graphics& g, juce::Rectangle<float> track, float sliderPos, juce::Slider& s)
{
    // A fader without thumb lies over a picture that its owner draws.
    const auto thumbColour = s.findColour (juce::Slider::thumbColourId);
    if (thumbColour.isTransparent())
        return;

    const bool vertical = s.isVertical();
    const auto groove = vertical ? juce::Rectangle<float> (4.0f, track.getHeight()).withCentre (track.getCentre())
                                 : juce::Rectangle<float> (track.getWidth(), 4.0f).withCentre (track.getCentre());
    g.setColour (s.findColour (juce::Slider::backgroundColourId));
    g.fillRect (groove);
    g.setColour (s.findColour (juce::Slider::rotarySliderOutlineColourId));
    g.drawRect (groove, 1.0f);

    // sliderPos is the pixel position of the thumb's centre, a y for a vertical fader and an x for
    // a horizontal one.
    const auto thumb = vertical ? juce::Rectangle<float> (track.getWidth() - 2.0f, 12.0f).withCentre ({ track.getCentreX(), sliderPos })
                                : juce::Rectangle<float> (12.0f, track.getHeight() - 2.0f).withCentre ({ sliderPos, track.getCentreY() });
    g.setColour (thumbColour);
    g.fillRoundedRectangle (thumb, 2.0f);
    g.setColour (s.findColour (juce::Slider::rotarySliderOutlineColourId));
    g.drawRoundedRectangle (thumb.reduced (0.5f), 2.0f, 1.0f);
    g.setColour (juce::Colour (Palette::text));

    if (vertical)
        g.fillRect (juce::Rectangle<float> (thumb.getX() + 2.0f, sliderPos - 0.5f, thumb.getWidth() - 4.0f, 1.0f));
    else
        g.fillRect (juce::Rectangle<float> (sliderPos - 0.5f, thumb.getY() + 2.0f, 1.0f, thumb.getHeight() - 4.0f));
}

void ControlLookAndFeel::drawPointerThumb (juce::Graphics& g, juce::Rectangle<float> track, float sliderPos, juce::Slider& s)
{
    g.setColour (juce::Colour (Palette::panelGroove));
    g.fillRect (juce::Rectangle<float> (2.0f, track.getHeight()).withPosition (track.getX() + 1.0f, track.getY()));

    // A pointer lying on the track's left, its tip at the value.
    const float w = juce::jmax (6.0f, track.getWidth() - 1.0f);
    // Limiting this to half the width keeps the tip's slopes at 45 degrees and leaves a body
    // behind them on narrow tracks: a track 20 wide gives 6, one 5 wide gives 3. The upper limit
    // of 6 is also what getSliderLayout keeps free at both ends.
    const float half = juce::jmin (6.0f, w * 0.5f);
    juce::Path pointer;
    pointer.startNewSubPath (track.getX(), sliderPos);
    pointer.lineTo (track.getX() + half, sliderPos - half);
    pointer.lineTo (track.getX() + w, sliderPos - half);
    pointer.lineTo (track.getX() + w, sliderPos + half);
    pointer.lineTo (track.getX() + half, sliderPos + half);
    pointer.closeSubPath();

    const auto base = s.findColour (juce::Slider::thumbColourId);
    g.setGradientFill (juce::ColourGradient (base, track.getX(), sliderPos - half,
                                             base.darker (0.6f), track.getX(), sliderPos + half, false));
    g.fillPath (pointer);
    g.setColour (juce::Colour (Palette::pointerEdge));
    g.strokePath (pointer, juce::PathStrokeType (1.0f));
}

void ControlLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                           juce::Slider& s)
{
    const juce::Rectangle<float> track ((float) x, (float) y, (float) width, (float) height);
    const auto& name = s.getName();

    if (style == juce::Slider::ThreeValueVertical)
    {
        drawPointerThumb (g, track, sliderPos, s);
        return;
    }

    // The names are tested before the linear styles, since a named fader with such a style would
    // otherwise end up in drawPlainFader.
    if (name == "main")
    {
        // Half of the 40 is the 20 pixels that getSliderLayout takes off each end, so at either
        // end of its travel the cap just touches the slider's edge. A change of one needs the
        // other.
        const auto cap = juce::Rectangle<float> (23.0f, 40.0f).withCentre ({ track.getCentreX(), sliderPos });
        drawMainCap (g, cap, s.findColour (juce::Slider::thumbColourId));
        return;
    }

    if (name == "knob")
    {
        // 7.5 pixels on each side of the value, within the 9 that getSliderLayout keeps free.
        drawSmallCap (g, juce::Rectangle<float> (28.0f, 15.0f).withCentre ({ track.getCentreX(), sliderPos }));
        return;
    }

    if (name == "lcr")
    {
        g.setColour (s.findColour (juce::Slider::thumbColourId));
        if (s.isHorizontal())
            g.fillRect (juce::Rectangle<float> (3.0f, track.getHeight()).withCentre ({ sliderPos, track.getCentreY() }));
        else
            g.fillRect (juce::Rectangle<float> (track.getWidth(), 3.0f).withCentre ({ track.getCentreX(), sliderPos }));
        return;
    }

    if (style == juce::Slider::LinearVertical || style == juce::Slider::LinearHorizontal)
    {
        drawPlainFader (g, track, sliderPos, s);
        return;
    }

    if (style == juce::Slider::LinearBar)
    {
        drawBar (g, track, sliderPos, s);
        return;
    }

    // The remaining styles are left to JUCE; only there do the minimum and maximum positions
    // count.
    LookAndFeel_V3::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, s);
}

void ControlLookAndFeel::drawBar (juce::Graphics& g, juce::Rectangle<float> track, float sliderPos, juce::Slider& s)
{
    // A flat bar whose length is the value, in the slider's fill colour.
    g.setColour (s.findColour (juce::Slider::backgroundColourId));
    g.fillRect (track);
    g.setColour (s.findColour (juce::Slider::rotarySliderFillColourId));
    // The limit keeps the bar on its track: on one from 0 to 100, a position of 120 fills it to
    // 100 and one of -5 leaves it empty.
    g.fillRect (track.withRight (juce::jlimit (track.getX(), track.getRight(), sliderPos)));
    g.setColour (s.findColour (juce::Slider::rotarySliderOutlineColourId));
    // Framed along the component's bounds and not the track, which the layout may have made
    // smaller.
    g.drawRect (s.getLocalBounds().toFloat(), 1.0f);
}

// The slider bounds decide more than the drawing: JUCE also turns mouse positions into values
// along them, so changing them changes how far a drag has to go. The text box stays where the base
// class put it.
juce::Slider::SliderLayout ControlLookAndFeel::getSliderLayout (juce::Slider& s)
{
    auto layout = LookAndFeel_V3::getSliderLayout (s);

    if (! s.isVertical())
        return layout;

    const auto& props = s.getProperties();
    const auto bounds = s.getLocalBounds();

    // An owner that gives the travel in pixels overrides the rules by name and style. Only the
    // first property is tested, so both must be set together: a missing length reads as 0 and
    // leaves no travel.
    if (props.contains ("orva.travelTop"))
        layout.sliderBounds = { 0, (int) props["orva.travelTop"], bounds.getWidth(), (int) props["orva.travelLength"] };
    else if (s.getName() == "main")
        layout.sliderBounds = bounds.reduced (0, 20);
    else if (s.getName() == "knob")
        layout.sliderBounds = bounds.reduced (0, 9);
    else if (s.getSliderStyle() == juce::Slider::ThreeValueVertical)
        layout.sliderBounds = bounds.reduced (0, 6);

    return layout;
}

//==============================================================================
void ControlLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool,
                                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox& box)
{
    g.fillAll (box.findColour (juce::ComboBox::backgroundColourId));
    // With false, only focus on the box itself counts, not focus on a child such as its text
    // field.
    g.setColour (box.findColour (box.hasKeyboardFocus (false) ? juce::ComboBox::focusedOutlineColourId
                                                              : juce::ComboBox::outlineColourId));
    g.drawRect (0, 0, width, height, 1);

    // In a button area of 20 by 20 this leaves 8 by 4.8 pixels in the middle for the arrow, which
    // points down.
    const auto area = juce::Rectangle<int> (buttonX, buttonY, buttonW, buttonH).toFloat().reduced (buttonW * 0.3f, buttonH * 0.38f);
    juce::Path arrow;
    arrow.addTriangle (area.getX(), area.getY(), area.getRight(), area.getY(), area.getCentreX(), area.getBottom());
    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withMultipliedAlpha (box.isEnabled() ? 1.0f : 0.4f));
    g.fillPath (arrow);
}

} // namespace orva
