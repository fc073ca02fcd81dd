/*
 * Lays out the monitor and solo bus controls and binds each to its parameter under the mixer's
 * solo settings. The constructor does the binding and registers the controls with the page,
 * resized() places them, and paint() draws the captions around them. No control here depends on
 * another's value, so the page has no enabling rules or record handling of its own. The three
 * faders, their value boxes and their titles are matched by index alone.
 */
#include "MonitorSetup.h"

#include "controls/ControlLookAndFeel.h"
#include "controls/Palette.h"
#include "model/MixerConfig.h"
#include "model/MixerRoot.h"
#include "model/SoloSettings.h"

namespace orva
{

namespace
{
    using LF = ControlLookAndFeel;

    // The position in this list decides the item id, so a name added or moved shifts the sources
    // after it.
    const char* const sourceNames[] = { "OFF", "LR", "LR PFL", "LR AFL", "AUX", "USB 17/18", "BUS 1", "BUS 2",
                                        "BUS 3", "BUS 4", "BUS 5", "BUS 6", "BUS 1/2", "BUS 3/4", "BUS 5/6" };
    const char* const monitorRowLabels[] = { "Monitor Source", "Channel Solo", "Bus Solo", "PFL Attenuation" };
    const char* const faderTitles[] = { "Monitor Level", "Source Trim", "Dim Gain" };
}

MonitorSetup::MonitorSetup (const SetupContext& s)
    : Page ("MonitorSetup"),
      dim ("Dim", juce::Colour (Palette::accent)),
      mono ("Mono", juce::Colour (Palette::accent)),
      mute ("Mute", juce::Colour (Palette::stripMuteText))
{
    auto& solo = *s.mixer.config->solo;

    // Ids start at 1: "OFF" gets 1 and "BUS 5/6", the fifteenth name, gets 15.
    for (int i = 0; i < (int) std::size (sourceNames); ++i)
        source.addItem (sourceNames[i], i + 1);
    source.bind (solo.source);
    channelSolo.bind (solo.chmode);
    busSolo.bind (solo.busmode);
    pflDim.bind (solo.dimpfl);
    controls.add (source, channelSolo, busSolo, pflDim);

    dim.setButtonText ("Dim");
    mono.setButtonText ("Mono");
    mute.setButtonText ("Mute");
    dim.bind (solo.dim);
    mono.bind (solo.mono);
    mute.bind (solo.mute);
    controls.add (dim, mono, mute);

    // Same order as faderTitles and as the columns in resized(): level, trim, dim gain.
    Parameter* const levels[] = { solo.level, solo.sourcetrim, solo.dimatt };
    for (int k = 0; k < 3; ++k)
    {
        faders[k].setComponentID (faderTitles[k]);
        // The fader and the value box above it share one parameter, so they are two views of the
        // same value.
        faders[k].bind (levels[k]);
        values[k].bind (levels[k]);
        controls.add (faders[k], values[k]);
        addAndMakeVisible (faders[k]);
        addAndMakeVisible (values[k]);
    }

    dimScale.setLabels ({ "0", "-10", "-20", "-30", "-40" }, 22);

    // The list's type is spelled out because the elements are pointers to different classes, from
    // which no common type would be deduced. The scales are added after the faders and therefore
    // lie in front of them where their bounds overlap.
    for (juce::Component* c : std::initializer_list<juce::Component*> { &source, &channelSolo, &busSolo, &pflDim, &dim,
                                                                        &mono, &mute, &levelScale, &trimScale, &dimScale })
        addAndMakeVisible (c);
}

void MonitorSetup::resized()
{
    source.setBounds (150, 50, 100, 24);
    channelSolo.setBounds (150, 80, 200, 26);
    busSolo.setBounds (150, 110, 200, 26);
    pflDim.setBounds (150, 140, 200, 26);
    dim.setBounds (346, 140, 43, 24);
    mono.setBounds (450, 140, 43, 24);
    mute.setBounds (450, 260, 43, 24);

    // Columns are 100 apart: the faders stand at x = 150, 250 and 350, and the boxes and scales
    // below are placed to match.
    for (int k = 0; k < 3; ++k)
        faders[k].setBounds (150 + 100 * k, 200, 32, 114);
    values[0].setBounds (140, 184, 66, 17);
    values[1].setBounds (240, 184, 62, 17);
    values[2].setBounds (344, 184, 62, 17);
    levelScale.setBounds (138, 204, 42, 106);
    trimScale.setBounds (238, 204, 42, 106);
    dimScale.setBounds (350, 204, 32, 106);
}

void MonitorSetup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::panelDarkest));
    g.setColour (juce::Colour (Palette::text));
    g.setFont (LF::arialBold (16.0f));
    g.drawText ("Monitor Settings:", 30, 15, 160, 30, juce::Justification::centredLeft);

    g.setFont (LF::arial (14.0f));
    for (int row = 0; row < 4; ++row)
        g.drawText (monitorRowLabels[row], 50, 48 + 30 * row, 160, 30, juce::Justification::centredLeft);
    // A title is 100 wide and starts 35 left of its fader, which puts its centre at 165 for the
    // first column, under the middle of a fader that spans 150 to 182.
    for (int k = 0; k < 3; ++k)
        g.drawText (faderTitles[k], 115 + 100 * k, 306, 100, 30, juce::Justification::centred);
}

} // namespace orva
