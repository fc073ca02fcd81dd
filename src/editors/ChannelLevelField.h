#pragma once

#include "controls/LevelMeter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>

namespace orva
{

/** A level column at the edge of the channel editor pages: a bright meter
    on a dark panel with the strip's default label under it. The stereo
    sources (returns and everything from main LR on) show two bars. */
class ChannelLevelField : public juce::Component
{
public:
    struct Look
    {
        juce::Rectangle<int> meter, panel;
        int firstValue; // in the selected channel's meter stream
    };

    explicit ChannelLevelField (Look look);

    virtual void setChannel (int index);
    int getChannel() const noexcept { return channel; }
    /** The values of the selected channel's meter stream. */
    void updateMeters (const int16_t* values);
    LevelMeter& getMeter() noexcept { return meter; }

    static bool isStereoSource (int index) noexcept;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    const Look look;
    LevelMeter meter { LevelMeter::Type::level };
    int channel = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelLevelField)
};

} // namespace orva
