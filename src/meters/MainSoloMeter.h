#pragma once

#include "controls/LevelMeter.h"
#include "controls/Page.h"

namespace orva
{

/** The main meter window: the monitor/solo and the main level, each a
    stereo meter. It only draws what the mix levels stream brings, which runs
    whenever a mixer is connected. */
class MainSoloMeter : public Page
{
public:
    MainSoloMeter();

    void windowOpened() override;
    void paint (juce::Graphics&) override;
    void resized() override;

    LevelMeter& getMonitorMeter() noexcept { return monitor; }
    LevelMeter& getMainMeter() noexcept { return main; }

    static constexpr int pageWidth = 129, pageHeight = 244;

private:
    void recordArrived (const ChangeMessage&) override;

    LevelMeter monitor { LevelMeter::Type::level, 2 }, main { LevelMeter::Type::level, 2 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainSoloMeter)
};

} // namespace orva
