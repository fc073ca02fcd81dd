#pragma once

#include "ChannelLevelField.h"

#include "surface/NameField.h"

namespace orva
{

/** The input column at the left edge of the channel editor pages: the
    strip's name plate, whose every click opens the name and colour
    selector, and its input level. */
class ChannelInputField : public ChannelLevelField
{
public:
    ChannelInputField (MixerRoot& mixer, EditorState& local);

    void setChannel (int index) override;
    NameField& getNameField() noexcept { return name; }
    void resized() override;

private:
    NameField name;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelInputField)
};

} // namespace orva
