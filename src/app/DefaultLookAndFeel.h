#pragma once

#include "controls/ControlLookAndFeel.h"

namespace orva
{

/** The editor's one dark style with the light-blue accent.

    Installed as the desktop's default before any page exists, so every
    window, page and control of the program draws through it. The colours and
    the controls' faces are the controls' look and feel; this adds what only
    the application shows: tabs, table headers, alert windows and the
    utility windows' title-bar buttons. What is answered by neither is JUCE's
    V3.
*/
class DefaultLookAndFeel : public ControlLookAndFeel
{
public:
    /** Peer flags of alert windows: on the task bar, with a drop shadow. */
    static constexpr int alertWindowFlags = juce::ComponentPeer::windowAppearsOnTaskbar
                                          | juce::ComponentPeer::windowHasDropShadow;

    DefaultLookAndFeel() = default;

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

    juce::Button* createDocumentWindowButton (int buttonType) override;
    /** The title in the room left of the buttons, in a smaller font where the
        window is too narrow for the whole title: a narrow window's title
        shrinks rather than being cut to "Us...". */
    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int w, int h, int titleSpaceX,
                                     int titleSpaceW, const juce::Image* icon, bool drawTitleTextOnLeft) override;

    /** The title-bar buttons a little narrower and closer than JUCE's, so
        that a narrow window keeps more of its bar for its title. */
    void positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY, int titleBarW,
                                        int titleBarH, juce::Button* minimiseButton, juce::Button* maximiseButton,
                                        juce::Button* closeButton, bool positionTitleBarButtonsOnLeft) override;

    /** The title's font: bold, 0.65 of the bar's height, smaller where the
        title needs it to fit into the given width, down to a least size. */
    static juce::Font titleFont (const juce::String& title, int barHeight, int width);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DefaultLookAndFeel)
};

} // namespace orva
