/*
 * Maps slider positions onto a parameter's indexes. User moves reach the parameter through
 * sliderValueChanged, while refresh brings model changes back without notification, so they are
 * not written to the parameter again. The pop-up text is renewed along both paths.
 */
#include "BoundSlider.h"

#include "ControlContext.h"
#include "ParamText.h"
#include "model/Parameter.h"

namespace orva
{

BoundSlider::BoundSlider (const juce::String& componentName)
    : juce::Slider (componentName)
{
    addListener (this);
}

BoundSlider::~BoundSlider()
{
    removeListener (this);
}

void BoundSlider::bind (Parameter* param)
{
    // Detach first: adjusting the range must not write into either parameter.
    parameter = nullptr;

    if (param != nullptr)
    {
        const int lowest = ParamText::lowestIndex (*param);
        // A parameter with a single position still gets a range one step long: 0 to 0 becomes 0 to
        // 1.
        const int highest = juce::jmax (lowest + 1, ParamText::highestIndex (*param));
        setRange ((double) lowest, (double) highest, 1.0);
        setValue ((double) param->getIndex(), juce::dontSendNotification);
        setVisible (true);
    }

    // Attached last, so that from here on slider changes are written to the new parameter.
    parameter = param;
}

void BoundSlider::refresh()
{
    if (parameter != nullptr)
        setValue ((double) parameter->getIndex(), juce::dontSendNotification);

    if (popup.isVisible())
        popup.setText (getTextFromValue (getValue()));
}

void BoundSlider::sliderValueChanged (juce::Slider*)
{
    if (parameter != nullptr)
        parameter->setIndex ((int) getValue());
}

juce::String BoundSlider::getTextFromValue (double value)
{
    // Slider values are indexes held as doubles, hence the rounding before the lookup.
    if (parameter != nullptr)
        return ParamText::forIndex (*parameter, juce::roundToInt (value));

    const int decimals = getNumDecimalPlacesToDisplay();
    return decimals > 0 ? juce::String (value, decimals) : juce::String (juce::roundToInt (value));
}

void BoundSlider::mouseEnter (const juce::MouseEvent& e)
{
    juce::Slider::mouseEnter (e);
    popup.show (getTextFromValue (getValue()));
}

void BoundSlider::mouseExit (const juce::MouseEvent& e)
{
    juce::Slider::mouseExit (e);
    popup.hide();
}

void BoundSlider::mouseDrag (const juce::MouseEvent& e)
{
    // A disabled slider ignores the drag, but a visible pop-up still gets its text renewed.
    if (isEnabled())
        juce::Slider::mouseDrag (e);

    if (popup.isVisible())
        popup.setText (getTextFromValue (getValue()));
}

void BoundSlider::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // Returns before the base class sees the wheel, so the value stays as it is.
    if (ControlContext::of (*this).isMouseWheelOff())
        return;

    juce::Slider::mouseWheelMove (e, wheel);

    if (popup.isVisible())
        popup.setText (getTextFromValue (getValue()));
}

} // namespace orva
