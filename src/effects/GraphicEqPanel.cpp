/*
 * Draws the summed response of the bands as a curve over their faders. On each paint, faderGains
 * reads the bound parameters, GraphicEqResponse computes the gain at a frequency, yOfGain turns
 * that into the height of a fader cap, and curve collects one point per pixel column. Nothing is
 * cached, so a change needs only a repaint of curveArea. The code relies on controls 0 to bands -
 * 1 being the band faders in rising order of frequency.
 */
#include "GraphicEqPanel.h"

#include "model/EffectTypes.h"
#include "controls/BoundControl.h"
#include "controls/FxFader.h"
#include "controls/Palette.h"
#include "model/Parameter.h"

#include <cmath>

namespace orva
{

namespace
{
    constexpr float curveThickness = 1.5f;
}

GraphicEqPanel::GraphicEqPanel (int t)
    : EffectPanel (t)
{
}

bool GraphicEqPanel::isTrueResponse (int t) noexcept
{
    return t == EffectTypes::typeOfWord ("TEQ") || t == EffectTypes::typeOfWord ("TEQ2");
}

void GraphicEqPanel::bindSlot (EffectSlot& s, int p, int t)
{
    EffectPanel::bindSlot (s, p, t);
    repaint (curveArea());
}

bool GraphicEqPanel::handleMessage (const ChangeMessage& m)
{
    if (! EffectPanel::handleMessage (m))
        return false;
    // Every band moves the whole curve; the level fader is among them but cheap.
    repaint (curveArea());
    return true;
}

GraphicEqResponse::Gains GraphicEqPanel::faderGains() const
{
    GraphicEqResponse::Gains gains {};
    // A band without a bound parameter keeps the initial gain of 0 and so counts as flat.
    for (int b = 0; b < bands && b < controlCount(); ++b)
        if (const auto* c = dynamic_cast<const BoundControl*> (&control (b)); c != nullptr && c->getParameter() != nullptr)
            gains[(size_t) b] = c->getParameter()->realValue();
    return gains;
}

float GraphicEqPanel::yOfGain (double gainDb) const
{
    // The first fader stands for all, which needs every band fader to have the same top, height
    // and range. The cast throws if control 0 is not an FxFader.
    const auto& fader = dynamic_cast<const FxFader&> (control (0));
    const auto* d = EffectTypes::definition (type, 0);
    // With the fallback range of -15 to 15, a gain of 7.5 dB gives (7.5 + 15) / 30 = 0.75 of the
    // travel.
    const double low = d != nullptr ? d->minimum : -15.0, high = d != nullptr ? d->maximum : 15.0;
    // Beyond the faders' range the curve rides their ends.
    const double proportion = juce::jlimit (0.0, 1.0, (gainDb - low) / (high - low));
    return (float) fader.getY() + fader.capCentreY (proportion);
}

std::vector<juce::Point<float>> GraphicEqPanel::curve() const
{
    std::vector<juce::Point<float>> points;
    // With too few controls there are no band faders to span, and the empty result makes
    // paintOverChildren draw nothing.
    if (controlCount() < bands)
        return points;

    const GraphicEqResponse response (faderGains(), isTrueResponse (type));
    // The band centres are evenly spaced on a logarithmic axis, like the faders.
    const int left = control (0).getBounds().getCentreX(), right = control (bands - 1).getBounds().getCentreX();
    const double lowest = GraphicEqResponse::centreFrequency (0), highest = GraphicEqResponse::centreFrequency (bands - 1);
    for (int x = left; x <= right; ++x)
    {
        // Equal steps in x multiply the frequency by equal factors: between ends of 20 and 20000
        // Hz, the middle column would be about 632 Hz. jmax prevents a division by zero when both
        // end faders share a column.
        const double f = lowest * std::pow (highest / lowest, (double) (x - left) / (double) juce::jmax (1, right - left));
        points.push_back ({ (float) x, yOfGain (response.gainDb (f)) });
    }
    return points;
}

juce::Rectangle<int> GraphicEqPanel::curveArea() const
{
    if (controlCount() < bands)
        return {};
    // The margin covers the half of the line's thickness that reaches past the faders when the
    // curve rides their ends; without it, traces of an old curve could remain.
    return control (0).getBounds().getUnion (control (bands - 1).getBounds()).expanded (2);
}

void GraphicEqPanel::paintOverChildren (juce::Graphics& g)
{
    // When the faders are hidden, the curve goes with them.
    if (! control (0).isVisible())
        return;

    const auto points = curve();
    if (points.empty())
        return;
    juce::Path path;
    path.startNewSubPath (points.front());
    for (size_t k = 1; k < points.size(); ++k)
        path.lineTo (points[k]);

    g.setColour (juce::Colour (Palette::accent));
    g.strokePath (path, juce::PathStrokeType (curveThickness));
}

} // namespace orva
