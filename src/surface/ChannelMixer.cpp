/*
 * Lays out one strip per channel side by side and hands each record to the strips it concerns.
 * Gain reductions go to the input strips; local changes go to a single strip by node id, or to all
 * of them when the change affects what others show.
 */
#include "ChannelMixer.h"

#include "controls/Palette.h"
#include "model/EditorPreferences.h"
#include "model/MixerRoot.h"
#include "model/NodeKind.h"

namespace orva
{

namespace
{
    constexpr int inputCount = 16;
}

ChannelMixer::ChannelMixer (MixerRoot& m, EditorState& local, std::function<void (int)> openTab)
    : ChannelPage ("Mixer"),
      mixer (m)
{
    for (int i = 0; i < stripCount; ++i)
    {
        strips[(size_t) i] = std::make_unique<MixerStrip> (m, local, controls, i, openTab);
        addAndMakeVisible (*strips[(size_t) i]);
    }
    // Opaque promises JUCE that paint covers the whole area, which its fillAll does.
    setOpaque (true);
}

void ChannelMixer::refreshAll()
{
    for (auto& s : strips)
    {
        s->refreshStrip();
        s->refreshEq();
    }
}

void ChannelMixer::recordArrived (const ChangeMessage& m)
{
    if (m.type() == ChangeType::meters)
    {
        // Null when the record carries another meter stream; the strips then keep their values.
        if (const auto* values = m.meterValues (MeterStream::gainReductions))
            for (int i = 0; i < inputCount; ++i)
                strips[(size_t) i]->updateMeters (values);
        return;
    }
    if (m.type() != ChangeType::localChange)
        return;

    // Sources, links, head amps, the buses' colours and the model decide
    // what every strip shows.
    const bool everyStrip = m.nodeKind() == NodeKind::channelConfig || m.nodeKind() == NodeKind::stereoLinks
                         || m.nodeKind() == NodeKind::headAmp || m.parameter() == mixer.localPrefs->xmodel;
    // Tested before the node id, which would otherwise limit a shared change to one strip. Other
    // records go by id: node 3 reaches strip 3, and ids from 21 up are ignored.
    if (everyStrip)
        for (auto& s : strips)
            s->handleMessage (m);
    else if (m.nodeId() < stripCount)
        strips[(size_t) m.nodeId()]->handleMessage (m);
}

void ChannelMixer::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::black));
}

void ChannelMixer::resized()
{
    for (int i = 0; i < stripCount; ++i)
        strips[(size_t) i]->setBounds (MixerStrip::width * i, 0, MixerStrip::width, MixerStrip::height);
}

} // namespace orva
