/*
 * Draws a strip's graphic EQ as a row of thin bars around a middle line. showStrip picks the EQ,
 * refreshFor repaints on its local changes, and paint reads the band gains directly from the
 * model, so no gain is cached here.
 */
#include "GeqGraph.h"

#include "controls/Palette.h"
#include "model/Strip.h"
#include "model/StripGraphicEq.h"
#include "model/Parameter.h"
#include "model/MixerRoot.h"
#include "model/NodeKind.h"

namespace orva
{

GeqGraph::GeqGraph (MixerRoot& mixer)
    : juce::Component ("geq graph"),
      root (mixer),
      background (Palette::curveBackground),
      barColour (Palette::lowCutCurve)
{
    setInterceptsMouseClicks (false, false);
}

void GeqGraph::showStrip (int strip)
{
    stripIndex = strip;
    // An index outside the strip range shows no EQ, leaving the background, the line and any
    // border.
    shown = strip >= 0 && strip < Strip::count ? root.channels[strip]->geq : nullptr;
    repaint();
}

bool GeqGraph::refreshFor (const ChangeMessage& record)
{
    if (record.type() != ChangeType::localChange || ! record.isFor (NodeKind::graphicEq, stripIndex) || shown == nullptr)
        return false;
    repaint();
    return true;
}

void GeqGraph::setBackgroundColour (juce::Colour c)
{
    background = c;
    repaint();
}

void GeqGraph::setBarColour (juce::Colour c)
{
    barColour = c;
    repaint();
}

void GeqGraph::paint (juce::Graphics& g)
{
    const int w = getWidth(), m = getHeight() / 2;
    g.fillAll (background);
    g.setColour (juce::Colour (Palette::text));
    g.fillRect (0, m, w, 1);

    if (shown != nullptr)
    {
        g.setColour (barColour);
        // One pixel column per band, with the group centred in the width.
        const int left = (w - StripGraphicEq::bandCount) / 2;
        for (int i = 0; i < StripGraphicEq::bandCount; ++i)
        {
            // Whole dB only: a half-dB band stays on the line.
            const int gain = (int) shown->bands[i]->realValue();
            // One pixel per dB. A gain of 5 fills the five rows above the line, while -3 starts on
            // the line's own row and covers it.
            if (gain > 0)
                g.fillRect (left + i, m - gain, 1, gain);
            else if (gain < 0)
                g.fillRect (left + i, m, 1, -gain);
        }
    }

    // Drawn last so that the bars cannot cover the frame.
    if (w <= borderedWidth)
    {
        g.setColour (juce::Colour (Palette::outline));
        g.drawRect (getLocalBounds());
    }
}

} // namespace orva
