#pragma once

#include "controls/ControlLookAndFeel.h"

namespace orva
{

/** The editor's one dark style with the light-blue accent.

    Installed as the desktop's default before any component exists, so every
    window and control of the program draws through it. Components override
    single colours for themselves; the bound controls' faders, caps, combo
    boxes and bubbles come from ControlLookAndFeel, the rest from JUCE's V3.
*/
class DefaultLookAndFeel : public ControlLookAndFeel
{
public:
    //==============================================================================
    // Colours that the program's own drawing shares.
    static constexpr juce::uint32 accent = 0xff63a9ff;
    static constexpr juce::uint32 text = 0xffededed;
    static constexpr juce::uint32 outline = 0xff4b4b4b;
    static constexpr juce::uint32 inactive = 0xff808080;
    static constexpr juce::uint32 inactiveLight = 0xff8a8a8a;
    static constexpr juce::uint32 panelDark = 0xff111111;
    static constexpr juce::uint32 panel = 0xff212121;
    static constexpr juce::uint32 panelMid = 0xff2f2f2f;
    static constexpr juce::uint32 panelLight = 0xff3e3e3e;
    static constexpr juce::uint32 sectionFrame = 0xffbdbbba;
    static constexpr juce::uint32 tabBack = 0xff2d2d2d;

    /** Peer flags of alert windows: on the task bar, with a drop shadow. */
    static constexpr int alertWindowFlags = juce::ComponentPeer::windowAppearsOnTaskbar
                                          | juce::ComponentPeer::windowHasDropShadow;

    DefaultLookAndFeel();

    //==============================================================================
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;

    int getAlertBoxWindowFlags() override { return alertWindowFlags; }
    int getAlertWindowButtonHeight() override { return 28; }
    juce::Font getAlertWindowMessageFont() override { return juce::Font (15.0f); }
    juce::Font getAlertWindowFont() override { return juce::Font (12.0f); }

    void fillTabButtonShape (juce::TabBarButton&, juce::Graphics&, const juce::Path&,
                             bool isMouseOver, bool isMouseDown) override;
    void drawTabButtonText (juce::TabBarButton&, juce::Graphics&, bool isMouseOver, bool isMouseDown) override;

    void drawTableHeaderBackground (juce::Graphics&, juce::TableHeaderComponent&) override;
    void drawTableHeaderColumn (juce::Graphics&, juce::TableHeaderComponent&, const juce::String& columnName,
                                int columnId, int width, int height, bool isMouseOver, bool isMouseDown,
                                int columnFlags) override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    juce::Button* createDocumentWindowButton (int buttonType) override;

    /** The button font: "Arial" bold. */
    static juce::Font arialBold (float height);
    static juce::Font arial (float height);

private:
    void setPalette();
    static bool drawSpecialButton (juce::Graphics&, juce::Button&, juce::Colour fill, float w, float h);
    static void drawStripCornerButton (juce::Graphics&, juce::Button&, float w, float h);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DefaultLookAndFeel)
};

} // namespace orva
