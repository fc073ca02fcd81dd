/*
 * Puts a name plate over the input level column and keeps both on the same strip; the meter reads
 * its stream from value 0.
 */
#include "ChannelInputField.h"

namespace orva
{

ChannelInputField::ChannelInputField (MixerRoot& mixer, EditorState& local)
    : ChannelLevelField ({ .meter = { 15, 75, 47, 205 }, .panel = { 14, 63, 49, 238 }, .firstValue = 0 }),
      name (mixer, local)
{
    name.setOpensSelectorOnClick (true);
    name.setStrip (0);
    addAndMakeVisible (name);
}

void ChannelInputField::setChannel (int index)
{
    name.setStrip (index);
    ChannelLevelField::setChannel (index);
}

void ChannelInputField::resized()
{
    ChannelLevelField::resized();
    name.setBounds (2, 2, 75, 55);
}

} // namespace orva
