#include "EqAnalyser.h"

#include "controls/Palette.h"

#include <algorithm>

namespace orva
{

EqAnalyser::EqAnalyser()
    : juce::Component ("eq analyser")
{
    setInterceptsMouseClicks (false, false);
}

void EqAnalyser::setValues (const int16_t* storeValues)
{
    values = storeValues;
    repaint();
}

bool EqAnalyser::hasValues() const noexcept
{
    // A cleared store (no mixer, or none since the last disconnect) holds zeros.
    return values != nullptr && std::any_of (values, values + bandCount, [] (int16_t v) { return v != 0; });
}

void EqAnalyser::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::curveBackground));
    if (! hasValues())
        return;

    const float w = (float) getWidth();
    const float h = (float) getHeight();
    g.setColour (juce::Colour (Palette::analyserBars));

    // The bands are spaced evenly on the curve's logarithmic axis.
    for (int i = 0; i < bandCount; ++i)
    {
        const float db = juce::jlimit (floorDb, 0.0f, (float) values[i] / 256.0f);
        const float top = h * db / floorDb;
        const float left = w * (float) i / (float) bandCount;
        const float right = w * (float) (i + 1) / (float) bandCount;
        g.fillRect (juce::Rectangle<float> (left, top, std::max (1.0f, right - left - 1.0f), h - top));
    }
}

} // namespace orva
