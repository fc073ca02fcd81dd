#pragma once

#include "DynamicsPage.h"

#include "controls/RadioButtonRow.h"

namespace orva
{

/** The "Comp" tab: the compressor of the selected input channel, bus or
    main LR. While its timing is automatic the attack, hold and release
    faders, the envelope selector and the gain envelope are hidden. */
class ChannelCompressor : public DynamicsPage
{
public:
    ChannelCompressor (MixerRoot& mixer, EditorState& local, QuestionBox& questions);

    RadioButtonRow& getKneeButtons() noexcept { return knee; }
    TextSwitch& getAutoTime() noexcept { return autoTime; }
    void resized() override;

private:
    void bindSelectors (const DynamicsSection& s) override;
    bool showsTiming() const override;
    void recordArrived (const ChangeMessage& m) override;

    RadioButtonRow knee { { "0", "1", "2", "3", "4", "5" }, true, 6 };
    RadioButtonRow mode { { "Comp", "Exp" }, false, 7 };
    RadioButtonRow envelope { { "Lin", "Log" }, true, 8 };
    RadioButtonRow detector { { "Peak", "RMS" }, true, 9 };
    TextSwitch autoTime { "Auto Time", juce::Colour (Palette::accent) };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelCompressor)
};

} // namespace orva
