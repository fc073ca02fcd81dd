#pragma once

#include "controls/Palette.h"

namespace orva
{

/** The colours of the EQ curves and dynamics graphs, beside the editor's
    palette they draw on. */
namespace CurveColours
{
    constexpr juce::uint32 background = Palette::black;   // shared by every curve and graph
    constexpr juce::uint32 grid = 0xff555555;
    constexpr juce::uint32 lowCut = 0xff2e79ff;           // the low cut drawn alone
    constexpr juce::uint32 active = Palette::accent;
    constexpr juce::uint32 inactive = Palette::inactive;
    constexpr juce::uint32 thumbnailBorder = Palette::outline;

    /** Fills are their stroke colour at half opacity. */
    inline juce::Colour fillOf (juce::uint32 stroke) { return juce::Colour (stroke).withAlpha (0.5f); }
}

} // namespace orva
