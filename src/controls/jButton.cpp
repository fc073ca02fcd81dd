#include "jButton.h"

namespace orva
{

jButton::jButton()
    : juce::Button ("-")
{
}

} // namespace orva
