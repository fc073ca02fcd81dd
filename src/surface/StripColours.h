#pragma once

#include "controls/Palette.h"

namespace orva
{

/** How a strip's or DCA's colour index (config/color, 0..15) is drawn.

    Indices 0..7 are "filled": the base colour behind dark text. Indices
    8..15 are the same colours "inverted": light text and a frame in the base
    colour on black (grey for 8, where black text on black would vanish).
    Name fields, DCA buttons, fader caps and the colour selector all take
    their colours from here, so a strip looks the same wherever it appears.
*/
namespace StripColours
{
    constexpr int count = 16;

    constexpr int clampIndex (int c) noexcept { return c < 0 ? 0 : (c >= count ? count - 1 : c); }
    constexpr bool isInverted (int c) noexcept { return clampIndex (c) >= 8; }

    /** The base colour T[c mod 8]: fader caps and colour frames. */
    inline juce::Colour base (int c) noexcept { return juce::Colour (Palette::stripColours[clampIndex (c) % 8]); }

    inline juce::Colour background (int c) noexcept
    {
        c = clampIndex (c);
        if (c < 8)
            return base (c);
        return juce::Colour (c == 8 ? Palette::inactive : Palette::black);
    }

    inline juce::Colour text (int c) noexcept
    {
        c = clampIndex (c);
        if (c >= 8)
            return base (c);
        return juce::Colour (c == 0 ? Palette::inactive : Palette::black);
    }
}

} // namespace orva
