/*
 * Builds the gate page by handing the shared dynamics page a table of positions, texts and meter
 * choices, then adding the one control that is special to it, the mode buttons. The base page asks
 * for their binding through bindSelectors, and resized places them after the base layout.
 */
#include "ChannelGate.h"

#include "model/StripGate.h"
#include "model/SideChainFilter.h"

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
            .meterX = 260, .meterWidth = 42, .meterType = LevelMeter::Type::reduction60,
            .keyLevelIndex = 6, .reductionIndex = 2,
            // Its own faders; the page adds the timing and key-filter ones of both.
            .faders = {
                { [] (S s) { return s.gate->range; }, 310, 47, 305, 62, "Range", 308, 95, false },
            },
            .labels = {
                { "Mode", 336, 120, 50, false },
                { "Threshold", 200, 274, 95, false },
                { "GR", 268, 274, 20, false },
            },
            .keySourceWords = { "Self", "Chan ", "Bus " },
        };
    }
}

ChannelGate::ChannelGate (MixerRoot& mixer, EditorState& local, QuestionBox& questions)
    : DynamicsPage (mixer, local, questions, gateLook())
{
    addSelector (mode);
    controls.add (mode);
}

void ChannelGate::bindSelectors (const DynamicsSection& s)
{
    // Reads s.gate without a test, so the section passed in must have a gate.
    mode.bind (s.gate->mode);
}

void ChannelGate::resized()
{
    DynamicsPage::resized();
    // The buttons end at y 28 + 90 = 118, just above the "Mode" label at 120.
    mode.setBounds (336, 28, 68, 90);
}

} // namespace orva
