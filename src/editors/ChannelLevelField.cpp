/*
 * Shows one strip's level as one or two bars; setChannel picks the bar count, and updateMeters
 * then fills it from the stream position given by the Look.
 */
#include "ChannelLevelField.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/Strip.h"
#include "surface/NameField.h"

namespace orva
{

ChannelLevelField::ChannelLevelField (Look l)
    : look (l)
{
    meter.setBright (true);
    addAndMakeVisible (meter);
}

bool ChannelLevelField::isStereoSource (int index) noexcept
{
    return (index >= Strip::auxReturn && index < Strip::firstBus) || index >= Strip::mainLR;
}

void ChannelLevelField::setChannel (int index)
{
    channel = index;
    meter.setBarCount (isStereoSource (index) ? 2 : 1);
    meter.reset();
    // This call is virtual, so a subclass lays out its own children here too.
    resized();
    repaint();
}

void ChannelLevelField::updateMeters (const int16_t* values)
{
    if (values == nullptr)
        return;
    // Mono strips use a single value; with firstValue 4 a stereo source reads values 4 and 5.
    meter.update (0, values[look.firstValue]);
    if (isStereoSource (channel))
        meter.update (1, values[look.firstValue + 1]);
}

void ChannelLevelField::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (Palette::panelDarkest));
    g.fillRect (look.panel);
    g.setColour (juce::Colour (Palette::text));
    g.setFont (ControlLookAndFeel::arial (14.0f));
    g.drawText (NameField::defaultLabel (channel), 0, getHeight() - 50, getWidth(), 20, juce::Justification::centred);
}

void ChannelLevelField::resized()
{
    meter.setBounds (look.meter);
}

} // namespace orva
