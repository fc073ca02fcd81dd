/*
 * Shows two stereo level meters inside a painted frame with captions. Mix level records pass
 * straight from recordArrived into the meters, and no level is stored here. Opening the window
 * empties both meters, so old levels don't show.
 */
#include "MainSoloMeter.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/MeterStream.h"

namespace orva
{

MainSoloMeter::MainSoloMeter()
    : Page ("MainSoloMeter")
{
    addAndMakeVisible (monitor);
    addAndMakeVisible (main);
    setSize (pageWidth, pageHeight);
}

void MainSoloMeter::windowOpened()
{
    monitor.reset();
    main.reset();
    repaint();
}

void MainSoloMeter::recordArrived (const ChangeMessage& record)
{
    if (const auto* v = record.meterValues (MeterStream::mixLevels))
    {
        // Slots 36 and 37 are main left and right, 38 and 39 the monitor pair; MeterIO reads the
        // same four.
        main.update (0, v[36]);
        main.update (1, v[37]);
        monitor.update (0, v[38]);
        monitor.update (1, v[39]);
    }
}

void MainSoloMeter::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
    g.setColour (juce::Colour (Palette::sectionFrame));
    g.drawRect (getLocalBounds(), 2);

    g.setColour (juce::Colour (Palette::text));
    g.setFont (ControlLookAndFeel::arial (14.0f));
    g.drawText ("Mon/Solo", 4, 6, 67, 20, juce::Justification::centred, false);
    g.drawText ("Main", 68, 6, 47, 20, juce::Justification::centred, false);
    g.drawText ("L R", 15, 220, 47, 20, juce::Justification::centred, false);
    g.drawText ("L R", 69, 220, 47, 20, juce::Justification::centred, false);
}

void MainSoloMeter::resized()
{
    // Both meters end at y = 220, where paint puts the "L R" captions.
    monitor.setBounds (14, 20, 47, 200);
    main.setBounds (68, 20, 47, 200);
}

} // namespace orva
