#pragma once

#include "ChannelLevelField.h"

namespace orva
{

/** The output column at the right edge of the channel editor pages: the
    strip's output level. */
class ChannelOutputField : public ChannelLevelField
{
public:
    ChannelOutputField();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelOutputField)
};

} // namespace orva
