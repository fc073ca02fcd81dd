#pragma once

#include "BoundSlider.h"

namespace orva
{

/** A knob bound to one parameter, dragged horizontally or vertically. */
class xRotary : public BoundSlider
{
public:
    xRotary();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (xRotary)
};

} // namespace orva
