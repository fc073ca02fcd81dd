/*
 * Builds the compressor tab on top of DynamicsPage: a Look record tells the base which faders,
 * labels and meter values to use, and this class adds five selectors of its own. bindSelectors()
 * ties them to the strip's dynamics node. The automatic timing switch decides whether envelope
 * shows, both on binding and when a change of that switch arrives.
 */
#include "ChannelCompressor.h"

#include "model/StripCompressor.h"
#include "model/Parameter.h"
#include "model/SideChainFilter.h"

namespace orva
{

namespace
{
    using S = const DynamicsSection&;

    DynamicsPage::Look compressorLook()
    {
        // The faders are given as functions of the section rather than as parameters, so one Look
        // serves whichever strip is bound. They read s.dyn without a check and need a section that
        // has one.
        return {
            .kind = DynamicsSection::compressorKind,
            .switchName = "Compressor",
            .presetNames = { "Kick", "Snare", "Bass", "Vocal" },
            .presetQuestion = "Load compressor preset? ",
            .thresholdX = 186, .thresholdBoxX = 190,
            .meterX = 232, .meterWidth = 40, .meterType = LevelMeter::Type::reduction18,
            .keyLevelIndex = 7, .reductionIndex = 3,
            // Its own faders; the page adds the timing and key-filter ones of both.
            .faders = {
                { [] (S s) { return s.dyn->ratio; }, 280, 32, 280, 42, "Ratio", 270, 50, false },
                { [] (S s) { return s.dyn->mix; }, 330, 32, 326, 46, "Mix", 320, 50, false },
                { [] (S s) { return s.dyn->mgain; }, 380, 32, 375, 54, "Gain", 370, 50, false },
            },
            .labels = {
                { "Knee", 334, 116, 50, false },
                { "Threshold", 160, 274, 95, false },
                { "GR", 240, 274, 20, false },
            },
            .keySourceWords = { "Self", "Chn ", "Bus " },
        };
    }
}

ChannelCompressor::ChannelCompressor (MixerRoot& mixer, EditorState& local, QuestionBox& questions)
    : DynamicsPage (mixer, local, questions, compressorLook())
{
    autoTime.setButtonText ("Auto Time");
    for (juce::Component* c : std::initializer_list<juce::Component*> { &knee, &mode, &envelope, &detector, &autoTime })
        addSelector (*c);
    controls.add (knee, mode, envelope, detector, autoTime);
    knee.setColumnButtonHeight (16);
}

void ChannelCompressor::bindSelectors (const DynamicsSection& s)
{
    knee.bind (s.dyn->knee);
    mode.bind (s.dyn->mode);
    envelope.bind (s.dyn->env);
    detector.bind (s.dyn->det);
    autoTime.bind (s.dyn->autoTime);
    // Position 0 of autoTime means manual timing, the one case in which envelope shows.
    envelope.setVisible (s.dyn->autoTime->getIndex() == 0);
}

bool ChannelCompressor::showsTiming() const
{
    const auto& s = getSection();
    // The null test must come first, as the second one reads through s.dyn; a section without it
    // has no timing to show.
    return s.dyn != nullptr && s.dyn->autoTime->getIndex() == 0;
}

void ChannelCompressor::recordArrived (const ChangeMessage& m)
{
    DynamicsPage::recordArrived (m);

    const auto& s = getSection();
    if (s.dyn != nullptr && m.parameter() == s.dyn->autoTime)
    {
        showTiming();
        envelope.setVisible (showsTiming());
    }
}

void ChannelCompressor::resized()
{
    DynamicsPage::resized();
    knee.setBounds (334, 20, 43, 96);
    mode.setBounds (213, 116, 124, 18);
    envelope.setBounds (386, 30, 43, 38);
    detector.setBounds (386, 74, 43, 38);
    autoTime.setBounds (470, 114, 78, 24);
}

} // namespace orva
