#pragma once

#include "DynamicsPage.h"

#include "controls/RadioButtonRow.h"

namespace orva
{

/** The "Gate" tab: the noise gate of the selected input channel. */
class ChannelGate : public DynamicsPage
{
public:
    ChannelGate (MixerRoot& mixer, EditorState& local, QuestionBox& questions);

    RadioButtonRow& getModeButtons() noexcept { return mode; }
    void resized() override;

private:
    void bindSelectors (const DynamicsSection& s) override;

    RadioButtonRow mode { { "Exp 2:1", "Exp 3:1", "Exp 4:1", "Gate", "Ducker" }, true, 5 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelGate)
};

} // namespace orva
