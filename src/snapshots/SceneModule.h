#pragma once

#include "SnapshotControl.h"
#include "controls/Page.h"

#include <memory>

namespace orva
{

/** The content of the Snapshots window: a tabbed component whose one tab,
    "Snapshots", shows the snapshot control. */
class SceneModule : public Page
{
public:
    static constexpr int tabDepth = 24;
    /** The window's standard sizes, full and compact: the control's layout
        below the window's title bar and the tab. */
    static constexpr int fullWidth = 720, fullHeight = 596, compactWidth = 380, compactHeight = 378;

    SceneModule (MixerRoot& mixer, EditorState& local, QuestionBox& questions, std::function<bool()> isConnected);
    ~SceneModule() override;

    SnapshotControl& getControl() noexcept { return control; }

    void refreshAll() override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recordArrived (const ChangeMessage&) override;
    void fitWindowToLayout();

    MixerRoot& mixer;
    SnapshotControl control;
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SceneModule)
};

} // namespace orva
