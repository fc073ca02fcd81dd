#pragma once

#include "controls/FaderScale.h"
#include "controls/LinearFader.h"
#include "SetupContext.h"
#include "controls/Page.h"
#include "controls/RadioButtonRow.h"
#include "controls/TextSwitch.h"
#include "controls/TickBox.h"
#include "controls/ValueBox.h"
#include "controls/ValueSelector.h"

namespace orva
{


/** The "Monitor" tab: the mixer's monitor and solo bus (/config/solo), every
    control bound and edited on the mixer at once. */
class MonitorSetup : public Page
{
public:
    explicit MonitorSetup (const SetupContext& context);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    ValueSelector source { "Monitor Source" };
    RadioButtonRow channelSolo { { "PFL", "AFL" }, false, 21 };
    RadioButtonRow busSolo { { "PFL", "AFL" }, false, 22 };
    TickBox pflDim { "PFL-Dim" };
    TextSwitch dim, mono, mute;
    LinearFader faders[3];
    ValueBox values[3];
    FaderScale levelScale { FaderScale::Style::faderLevel };
    FaderScale trimScale { FaderScale::Style::trimLeft };
    FaderScale dimScale { FaderScale::Style::ownLabels }; // 0 to -40 dB

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MonitorSetup)
};

} // namespace orva
