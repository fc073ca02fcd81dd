#pragma once

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace orva::test
{

/** Relative luminance as WCAG defines it (sRGB, 0 black .. 1 white). */
inline double luminance (juce::Colour c)
{
    auto channel = [] (juce::uint8 v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow ((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel (c.getRed()) + 0.7152 * channel (c.getGreen()) + 0.0722 * channel (c.getBlue());
}

/** The WCAG contrast ratio of two colours, 1 .. 21. */
inline double contrast (juce::Colour a, juce::Colour b)
{
    const double la = luminance (a), lb = luminance (b);
    return (std::max (la, lb) + 0.05) / (std::min (la, lb) + 0.05);
}

/** The colour most pixels of an area have: the background text sits on. */
inline juce::Colour commonColour (const juce::Image& image, juce::Rectangle<int> area)
{
    std::map<juce::uint32, int> counts;
    area = area.getIntersection (image.getBounds());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            ++counts[image.getPixelAt (x, y).getARGB()];
    if (counts.empty())
        return {};
    return juce::Colour (std::max_element (counts.begin(), counts.end(), [] (auto& a, auto& b) {
                             return a.second < b.second;
                         })->first);
}

/** How far the text of an area stands out from the area's common colour, as
    its glyphs' cores show it: the contrast that `cores` pixels reach at least
    (the strongest ones, so that an edge pixel or a lone stray pixel does not
    decide). 1 when the area shows nothing but its background. */
inline double textContrast (const juce::Image& image, juce::Rectangle<int> area, int cores = 6)
{
    area = area.getIntersection (image.getBounds());
    const auto back = commonColour (image, area);
    std::vector<double> ratios;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            ratios.push_back (contrast (image.getPixelAt (x, y), back));
    if ((int) ratios.size() < cores)
        return 1.0;
    std::nth_element (ratios.begin(), ratios.begin() + (cores - 1), ratios.end(), std::greater<double>());
    return ratios[(size_t) (cores - 1)];
}

} // namespace orva::test
