/*
 * Reads the meter stream from value 4 on, with fixed geometry.
 */
#include "ChannelOutputField.h"

namespace orva
{

ChannelOutputField::ChannelOutputField()
    : ChannelLevelField ({ .meter = { 15, 15, 47, 265 }, .panel = { 14, 2, 49, 299 }, .firstValue = 4 })
{
}

} // namespace orva
