/*
 * Runs the two fields at the left and right edges of a page: places them, points both at one
 * strip, shows or hides them together, and passes on meter values and name or colour changes while
 * they show.
 */
#include "ChannelEdgeFields.h"

#include "controls/Page.h"
#include "model/StripConfig.h"
#include "model/NodeKind.h"

namespace orva
{

namespace
{
    constexpr int fieldWidth = 80, pageHeight = 332, outputX = 800;
}

ChannelEdgeFields::ChannelEdgeFields (MixerRoot& m, EditorState& l, juce::Component& page)
    : mixer (m),
      input (m, l)
{
    page.addChildComponent (input);
    page.addChildComponent (output);
}

void ChannelEdgeFields::place (Placement p)
{
    // The inset moves both fields by one pixel and takes it off the height, so the bottom edge
    // stays at 332 (1 + 331).
    const int in = p == Placement::inset ? 1 : 0;
    input.setBounds (in, in, fieldWidth, pageHeight - in);
    output.setBounds (outputX + in, in, fieldWidth, pageHeight - in);
}

void ChannelEdgeFields::show (int strip)
{
    input.setChannel (strip);
    output.setChannel (strip);
    input.setVisible (true);
    output.setVisible (true);
}

void ChannelEdgeFields::hide()
{
    input.setVisible (false);
    output.setVisible (false);
}

void ChannelEdgeFields::follow (const ChangeMessage& m)
{
    if (! isShown())
        return;

    if (const auto* values = m.meterValues (MeterStream::selectedStrip))
    {
        input.updateMeters (values);
        output.updateMeters (values);
        return;
    }

    // show() gives both fields the same strip, so asking input is enough.
    const int strip = input.getChannel();
    if (m.nodeKind() != NodeKind::channelConfig || m.nodeId() != strip)
        return;
    auto* p = m.parameter();
    auto* config = NameField::configOf (mixer, strip);
    if (config != nullptr && p != nullptr && (p == config->name || p == config->color))
        input.getNameField().setStrip (strip);
}

} // namespace orva
