#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orva
{

/** The icons of the fader section's tabs, drawn in code: one small line
    drawing per page (faders, a strip, a connector, gate and compressor
    curves, an EQ bell, sends, main LR, an effect wave, meter bars). */
class TabIcons
{
public:
    static constexpr int size = 36;

    /** The icon of tab 0..9, lit (the tab is shown) or not, for a button of
        size x size at any GUI scale up to 3. */
    static juce::Image get (int tab, bool lit);

private:
    static juce::Path shape (int tab);

    TabIcons() = delete;
};

} // namespace orva
