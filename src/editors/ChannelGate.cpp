#include "ChannelGate.h"

#include "model/Cchgate.h"
#include "model/Cscfilter.h"

namespace orva
{

namespace
{
    using S = const DynamicsSection&;

    DynamicsPage::Look gateLook()
    {
        return {
            .kind = DynamicsSection::gateKind,
            .switchName = "Noise Gate",
            .presetNames = { "Kick", "Snare", "Acoustic", "Vocal" },
            .presetQuestion = "Load gate preset? ",
            .thresholdX = 208, .thresholdBoxX = 208,
            .meterX = 260, .meterWidth = 42, .meterType = gMeter::reduction60,
            .keyLevelIndex = 6, .reductionIndex = 2,
            .faders = {
                { [] (S s) { return s.gate->range; }, 310, 47, 305, 62, "Range", 308, 95, false },
                { [] (S s) { return s.attack; }, 450, 32, 440, 52, "Attack", 440, 50, true },
                { [] (S s) { return s.hold; }, 500, 32, 492, 59, "Hold", 490, 50, true },
                { [] (S s) { return s.release; }, 550, 32, 550, 62, "Release", 540, 50, true },
                { [] (S s) { return s.filter->type; }, 650, 32, 648, 42, "Type", 640, 50, false },
                { [] (S s) { return s.filter->f; }, 700, 32, 695, 62, "Frequency", 680, 80, false },
            },
            .labels = {
                { "Gain", 256, 10, 116, true },
                { "Gain Envelope", 460, 10, 116, true },
                { "Side Chain Filter", 640, 10, 136, true },
                { "Presets", 110, 92, 95, false },
                { "Mode", 336, 120, 50, false },
                { "Threshold", 200, 274, 95, false },
                { "GR", 268, 274, 20, false },
                { "KeySrc", 666, 118, 46, false },
            },
            .keySourceWords = { "Self", "Chan ", "Bus " },
        };
    }
}

ChannelGate::ChannelGate (Croot& mixer, Clocal& local, QuestionBox& questions)
    : DynamicsPage (mixer, local, questions, gateLook())
{
    addSelector (mode);
    controls.add (mode);
}

void ChannelGate::bindSelectors (const DynamicsSection& s)
{
    mode.bind (s.gate->mode);
}

void ChannelGate::resized()
{
    DynamicsPage::resized();
    mode.setBounds (336, 28, 68, 90);
}

} // namespace orva
