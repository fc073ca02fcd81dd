#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orva
{

/** The icons of the fader section's tabs, drawn in code: one small line
    drawing per page on a size x size grid. A tab's row names its shape. */
class TabIcons
{
public:
    static constexpr int size = 36;

    /** A shape, lit (the tab is shown) or not, for a button of size x size
        at any GUI scale up to 3. */
    static juce::Image get (const juce::Path& shape, bool lit);

    static juce::Path faders();
    static juce::Path strip();
    static juce::Path connector();
    static juce::Path gate();
    static juce::Path eqBell();
    static juce::Path compressor();
    static juce::Path sends();
    static juce::Path mainLR();
    static juce::Path wave();
    static juce::Path meters();

private:
    TabIcons() = delete;
};

} // namespace orva
