#pragma once

#include "BoundSlider.h"

namespace orva
{

/** A knob bound to one parameter, dragged horizontally or vertically. */
class Knob : public BoundSlider
{
public:
    Knob();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Knob)
};

} // namespace orva
