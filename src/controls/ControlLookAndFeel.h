#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orva
{

/** The editor's dark style as far as the bound controls need it: the
    palette's colours for JUCE's components, text-button faces, rotary pies,
    the fader caps chosen by a slider's component name, flat combo boxes and
    value bubbles. Everything is drawn in code. The application's look and
    feel derives from this, so controls look the same on every page as in
    their tests. */
class ControlLookAndFeel : public juce::LookAndFeel_V3
{
public:
    ControlLookAndFeel();

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    /** Every pop-up menu (a list's items) keeps the input rule of the
        controls: see ControlRule::holdMenu. */
    void preparePopupMenuWindow (juce::Component& menuWindow) override;
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOver, bool isButtonDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isMouseOver, bool isButtonDown) override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                           juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;

    /** JUCE's file dialogs on the dark panels: the size and date of a file
        in a grey that reads, the "file:" label and the up arrow in the
        palette's colours. */
    void drawFileBrowserRow (juce::Graphics&, int width, int height, const juce::File&, const juce::String& filename,
                             juce::Image* icon, const juce::String& fileSizeDescription,
                             const juce::String& fileTimeDescription, bool isDirectory, bool isItemSelected,
                             int itemIndex, juce::DirectoryContentsDisplayComponent&) override;
    void layoutFileBrowserComponent (juce::FileBrowserComponent&, juce::DirectoryContentsDisplayComponent*,
                                     juce::FilePreviewComponent*, juce::ComboBox* currentPathBox,
                                     juce::TextEditor* filenameBox, juce::Button* goUpButton) override;
    juce::Button* createFileBrowserGoUpButton() override;

    /** The program's fonts: "Arial", plain and bold. */
    static juce::Font arial (float height);
    static juce::Font arialBold (float height);

    /** The caps are drawn, not loaded: the channel fader's 23 x 40 cap and
        the small faders' 28 x 15 cap. */
    static void drawMainCap (juce::Graphics&, juce::Rectangle<float> cap, juce::Colour markColour);
    static void drawSmallCap (juce::Graphics&, juce::Rectangle<float> cap);

private:
    void drawPlainFader (juce::Graphics&, juce::Rectangle<float> track, float sliderPos, juce::Slider&);
    void drawBar (juce::Graphics&, juce::Rectangle<float> track, float sliderPos, juce::Slider&);
    void drawPointerThumb (juce::Graphics&, juce::Rectangle<float> track, float sliderPos, juce::Slider&);
};

} // namespace orva
