#pragma once

#include "controls/LevelMeter.h"
#include "surface/ChannelPage.h"

#include <array>
#include <memory>

namespace orva
{

/** The "Meter" tab: every input, USB return, effect send and return, bus,
    personal-monitor send, the main and the monitor at once (66 meters).

    It only draws: the fader section asks for the input and output streams
    while the tab shows, and the mix levels run anyway. Coming into view it
    empties every meter, so that nothing stale shows before the first values.
*/
class MeterIO : public ChannelPage
{
public:
    static constexpr int meterCount = 66;
    static constexpr int mainMeter = 64, monitorMeter = 65;

    MeterIO();

    void showChannel (int) override;
    void refreshAll() override;
    void paint (juce::Graphics&) override;
    void resized() override;

    LevelMeter& getMeter (int k) noexcept { return *meters[(size_t) k]; }

private:
    void recordArrived (const ChangeMessage&) override;
    void feed (int meter, const int16_t* v, int left, int right = -1);

    std::array<std::unique_ptr<LevelMeter>, meterCount> meters;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterIO)
};

} // namespace orva
