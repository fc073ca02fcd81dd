/*
 * Constructs the click area as a JUCE button named "-".
 */
#include "ClickArea.h"

namespace orva
{

ClickArea::ClickArea()
    : juce::Button ("-")
{
}

} // namespace orva
