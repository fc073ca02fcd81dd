/*
 * Shows a two-picture switch and passes its clicks to one bound Parameter. Both constructors end
 * in setUp, which loads the pictures and makes the button its own click listener. A click reaches
 * the parameter through buttonClicked, and refresh carries the parameter's state back to the
 * picture.
 */
#include "FxButton.h"

#include "Palette.h"
#include "model/Parameter.h"

namespace orva
{

FxButton::FxButton (const juce::Image& both, Cut cut)
    : juce::ImageButton ("FxButton")
{
    setUp (half (both, cut, false), half (both, cut, true));
}

FxButton::FxButton (const juce::Image& offImage, const juce::Image& onImage)
    : juce::ImageButton ("FxButton")
{
    setUp (offImage, onImage);
}

FxButton::~FxButton()
{
    removeListener (this);
}

juce::Image FxButton::half (const juce::Image& both, Cut cut, bool second)
{
    if (! both.isValid())
        return {};

    // Integer halves: an image 41 pixels wide gives two pictures of 20, and its last column is
    // dropped.
    const int w = both.getWidth();
    const int h = both.getHeight();

    if (cut == Cut::leftRight)
        return both.getClippedImage ({ second ? w / 2 : 0, 0, w / 2, h });

    return both.getClippedImage ({ 0, second ? h / 2 : 0, w, h / 2 });
}

void FxButton::setUp (const juce::Image& offImage, const juce::Image& onImage)
{
    setImages (false, true, true,
               offImage, 1.0f, juce::Colour (Palette::transparent),
               offImage, 1.0f, juce::Colour (Palette::transparent),
               onImage, 1.0f, juce::Colour (Palette::transparent));
    setTriggeredOnMouseDown (true);
    addListener (this);
}

void FxButton::bind (Parameter* param)
{
    parameter = param;

    // A null parameter leaves the picture and the visibility as they were; clicks then change
    // nothing.
    if (parameter != nullptr)
    {
        refresh();
        setVisible (true);
    }
}

void FxButton::refresh()
{
    if (parameter != nullptr)
        setToggleState (parameter->getIndex() > 0, juce::dontSendNotification);
}

void FxButton::buttonClicked (juce::Button*)
{
    if (parameter != nullptr)
        parameter->toggle();
}

} // namespace orva
