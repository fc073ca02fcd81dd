#pragma once

#include "ChannelGeq.h"
#include "ChannelPeq.h"

#include "surface/ChannelPage.h"

namespace orva
{

/** The "EQ" tab of the fader section: the parametric EQ editor of the
    selected strip, and on buses and the main LR also tabs for the graphic
    EQ modes, whose choice is the strip's EQ mode. Strips without an EQ show
    no tabs at all. */
class ChannelEq : public ChannelPage,
                  public juce::ChangeListener
{
public:
    static constexpr int tabBarDepth = 24;

    ChannelEq (MixerRoot& mixer, EditorState& local, QuestionBox& questions, AnalyserHold holdAnalyser);
    ~ChannelEq() override;

    void showChannel (int stripIndex) override;
    void refreshAll() override;

    ChannelPeq& getPeq() noexcept { return peq; }
    ChannelGeq& getGeq() noexcept { return geq; }
    juce::TabbedComponent& getTabs() noexcept { return tabs; }

    /** The user picked a tab: on a bus or the main LR it is the EQ mode. */
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage& m) override;
    void setTabCount (int count);
    Parameter* modeParameter() const noexcept;

    MixerRoot& mixer;
    EditorState& local;
    int stripIndex = -1;
    ChannelPeq peq;
    // Both graphic EQ modes edit the same 31 bands.
    ChannelGeq geq;
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtRight };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelEq)
};

} // namespace orva
